#pragma once
// Mipmap levels made on the CPU. Asking the driver for them (glGenerateMipmap) costs nothing on
// a GPU, but a software rasteriser draws each level with a blit shader that it first compiles,
// once per kind of texture size, which took most of the first frame's time.

#include <cstdint>
#include <vector>

namespace eng {

// The next level down of a picture of `channels` bytes a texel (4 for RGBA8, 1 for a
// single-channel one; rows in either order): max(1, size / 2) each way. Each new texel is a
// bilinear sample of the level above at the texel's centre, with weights and blends in 8-bit
// fixed point, rounded: a 2 x 2 average for even sizes, the same blend a driver's own mipmap
// blit gives for odd ones.
std::vector<uint8_t> halvePixels(const uint8_t* pixels, int width, int height, int channels);

// The size of the level below `size` (one side).
inline int halvedSize(int size) {
    return size > 1 ? size / 2 : 1;
}

// How many of a picture's top levels to leave out so that it keeps no more detail than `limit`
// texels along its larger side: the levels above the smallest one that still has `limit` (a
// 512 x 358 picture under 256 starts at 256 x 179, one of 576 x 240 at 288 x 120). 0 when the
// picture is within the limit or `limit` is 0 (no limit).
int levelsOverLimit(int width, int height, int limit);

}  // namespace eng
