// PNG pictures through stb_image (the compiled library of the system's stb package).

#include <stb_image.h>

#include <cstring>

#include "engine/resources/resources.h"

namespace eng {

std::shared_ptr<Texture> loadPng(const std::string& file, const std::string& name) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    if (!data) return nullptr;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    std::memcpy(rgba.data(), data, rgba.size());
    stbi_image_free(data);
    return std::make_shared<Texture>(name, w, h, std::move(rgba));
}

}  // namespace eng
