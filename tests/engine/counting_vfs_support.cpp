/*
 * Puts a thin layer over SQLite's default file layer that counts the opens of main database files
 * and the bytes read from them. The constructor copies the default layer, swaps in countedOpen and
 * registers the copy as the default; countedOpen gives a file the counted methods, and most of
 * those forward to the underlying file through real(). The counters and the underlying layer are
 * shared by the whole program, so one CountingVfs may live at a time.
 */
#include <gtest/gtest.h>

#include "counting_vfs.h"

namespace engine::testing {
namespace {

int opens = 0;
std::int64_t bytesRead = 0;
sqlite3_vfs* underlying = nullptr;

// A file of the counting layer: the header, then the underlying layer's file.
struct CountedFile {
    // This must come first: SQLite knows the file by a pointer to this member, and the counted
    // methods cast that pointer back to CountedFile.
    sqlite3_file base;
    sqlite3_file* real;
    bool database;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<CountedFile*>(file)->real;
}

int countedClose(sqlite3_file* file) {
    return real(file)->pMethods->xClose(real(file));
}
int countedRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (reinterpret_cast<CountedFile*>(file)->database) {
        // Adds the amount asked for, before the read, so a short read counts in full.
        bytesRead += amount;
    }
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int countedWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int countedTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return real(file)->pMethods->xTruncate(real(file), size);
}
int countedSync(sqlite3_file* file, int flags) {
    return real(file)->pMethods->xSync(real(file), flags);
}
int countedFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int countedLock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}
int countedUnlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}
int countedCheckReservedLock(sqlite3_file* file, int* reserved) {
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}
int countedFileControl(sqlite3_file* file, int operation, void* argument) {
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}
int countedSectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int countedDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int countedShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
}
int countedShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void countedShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}
int countedShmUnmap(sqlite3_file* file, int deleteFlag) {
    return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}
// No pages are mapped, so that every page read goes through countedRead.
int countedFetch(sqlite3_file*, sqlite3_int64, int, void** page) {
    *page = nullptr;
    // A null page with SQLITE_OK makes SQLite fall back to xRead.
    return SQLITE_OK;
}
int countedUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

const sqlite3_io_methods kCountedMethods = {
    3,
    countedClose,
    countedRead,
    countedWrite,
    countedTruncate,
    countedSync,
    countedFileSize,
    countedLock,
    countedUnlock,
    countedCheckReservedLock,
    countedFileControl,
    countedSectorSize,
    countedDeviceCharacteristics,
    countedShmMap,
    countedShmLock,
    countedShmBarrier,
    countedShmUnmap,
    countedFetch,
    countedUnfetch,
};

int countedOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    // The underlying file lies straight behind the header, in the space that szOsFile made SQLite
    // set aside.
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    // Journals, write-ahead logs and temporary files are opened with other flags and stay
    // uncounted.
    counted->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int code = underlying->xOpen(underlying, name, counted->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so it is set just when the
    // underlying file has methods to close with.
    counted->base.pMethods = counted->real->pMethods != nullptr ? &kCountedMethods : nullptr;
    if (code == SQLITE_OK && counted->database) {
        ++opens;
    }
    return code;
}

}  // namespace

CountingVfs::CountingVfs() {
    underlying = sqlite3_vfs_find(nullptr);
    // The copy keeps the default layer's other functions, such as delete and access, so those
    // calls run its code directly.
    vfs_ = *underlying;
    vfs_.pNext = nullptr;
    vfs_.zName = "tinselfit-counting";
    vfs_.szOsFile = static_cast<int>(sizeof(CountedFile)) + underlying->szOsFile;
    vfs_.xOpen = countedOpen;
    opens = 0;
    bytesRead = 0;
    // The 1 makes this layer the default. SQLite keeps the pointer, so vfs_ must stay where it is
    // until it is unregistered.
    EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
}

CountingVfs::~CountingVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a layer that is already known just makes it the default once more.
    sqlite3_vfs_register(underlying, 1);
}

int CountingVfs::databaseOpens() const {
    return opens;
}

std::int64_t CountingVfs::databaseBytesRead() const {
    return bytesRead;
}

}  // namespace engine::testing
