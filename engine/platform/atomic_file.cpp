#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/platform/storage_flush.h"

namespace eng {

namespace {

bool fail(std::string* error, const std::string& path, int err) {
    if (error) *error = path + ": " + std::strerror(err);
    return false;
}

// Writes every byte; 0, or the errno of the first failure.
int writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

// A device or a pipe: the bytes go straight into it. A device that cannot be synced (a
// terminal, a pipe) has taken them once the writes and the close succeed.
bool writeInPlace(const std::string& path, std::string_view bytes, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return fail(error, path, errno);
    int err = writeAll(fd, bytes);
    if (!err && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        err = errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (err || closed) return fail(error, path, err ? err : closed);
    return true;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return fail(error, path, EISDIR);
        if (!S_ISREG(st.st_mode)) return writeInPlace(path, bytes, error);
        // A read-only file stays as it is, even where its folder would allow a rename over it,
        // and even for a user the system lets write anything: its mode says it is not to be
        // changed.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(error, path, EACCES);
        if (::access(path.c_str(), W_OK) != 0) return fail(error, path, errno);
    }
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, path, errno);
    const int written = writeAll(fd, bytes);
    const int synced = written || ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (written || synced || closed) {
        ::unlink(tmp.c_str());
        return fail(error, path, written ? written : synced ? synced : closed);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(error, path, err);
    }
    flushStorage();
    return true;
}

}  // namespace eng
