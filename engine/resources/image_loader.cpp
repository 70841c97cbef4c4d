// PNG pictures through stb_image (the compiled library of the system's stb package). Nothing
// reaches it that is not a sound PNG (png_check.h).

#include <stb_image.h>

#include <cstring>

#include "engine/platform/bounded_file.h"
#include "engine/platform/checked_size.h"
#include "engine/platform/log.h"
#include "engine/resources/png_check.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

// The picture's structure and the size its header gives, checked before the decoder sees
// more than the header: a damaged or hostile picture must not ask for gigabytes or lead the
// decoder where it is not safe.
bool acceptable(const uint8_t* bytes, size_t size, int& w, int& h, std::string* why = nullptr) {
    int n = 0;
    return size > 0 && size <= file_limits::kPicture && checkPngStructure(bytes, size, why) &&
           stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &n) &&
           checked::imageSizeAcceptable(w, h);
}

// RGBA rows of a picture in memory, top row first; empty on any failure.
std::vector<uint8_t> decode(const uint8_t* bytes, size_t size, int& w, int& h) {
    if (!acceptable(bytes, size, w, h)) return {};
    const int length = static_cast<int>(size);
    int n = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, length, &w, &h, &n, 4);
    if (!data) return {};
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    std::memcpy(rgba.data(), data, rgba.size());
    stbi_image_free(data);
    return rgba;
}

}  // namespace

std::vector<uint8_t> readPicturePixels(const std::string& file) {
    std::vector<uint8_t> bytes;
    if (!readFileBounded(file, file_limits::kPicture, bytes).ok()) return {};
    int w = 0, h = 0;
    return decode(bytes.data(), bytes.size(), w, h);
}

std::shared_ptr<Texture> loadPngFromMemory(const uint8_t* bytes, size_t size,
                                           const std::string& name) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba = decode(bytes, size, w, h);
    if (rgba.empty()) return nullptr;
    return std::make_shared<Texture>(name, w, h, std::move(rgba));
}

bool readPictureSize(const uint8_t* bytes, size_t size, int& width, int& height) {
    return acceptable(bytes, size, width, height);
}

std::shared_ptr<Texture> loadPng(const std::string& file, const std::string& name) {
    std::vector<uint8_t> bytes;
    const FileReadResult read = readFileBounded(file, file_limits::kPicture, bytes);
    if (!read.ok()) {
        log::warning("picture " + read.error);
        return nullptr;
    }
    // Only the header is read now: the pixels are decoded from the file when the picture is
    // first drawn (or read), and again whenever they are needed after the upload let them go.
    int w = 0, h = 0;
    std::string why;
    if (!acceptable(bytes.data(), bytes.size(), w, h, &why)) {
        log::warning("picture " + file + " is damaged, too large or not a PNG" +
                     (why.empty() ? "" : " (" + why + ")"));
        return nullptr;
    }
    return std::make_shared<Texture>(name, w, h, [file] { return readPicturePixels(file); });
}

}  // namespace eng
