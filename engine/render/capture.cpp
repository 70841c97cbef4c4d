/*
 * Turns RGBA pixels into a PNG in memory and hands the finished bytes to an atomic file write.
 * captureToPng reads the framebuffer and passes the pixels to writePng, which relies on encodePng
 * returning an empty vector for any failure.
 */
#include "engine/render/capture.h"

#include <stb_image_write.h>

#include <string_view>

#include "engine/platform/atomic_file.h"
#include "engine/render/render_target.h"

namespace eng {

namespace {

// stb hands over the encoded bytes through this callback; appending keeps them in order however
// many calls it takes.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png;
    // A 2x2 picture needs 16 bytes; a longer buffer passes and its tail is ignored. Widening to
    // size_t first keeps the product from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) return png;
    // Encoded in memory and written by writePng, which checks every write: stbi_write_png
    // reports neither a failed write nor a failed close.
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4))
        png.clear();
    return png;
}

bool writePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error) {
    const std::vector<uint8_t> png = encodePng(width, height, rgba);
    if (png.empty()) {
        if (error) *error = file + ": the picture cannot be encoded";
        return false;
    }
    return writeFileAtomic(
        file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

bool captureToPng(uint32_t framebuffer, int width, int height, const std::string& file,
                  std::string* error) {
    std::vector<uint8_t> rgba;
    readFramebuffer(framebuffer, width, height, rgba);
    return writePng(file, width, height, rgba, error);
}

}  // namespace eng
