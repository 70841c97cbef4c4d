// Runs a fuzz target without libFuzzer: every seed file (or every file under a seed folder),
// then deterministic mutations of them until a count or a time budget is used up. This is how
// the default tests run each target for a moment with the ordinary compiler; scripts/fuzz runs
// the same targets under libFuzzer.
//
//     fuzz_smoke_<name> [--mutations N] [--seconds S] [--seed X] SEED_FILE_OR_DIR...

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/bounded_file.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/mutator.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    long mutations = 1000;
    double seconds = 2.0;
    uint64_t seed = 1;
    std::vector<std::vector<uint8_t>> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mutations" && i + 1 < argc) {
            mutations = std::atol(argv[++i]);
        } else if (a == "--seconds" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::vector<fs::path> files;
            std::error_code ec;
            if (fs::is_directory(a, ec)) {
                for (const auto& e : fs::recursive_directory_iterator(a, ec))
                    if (e.is_regular_file()) files.push_back(e.path());
            } else {
                files.push_back(a);
            }
            for (const fs::path& f : files) {
                std::vector<uint8_t> bytes;
                const eng::FileReadResult r = eng::readFileBounded(f.string(), 4u << 20, bytes);
                if (!r.ok()) {
                    std::fprintf(stderr, "seed %s\n", r.error.c_str());
                    return 2;
                }
                seeds.push_back(std::move(bytes));
            }
        }
    }
    if (seeds.empty()) seeds.emplace_back();

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long runs = 0;
    for (const auto& s : seeds) {
        LLVMFuzzerTestOneInput(s.data(), s.size());
        ++runs;
    }
    fuzz::Mutator m(seed);
    for (long i = 0; i < mutations && elapsed() < seconds; ++i) {
        const auto& base = seeds[m.below(seeds.size())];
        const auto& other = seeds[m.below(seeds.size())];
        const std::vector<uint8_t> input = m.below(16) == 0 ? m.random(512) : m.mutate(base, other);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::printf("replayed %zu seeds and %ld inputs in %.2f s without a finding\n", seeds.size(),
                runs, elapsed());
    return 0;
}
