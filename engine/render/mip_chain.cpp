#include "engine/render/mip_chain.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Where a new texel's centre falls in the level above, in texels, minus half a texel: 8.8
// fixed point, rounded. The integer part is the first of the two texels blended, the fraction
// the second one's weight.
int fixedCoordinate(int index, int from, int to) {
    const float normalized = (static_cast<float>(index) + 0.5f) / static_cast<float>(to);
    return static_cast<int>(std::lround(normalized * static_cast<float>(from) * 256.0f - 128.0f));
}

int blend(int a, int b, int weight) {
    return a + (((b - a) * weight + 128) >> 8);
}

}  // namespace

std::vector<uint8_t> halveRgba8(const uint8_t* pixels, int width, int height) {
    const int w = halvedSize(width), h = halvedSize(height);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    auto at = [&](int x, int y, int c) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return static_cast<int>(pixels[(static_cast<size_t>(y) * width + x) * 4 + c]);
    };
    for (int y = 0; y < h; ++y) {
        const int fy = fixedCoordinate(y, height, h);
        const int y0 = fy >> 8, wy = fy & 255;
        for (int x = 0; x < w; ++x) {
            const int fx = fixedCoordinate(x, width, w);
            const int x0 = fx >> 8, wx = fx & 255;
            uint8_t* dst = out.data() + (static_cast<size_t>(y) * w + x) * 4;
            for (int c = 0; c < 4; ++c) {
                const int top = blend(at(x0, y0, c), at(x0 + 1, y0, c), wx);
                const int bottom = blend(at(x0, y0 + 1, c), at(x0 + 1, y0 + 1, c), wx);
                dst[c] = static_cast<uint8_t>(std::clamp(blend(top, bottom, wy), 0, 255));
            }
        }
    }
    return out;
}

}  // namespace eng
