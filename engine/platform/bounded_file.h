#pragma once
// Every file the game reads goes through here: one regular file, read whole but never beyond a
// size limit, so that a huge, endless or special file (a directory, /dev/zero, a pipe) gives a
// clear error instead of exhausting memory or blocking.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Size limits of the kinds of file the game reads.
namespace file_limits {
constexpr size_t kSettings = 1u << 20;     // settings.toml
constexpr size_t kInputScript = 8u << 20;  // --input-script
constexpr size_t kTemplate = 16u << 20;    // JSON templates
constexpr size_t kModel = 64u << 20;       // glTF models and their buffers
constexpr size_t kFont = 32u << 20;        // TrueType fonts
constexpr size_t kPicture = 64u << 20;     // PNG pictures
constexpr size_t kSound = 128u << 20;      // WAV and OGG sounds
}  // namespace file_limits

enum class FileReadStatus {
    Ok,
    Missing,     // nothing at the path
    NotRegular,  // a directory, a device, a pipe, ...
    TooLarge,    // more than the limit
    Failed,      // cannot be opened or read
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    // Why, when status is not Ok: "<path>: is a directory", "<path>: larger than 1 MiB", ...
    std::string error;
    bool ok() const { return status == FileReadStatus::Ok; }
};

// Reads the regular file at `path` into `out` (replacing it). Stops after `maxBytes` + 1 bytes,
// so a file that grows while it is read cannot get past the limit either.
FileReadResult readFileBounded(const std::string& path, size_t maxBytes, std::string& out);
FileReadResult readFileBounded(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

}  // namespace eng
