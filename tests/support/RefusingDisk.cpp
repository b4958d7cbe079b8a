/*
 * Registers a file layer with SQLite that hands its calls to the default one, but can fail chosen
 * writes, syncs and truncates first. open pairs each file of ours with a real one, and the file
 * methods find the real one through that pair. Before passing a call on, the three changing
 * methods ask refuses, which numbers the call and holds it against the refused range. Counter and
 * range are atomics, shared by all connections and threads; install sets up the rest once.
 */
#include "tests/support/RefusingDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <climits>
#include <stdexcept>
#include <string_view>

namespace test::disk {
namespace {

// Neither refuse nor giveRoom resets this, so ranges are aimed from the present count: after 40
// calls, refuse(41, 1) fails the next one.
std::atomic<int> made = 0;
std::atomic<int> firstRefused = INT_MAX;
std::atomic<int> lastRefused = INT_MAX;

/// Files whose path begins so are neither counted nor refused.
std::string spared;

sqlite3_vfs* real = nullptr;

/// Ours, with the real layer's file right behind it in the same block.
struct File {
    // Has to stay the first member: SQLite passes pointers to this base, and own casts them back
    // to the whole File.
    sqlite3_file base;
    bool counted;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* own(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

/// Counts one call, and answers whether the disk refuses it.
bool refuses(sqlite3_file* file) {
    if (!own(file)->counted) return false;
    // The increment and the number it yields are one atomic step, so two threads cannot get the
    // same number. Refused calls use up a number too.
    const int call = ++made;
    return call >= firstRefused && call <= lastRefused;
}

const sqlite3_io_methods* realMethods(sqlite3_file* file) {
    return own(file)->real()->pMethods;
}

int close(sqlite3_file* file) {
    return realMethods(file)->xClose(own(file)->real());
}

// Reads go through uncounted, as a full disk can still be read.
int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    return realMethods(file)->xRead(own(file)->real(), into, amount, offset);
}

int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    // Returns before the real file is touched, so nothing of a refused write lands in it.
    if (refuses(file)) return SQLITE_FULL;
    return realMethods(file)->xWrite(own(file)->real(), from, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (refuses(file)) return SQLITE_FULL;
    return realMethods(file)->xTruncate(own(file)->real(), size);
}

int sync(sqlite3_file* file, int flags) {
    if (refuses(file)) return SQLITE_FULL;
    return realMethods(file)->xSync(own(file)->real(), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realMethods(file)->xFileSize(own(file)->real(), size);
}

int lock(sqlite3_file* file, int level) {
    return realMethods(file)->xLock(own(file)->real(), level);
}

int unlock(sqlite3_file* file, int level) {
    return realMethods(file)->xUnlock(own(file)->real(), level);
}

int checkReservedLock(sqlite3_file* file, int* out) {
    return realMethods(file)->xCheckReservedLock(own(file)->real(), out);
}

int fileControl(sqlite3_file* file, int op, void* argument) {
    return realMethods(file)->xFileControl(own(file)->real(), op, argument);
}

int sectorSize(sqlite3_file* file) {
    return realMethods(file)->xSectorSize(own(file)->real());
}

int deviceCharacteristics(sqlite3_file* file) {
    return realMethods(file)->xDeviceCharacteristics(own(file)->real());
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return realMethods(file)->xShmMap(own(file)->real(), region, size, extend, out);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return realMethods(file)->xShmLock(own(file)->real(), offset, count, flags);
}

void shmBarrier(sqlite3_file* file) {
    realMethods(file)->xShmBarrier(own(file)->real());
}

int shmUnmap(sqlite3_file* file, int remove) {
    return realMethods(file)->xShmUnmap(own(file)->real(), remove);
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return realMethods(file)->xFetch(own(file)->real(), offset, amount, out);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return realMethods(file)->xUnfetch(own(file)->real(), offset, page);
}

// Version 3 tells SQLite that the shared memory and mapping methods are present. Write-ahead
// logging across connections needs the former.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = shmMap,
    .xShmLock = shmLock,
    .xShmBarrier = shmBarrier,
    .xShmUnmap = shmUnmap,
    .xFetch = fetch,
    .xUnfetch = unfetch,
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* ours = own(file);
    // Cleared first, because SQLite reads this pointer to decide whether there is a file to close.
    ours->base.pMethods = nullptr;
    // Files without a name, which SQLite uses for temporary data, are counted. The match is a
    // plain prefix: "/tmp/a" spares "/tmp/ab.db" as well.
    ours->counted = spared.empty() || !name || !std::string_view(name).starts_with(spared);
    const int result = real->xOpen(real, name, ours->real(), flags, outFlags);
    // SQLite closes a file that has methods, also after a failed open.
    if (ours->real()->pMethods) ours->base.pMethods = &kMethods;
    return result;
}

int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    return real->xDelete(real, name, syncFolder);
}

int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}

int randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}

int sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}

int currentTime(sqlite3_vfs*, double* out) {
    return real->xCurrentTime(real, out);
}

int lastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}

int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

// SQLite keeps a pointer to a registered layer, so this must last as long as the process.
sqlite3_vfs layer;

}  // namespace

void install(const std::string& sparedFolder) {
    // A second call changes nothing, not even the spared folder.
    if (real) return;
    spared = sparedFolder;
    // Looked up before ours is registered, while the default is still the real layer; afterwards
    // the calls would lead back to themselves.
    real = sqlite3_vfs_find(nullptr);
    // The real layer's files have every method of the third version, which the methods above hand on.
    if (!real || real->iVersion < 2) throw std::runtime_error("SQLite has no file layer to go over");
    // The file size covers both halves, since SQLite allocates one block per file: a File of 16
    // bytes over a real one of 120 asks for 136.
    layer = sqlite3_vfs{
        .iVersion = 2,
        .szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile,
        .mxPathname = real->mxPathname,
        .zName = "refusing",
        .xOpen = open,
        .xDelete = remove,
        .xAccess = access,
        .xFullPathname = fullPathname,
        .xRandomness = randomness,
        .xSleep = sleep,
        .xCurrentTime = currentTime,
        .xGetLastError = lastError,
        .xCurrentTimeInt64 = currentTimeInt64,
    };
    sqlite3_vfs_register(&layer, 1);
}

int calls() {
    return made;
}

void refuse(int first, int count) {
    // A first of 3 and a count of 2 end at 4. The comparison avoids overflow: a first of 10 with a
    // count of INT_MAX is cut to INT_MAX. The end is stored before the start, so that from an idle
    // state no call meets a range that is still open-ended.
    lastRefused = first > INT_MAX - count ? INT_MAX : first + count - 1;
    firstRefused = count > 0 ? first : INT_MAX;
}

void giveRoom() {
    // Raising the start first empties the range at once; raising the end first would briefly widen
    // it.
    firstRefused = INT_MAX;
    lastRefused = INT_MAX;
}

}  // namespace test::disk
