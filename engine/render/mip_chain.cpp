/*
 * Makes the next smaller mipmap level of a byte picture and counts how many top levels a texel
 * limit leaves out. Each side is planned on its own as a list of texel pairs with weights. Every
 * new texel then blends one pair in an upper row and one in a lower row, and blends the two
 * results. Weights are fractions of 256, so the inner loop uses integers only.
 */
#include "engine/render/mip_chain.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Where each new texel's centre falls along one side of the level above, minus half a texel,
// in 8.8 fixed point, rounded: the first of the two texels blended (the second one clamped to
// the edge) and the second one's weight.
struct Tap {
    int first, second, weight;
};

std::vector<Tap> taps(int from, int to) {
    std::vector<Tap> out(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) / static_cast<float>(to);
        // Going from 5 texels to 2 gives 192 and 832: texels 0 and 1 with weight 192, then 3 and 4
        // with weight 64.
        const int fixed =
            static_cast<int>(std::lround(centre * static_cast<float>(from) * 256.0f - 128.0f));
        const int first = fixed >> 8;
        out[static_cast<size_t>(i)] = {std::clamp(first, 0, from - 1),
                                       std::clamp(first + 1, 0, from - 1), fixed & 255};
    }
    return out;
}

int blend(int a, int b, int weight) {
    // Adding 128 rounds to nearest: 10 and 13 at weight 128 give 12. The difference may be
    // negative, so the shift must keep the sign.
    return a + (((b - a) * weight + 128) >> 8);
}

}  // namespace

std::vector<uint8_t> halvePixels(const uint8_t* pixels, int width, int height, int channels) {
    const int w = halvedSize(width), h = halvedSize(height);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * channels);
    const std::vector<Tap> columns = taps(width, w);
    const std::vector<Tap> rows = taps(height, h);
    const size_t stride = static_cast<size_t>(width) * channels;
    uint8_t* dst = out.data();
    for (const Tap& row : rows) {
        const uint8_t* top = pixels + stride * row.first;
        const uint8_t* bottom = pixels + stride * row.second;
        for (const Tap& col : columns) {
            const size_t a = static_cast<size_t>(col.first) * channels;
            const size_t b = static_cast<size_t>(col.second) * channels;
            for (int c = 0; c < channels; ++c) {
                const int upper = blend(top[a + c], top[b + c], col.weight);
                const int lower = blend(bottom[a + c], bottom[b + c], col.weight);
                *dst++ = static_cast<uint8_t>(blend(upper, lower, row.weight));
            }
        }
    }
    return out;
}

int levelsOverLimit(int width, int height, int limit) {
    if (limit <= 0) return 0;
    int skipped = 0;
    // With a limit of 1 the first test holds even at 1 x 1, because halvedSize never goes below 1;
    // the second test ends the loop.
    while (std::max(halvedSize(width), halvedSize(height)) >= limit &&
           std::max(width, height) > limit) {
        width = halvedSize(width);
        height = halvedSize(height);
        ++skipped;
    }
    return skipped;
}

}  // namespace eng
