// Every generated picture read from memory: the structure check alone, and the whole load (the
// check, the header and the decode), so that the check's share of a picture's load time shows.
//
//     IRONHIVE_ASSETS=<build>/assets bench_pictures

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/bounded_file.h"
#include "engine/resources/png_check.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

// Reads the files on the first call only. Both benchmarks call this before their timed loop, so
// disk access stays out of the figures.
const std::vector<std::vector<uint8_t>>& pictures() {
    static const std::vector<std::vector<uint8_t>> all = [] {
        std::vector<std::vector<uint8_t>> out;
        const char* env = std::getenv("IRONHIVE_ASSETS");
        const fs::path root = env && *env ? fs::path(env) : fs::current_path() / "assets";
        std::error_code ec;
        // With the error code, a missing folder gives an empty list instead of an exception, and
        // the benchmarks then report it.
        for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".png") continue;
            std::vector<uint8_t> bytes;
            // Files the bounded read refuses are left out, so the pictures counter can be lower
            // than the number of files.
            if (eng::readFileBounded(e.path().string(), eng::file_limits::kPicture, bytes).ok())
                out.push_back(std::move(bytes));
        }
        return out;
    }();
    return all;
}

void BM_CheckAll(benchmark::State& state) {
    const auto& all = pictures();
    // After SkipWithError the timed loop below runs no iterations, so no return is needed.
    if (all.empty()) state.SkipWithError("no pictures (set IRONHIVE_ASSETS)");
    for (auto _ : state)
        for (const auto& p : all)
            benchmark::DoNotOptimize(eng::checkPngStructure(p.data(), p.size(), nullptr));
    state.counters["pictures"] = static_cast<double>(all.size());
}
BENCHMARK(BM_CheckAll)->Unit(benchmark::kMillisecond);

// One iteration covers the whole set, as in BM_CheckAll, so the two times compare directly: 3 ms
// there against 30 ms here makes the check a tenth.
void BM_LoadAll(benchmark::State& state) {
    const auto& all = pictures();
    if (all.empty()) state.SkipWithError("no pictures (set IRONHIVE_ASSETS)");
    for (auto _ : state)
        for (const auto& p : all)
            benchmark::DoNotOptimize(eng::loadPngFromMemory(p.data(), p.size(), "bench"));
    state.counters["pictures"] = static_cast<double>(all.size());
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
