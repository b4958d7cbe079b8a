#include "host/DataFolder.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Velko/Classes/data/BaseDbHelper.h"
#include "host/StartupError.h"

namespace host {
namespace {

[[noreturn]] void failToWrite(const std::string& path, const std::string& reason) {
    throw StartupError("cannot save in " + path + ": " + reason);
}

/// Permission bits can't tell: root passes them all, also on a file system that takes no files. Sets `errno`.
bool takesFiles(const std::string& folder) {
    std::string probe = folder + ".probe-XXXXXX";
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return false;
    close(file);
    unlink(probe.c_str());
    return true;
}

/// SQLite's journals beside a database are changed in place as well, and one that can't be written leaves the
/// database unreadable.
constexpr const char* kCompanions[] = {"", "-journal", "-wal", "-shm"};

/// Why SQLite could not change the file in place, or nothing. SQLite opens a file that it may not write for reading
/// alone, without a word, and the game would play on and save nothing. Looking here writes nothing to it.
std::string faultInPlace(const std::string& path, bool isCompanion) {
    struct stat seen {};
    // A file that isn't there yet will be made; so will a folder that isn't, whose owner says whether it can be.
    if (lstat(path.c_str(), &seen) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? std::string() : std::strerror(errno);
    }
    // SQLite finds a journal by its name beside the database, and writes through a link to wherever it points: into
    // somebody else's file, or, when it points nowhere, nowhere, failing every statement of the launch.
    if (S_ISLNK(seen.st_mode) && (isCompanion || stat(path.c_str(), &seen) != 0)) {
        return "it is a link, and the game keeps its save only in files of its own";
    }
    const int file = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return std::strerror(errno);
    const bool regular = fstat(file, &seen) == 0 && S_ISREG(seen.st_mode);
    close(file);
    if (!regular) return "it is not a file";
    // A file of another name too is somebody else's as well, which SQLite would cut short or write its pages into.
    if (seen.st_nlink > 1) return "it has other names too, and the game keeps its save only in files of its own";
    return {};
}

/// Why SQLite could not use the database at `path` for the game's save, or nothing: it begins a write and takes it
/// back, which reads the header and opens the journals. A file that is damaged inside passes: the game keeps it aside
/// and saves what it can read of it in a new one.
std::string faultInUse(const std::string& path) {
    if (access(path.c_str(), F_OK) != 0) return {};
    sqlite3* db = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (result == SQLITE_OK) {
        // The game's own connection writes the log of commits into the file; this look leaves both as they are.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        result = sqlite3_exec(db, "BEGIN IMMEDIATE; SELECT count(*) FROM sqlite_master; ROLLBACK", nullptr, nullptr,
                              nullptr);
    }
    const bool damaged = orrin::BaseDbHelper::meansDamage(db, result);
    // A disk without room for the journals is the player's to mend while the game plays on: it tells them so, and
    // saves again once there is room.
    const int error = result == SQLITE_OK ? 0 : sqlite3_system_errno(db);
    const bool noRoom = result == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG;
    const std::string fault = result == SQLITE_OK || damaged || noRoom ? std::string() : sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    return fault;
}

}  // namespace

DataFolder::DataFolder(const std::string& path, const std::vector<std::string>& filesChangedInPlace) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) _path = (std::filesystem::canonical(path, error) / "").string();
    if (error) failToWrite(path, error.message());

    // The lock is on the folder itself, so it leaves no file behind, and it dies with the process.
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) failToWrite(path, std::strerror(errno));
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StartupError("another copy of the game is already using " + path);
    }
    // Only now, so that not even the probe appears in a folder that is somebody else's.
    if (!takesFiles(_path)) {
        const std::string reason = std::strerror(errno);
        close(_descriptor);
        failToWrite(path, reason);
    }
    const auto refuse = [&](const std::string& file, const std::string& reason) {
        close(_descriptor);
        failToWrite(file, reason);
    };
    for (const std::string& name : filesChangedInPlace) {
        for (const char* companion : kCompanions) {
            const std::string file = _path + name + companion;
            if (const std::string fault = faultInPlace(file, *companion != 0); !fault.empty()) refuse(file, fault);
        }
        if (const std::string fault = faultInUse(_path + name); !fault.empty()) refuse(_path + name, fault);
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

}  // namespace host
