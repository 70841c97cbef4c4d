// Every save decoder fed one million inputs: random texts and mutations of well-formed saves
// (the seeds in fuzz/corpus/save and a long unit list), with the same mutator as the fuzz
// replay runner. Prints how many inputs each decoder took, how long it took and how many
// records came out; a crash or a sanitizer finding ends the run.
//
//     bench_decoders [INPUTS]     (default 1000000)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"
#include "fuzz/mutator.h"
#include "fuzz/save_decoders.h"

namespace {

std::vector<std::vector<uint8_t>> seeds() {
    const char* texts[] = {"0_0_0_250_3_1",
                           "0;25;4;4;4",
                           "120",
                           "3_2_118_1_40_0_0_#4_0_0_0_0_0_0_#",
                           "1_501_(120, 0, -35)_90_1_1#2_501_(1, 2, 3)_0_1_0#",
                           "17_1_201_-40_0_85_0_270_0_120_120_1_0#8_1_302_1_1_1_1_1_1_5_5#",
                           "1_100_130#2_5_3#",
                           "1_10_12#3_0_0#",
                           "250",
                           "1;3;13;"};
    std::vector<std::vector<uint8_t>> out;
    for (const char* t : texts) out.emplace_back(t, t + std::char_traits<char>::length(t));
    std::string units;
    for (int i = 0; i < 200; ++i)
        units +=
            std::to_string(i + 1) + "_1_101_" + std::to_string(i * 3) + "_0_7_0_90_0_100_100_1_0#";
    out.emplace_back(units.begin(), units.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const long inputs = argc > 1 ? std::atol(argv[1]) : 1000000;
    // The decoders warn about every damaged record; the figures are what this run is for.
    eng::log::setStderrLevel(eng::log::Level::Error);
    const auto base = seeds();
    fuzz::Mutator m(20211102);
    long perDecoder[fuzz::kSaveDecoderCount] = {};
    size_t records = 0, bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < inputs; ++i) {
        const auto which = static_cast<uint8_t>(i % fuzz::kSaveDecoderCount);
        const std::vector<uint8_t> in =
            i % 4 == 0 ? m.random(256)
                       : m.mutate(base[m.below(base.size())], base[m.below(base.size())]);
        bytes += in.size();
        records += fuzz::decodeSave(
            which, std::string_view(reinterpret_cast<const char*>(in.data()), in.size()));
        ++perDecoder[which];
    }
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "save decoders: %ld inputs (%zu bytes, a quarter random, the rest mutated) in "
        "%.2f s, %.0f inputs/s, %zu records decoded, no crash\n",
        inputs, bytes, s, inputs / s, records);
    for (int d = 0; d < fuzz::kSaveDecoderCount; ++d)
        std::printf("  decoder %d: %ld inputs\n", d, perDecoder[d]);
    return 0;
}
