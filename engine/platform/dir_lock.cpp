/*
 * Locks a directory by holding an exclusive flock on an open descriptor, kept in fd_ until
 * release() or the destructor closes it; -1 means no lock is held.
 */
#include "engine/platform/dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

DirLock::~DirLock() {
    release();
}

DirLock::Result DirLock::acquire(const std::string& dir, std::string* error) {
    // An earlier lock is dropped first, so a Busy or Failed result leaves this object holding
    // nothing.
    release();
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and with it
    // the lock.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = dir + ": " + std::strerror(errno);
        return Result::Failed;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int e = errno;
        ::close(fd);
        // Busy leaves `error` untouched.
        if (e == EWOULDBLOCK) return Result::Busy;
        if (error) *error = dir + ": " + std::strerror(e);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

void DirLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor drops the lock
    fd_ = -1;
}

}  // namespace eng
