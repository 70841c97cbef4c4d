/*
 * Puts a copy of SQLite's default VFS in front of the real one and makes it the default. Its open
 * call lets the real layer open the file, then gives SQLite a method table whose entries either
 * forward to that real file or return an error. The table lives inside the object and serves its
 * open files, so connections must be opened after construction and closed before destruction.
 */
#pragma once
// A full disk for SQLite, without privileges: while one of these lives, the default file system
// layer opens and reads files as usual but every write, every truncation and every growth of a
// journal's shared index fails as on a disk with no space left (what the real one answers:
// SQLITE_FULL, and SQLITE_IOERR_SHMSIZE for the index).

#include <sqlite3.h>

#include <cstring>

namespace store_test {

class FullDiskVfs {
  public:
    FullDiskVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        // The copy keeps the real layer's other entries, such as deleting a file or checking that
        // it exists, so only opening has to be replaced.
        vfs_ = *real_;
        vfs_.zName = "full-disk";
        // SQLite allocates this many bytes for each file. The block must hold our File and the
        // real layer's file after it, or the real open would write past its end.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &FullDiskVfs::open;
        // The 1 makes this the default, so code that opens a database without naming a VFS goes
        // through it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering a VFS that is already known only makes it the default again.
        sqlite3_vfs_register(real_, 1);
    }
    // SQLite holds pointers to vfs_ and methods_ inside this very object, so a copy could not
    // stand in for it.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  private:
    // Our file, with the real layer's file right behind it.
    struct File {
        // Must stay the first member: SQLite passes a pointer to it, which is cast back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags,
                    int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        const int rc = self->real_->xOpen(self->real_, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK || !file->real->pMethods) {
            // A null method table tells SQLite that there is nothing to close.
            file->base.pMethods = nullptr;
            return rc;
        }
        self->methods_ = *file->real->pMethods;
        // SQLite wants plain function pointers, so these lambdas capture nothing and find the real
        // file through their argument.
        self->methods_.xClose = [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); };
        self->methods_.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
            return real(f)->pMethods->xRead(real(f), p, n, at);
        };
        self->methods_.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) {
            return SQLITE_FULL;
        };
        self->methods_.xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_FULL; };
        self->methods_.xSync = [](sqlite3_file* f, int flags) {
            return real(f)->pMethods->xSync(real(f), flags);
        };
        self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return real(f)->pMethods->xFileSize(real(f), size);
        };
        self->methods_.xLock = [](sqlite3_file* f, int l) {
            return real(f)->pMethods->xLock(real(f), l);
        };
        self->methods_.xUnlock = [](sqlite3_file* f, int l) {
            return real(f)->pMethods->xUnlock(real(f), l);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return real(f)->pMethods->xCheckReservedLock(real(f), out);
        };
        self->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return real(f)->pMethods->xFileControl(real(f), op, arg);
        };
        self->methods_.xSectorSize = [](sqlite3_file* f) {
            return real(f)->pMethods->xSectorSize(real(f));
        };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return real(f)->pMethods->xDeviceCharacteristics(real(f));
        };
        self->methods_.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) {
            return SQLITE_IOERR_SHMSIZE;
        };
        self->methods_.xShmLock = [](sqlite3_file* f, int at, int n, int flags) {
            return real(f)->pMethods->xShmLock(real(f), at, n, flags);
        };
        self->methods_.xShmBarrier = [](sqlite3_file* f) {
            real(f)->pMethods->xShmBarrier(real(f));
        };
        self->methods_.xShmUnmap = [](sqlite3_file* f, int del) {
            return real(f)->pMethods->xShmUnmap(real(f), del);
        };
        self->methods_.xFetch = nullptr;
        self->methods_.xUnfetch = nullptr;
        // Version 3 is what announces xFetch and xUnfetch. Lowering 3 to 2 keeps SQLite from
        // calling the two null entries; a lower version stays as it is.
        if (self->methods_.iVersion > 2) self->methods_.iVersion = 2;
        file->base.pMethods = &self->methods_;
        return SQLITE_OK;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

}  // namespace store_test
