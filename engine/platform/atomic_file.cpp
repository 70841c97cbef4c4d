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

}  // namespace

bool writeFileAtomic(const std::string& path, const std::string& text, std::string* error) {
    // A read-only file stays as it is, even where its folder would allow a rename over it, and
    // even for a user the system lets write anything: its mode says it is not to be changed.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(error, path, EACCES);
        if (::access(path.c_str(), W_OK) != 0) return fail(error, path, errno);
    }
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, path, errno);
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(error, path, err);
        }
        done += static_cast<size_t>(n);
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced || closed) {
        ::unlink(tmp.c_str());
        return fail(error, path, synced ? synced : closed);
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
