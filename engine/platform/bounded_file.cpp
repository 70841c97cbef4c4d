/*
 * Reads one regular file into a caller's string or byte vector; both overloads share one template.
 * The path is opened first and then judged through the descriptor, so the type and size checks
 * apply to the very file that is read. The size is tested from fstat before reading and again with
 * each chunk, since a file can grow or report a size smaller than what it yields. A refused or
 * failed read leaves the buffer empty.
 */
#include "engine/platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// Only exact multiples use the larger unit, so a limit is never shown rounded: 1048576 gives "1
// MiB", but 1536 gives "1536 bytes".
std::string sizeText(size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileReadResult failure(FileReadStatus status, const std::string& path, const std::string& why) {
    return {status, path + ": " + why};
}

// Reads the whole file into `out`, refusing it as soon as it passes `maxBytes`.
template <class Buffer>
FileReadResult readAll(const std::string& path, size_t maxBytes, Buffer& out) {
    out.clear();
    // O_NONBLOCK: opening a pipe with no writer must not hang; it is refused below anyway.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        // ENOTDIR means a parent in the path is not a directory, so nothing can exist there
        // either.
        if (e == ENOENT || e == ENOTDIR)
            return failure(FileReadStatus::Missing, path, "no such file");
        return failure(FileReadStatus::Failed, path, std::strerror(e));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool dir = S_ISDIR(st.st_mode);
        ::close(fd);
        return failure(FileReadStatus::NotRegular, path,
                       dir ? "is a directory" : "is not a regular file");
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return failure(FileReadStatus::TooLarge, path, "larger than " + sizeText(maxBytes));
    }
    // This only saves reallocations, and the check above has already bounded it by maxBytes.
    out.reserve(static_cast<size_t>(st.st_size));
    char chunk[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            out.clear();
            return failure(FileReadStatus::Failed, path, std::strerror(e));
        }
        if (n == 0) break;
        // Checked before the chunk is stored: with a limit of 100000, a first chunk of 65536 fits,
        // and a second of 40000 would make 105536 and is refused.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            out.clear();
            return failure(FileReadStatus::TooLarge, path, "larger than " + sizeText(maxBytes));
        }
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return {FileReadStatus::Ok, {}};
}

}  // namespace

FileReadResult readFileBounded(const std::string& path, size_t maxBytes, std::string& out) {
    return readAll(path, maxBytes, out);
}

FileReadResult readFileBounded(const std::string& path, size_t maxBytes,
                               std::vector<uint8_t>& out) {
    return readAll(path, maxBytes, out);
}

}  // namespace eng
