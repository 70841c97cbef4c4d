// PNG pictures through stb_image (the compiled library of the system's stb package).

#include <stb_image.h>

#include <cstring>

#include "engine/platform/bounded_file.h"
#include "engine/platform/checked_size.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace eng {

std::shared_ptr<Texture> loadPngFromMemory(const uint8_t* bytes, size_t size,
                                           const std::string& name) {
    if (size == 0 || size > file_limits::kPicture) return nullptr;
    const int length = static_cast<int>(size);
    // The header's size is checked before a single pixel is decoded: a damaged or hostile
    // picture must not ask for gigabytes.
    int w = 0, h = 0, n = 0;
    if (!stbi_info_from_memory(bytes, length, &w, &h, &n) || !checked::imageSizeAcceptable(w, h))
        return nullptr;
    stbi_uc* data = stbi_load_from_memory(bytes, length, &w, &h, &n, 4);
    if (!data) return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    std::memcpy(rgba.data(), data, rgba.size());
    stbi_image_free(data);
    return std::make_shared<Texture>(name, w, h, std::move(rgba));
}

std::shared_ptr<Texture> loadPng(const std::string& file, const std::string& name) {
    std::vector<uint8_t> bytes;
    const FileReadResult read = readFileBounded(file, file_limits::kPicture, bytes);
    if (!read.ok()) {
        log::warning("picture " + read.error);
        return nullptr;
    }
    auto t = loadPngFromMemory(bytes.data(), bytes.size(), name);
    if (!t) log::warning("picture " + file + " is damaged, too large or not a PNG");
    return t;
}

}  // namespace eng
