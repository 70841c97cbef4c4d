/*
 * Writes pixels to a PNG file, either given directly or read back from a framebuffer first.
 */
#include "engine/render/capture.h"

#include <stb_image_write.h>

#include "engine/render/render_target.h"

namespace eng {

bool writePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // The product is taken in size_t so that large sizes do not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) return false;
    return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool captureToPng(uint32_t framebuffer, int width, int height, const std::string& file) {
    std::vector<uint8_t> rgba;
    readFramebuffer(framebuffer, width, height, rgba);
    return writePng(file, width, height, rgba);
}

}  // namespace eng
