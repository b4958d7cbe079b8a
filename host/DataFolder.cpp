#include "host/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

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

/// SQLite opens a file that it may not write for reading alone, without a word, and the game would play on and save
/// nothing. Opening it here writes nothing to it. Sets `errno`.
bool canChangeInPlace(const std::string& path) {
    const int file = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // A file that isn't there yet will be made; so will a folder that isn't, whose owner says whether it can be.
    if (file < 0) return errno == ENOENT || errno == ENOTDIR;
    close(file);
    return true;
}

/// SQLite's journals beside a database are changed in place as well, and one that can't be written leaves the
/// database unreadable.
constexpr const char* kCompanions[] = {"", "-journal", "-wal", "-shm"};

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
    for (const std::string& name : filesChangedInPlace) {
        for (const char* companion : kCompanions) {
            const std::string file = _path + name + companion;
            if (canChangeInPlace(file)) continue;
            const std::string reason = std::strerror(errno);
            close(_descriptor);
            failToWrite(file, reason);
        }
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

}  // namespace host
