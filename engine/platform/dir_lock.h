#pragma once
// One game at a time on a data directory: an exclusive lock on the directory itself, held for
// as long as the object lives. The system drops it when the process ends in any way (a crash
// or a kill included), so a stale lock never needs cleaning up. Works on a read-only directory.

#include <string>

namespace eng {

class DirLock {
  public:
    DirLock() = default;
    ~DirLock();
    DirLock(const DirLock&) = delete;
    DirLock& operator=(const DirLock&) = delete;

    enum class Result { Locked, Busy, Failed };
    // Takes the lock on `dir` without waiting. Busy when another process holds it; Failed (with
    // `error` filled) when the directory cannot be opened.
    Result acquire(const std::string& dir, std::string* error);
    void release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace eng
