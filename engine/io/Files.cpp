#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    std::string assetRoot = getInstallPath() + "assets/";
    std::string writable;
    /// Relative entries lie in the asset root, so the empty one is the root itself.
    std::vector<std::string> searchPaths{""};
};

Folders& folders() {
    static Immortal<Folders> instance;
    return *instance;
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(_fd);
    }

    bool isOpen() const { return _fd >= 0; }
    int get() const { return _fd; }

private:
    int _fd;
};

std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code error;
    return withSlash(fs::absolute(folder, error).lexically_normal().string());
}

std::string locate(const std::string& name, fs::file_type type) {
    const auto matches = [type](const std::string& path) {
        std::error_code error;
        return fs::status(path, error).type() == type;
    };
    if (name.empty() || name.find('\0') != std::string::npos) return {};
    if (isAbsolute(name)) return matches(name) ? name : std::string();
    for (const std::string& folder : getSearchPaths()) {
        if (std::string path = folder + name; matches(path)) return path;
    }
    return {};
}

/// What `writeState` could not write, by path: the newest bytes of each, with the access that they were meant to have.
/// The mutex is held across every write of a state file, so that a retry of older bytes and a newer write of the same
/// path cannot cross, and across `remove` and `rename`, so that a retry never brings back a file that was moved away.
struct UnwrittenStates {
    struct Kept {
        Bytes bytes;
        Access access;
    };
    std::mutex mutex;
    std::map<std::string, Kept, std::less<>> kept;
};

UnwrittenStates& unwrittenStates() {
    static Immortal<UnwrittenStates> instance;
    return *instance;
}

/// 0 once the file is in place, otherwise the `errno` of the step that failed; logs nothing.
int writeQuietly(const std::string& path, ByteView bytes, Access access) {
    FileWriter file(path, access);
    file.append(bytes);
    return file.commitQuietly();
}

/// Tries each kept state once more, except `skipped`, whose newer bytes are about to be written. The mutex is held.
void retryKept(UnwrittenStates& states, std::string_view skipped = {}) {
    for (auto entry = states.kept.begin(); entry != states.kept.end();) {
        const auto& [path, kept] = *entry;
        if (path != skipped && writeQuietly(path, kept.bytes, kept.access) == 0) {
            log::info("Wrote %s, which a failed write had kept", path.c_str());
            entry = states.kept.erase(entry);
        } else {
            ++entry;
        }
    }
}

template <class Buffer>
Buffer readWhole(const std::string& name) {
    const std::string path = fullPath(name);
    if (path.empty()) {
        if (!name.empty() && !isAbsolute(name)) reportMissing(name);
        return {};
    }
    const Descriptor file(path, O_RDONLY);
    struct stat status = {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) return {};

    Buffer buffer(static_cast<std::size_t>(status.st_size), 0);
    for (std::size_t done = 0; done < buffer.size();) {
        const ssize_t count = ::read(file.get(), buffer.data() + done, buffer.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {};
        done += static_cast<std::size_t>(count);
    }
    return buffer;
}

}  // namespace

std::string getInstallPath() {
    std::error_code error;
    return withSlash(fs::read_symlink("/proc/self/exe", error).parent_path().parent_path().string());
}

std::string getAssetRoot() {
    const std::lock_guard lock(folders().mutex);
    return folders().assetRoot;
}

void setAssetRoot(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    folders().assetRoot = absoluteFolder(folder);
}

std::string getWritablePath() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable.empty() ? absoluteFolder(".") : folders().writable;
}

void setWritablePath(const std::string& folder) {
    createDirectories(folder);
    const std::lock_guard lock(folders().mutex);
    folders().writable = absoluteFolder(folder);
}

void addSearchPath(const std::string& folder, bool front) {
    const std::lock_guard lock(folders().mutex);
    auto& paths = folders().searchPaths;
    const std::string path = withSlash(folder);
    if (std::ranges::find(paths, path) == paths.end()) paths.insert(front ? paths.begin() : paths.end(), path);
}

void removeSearchPath(const std::string& folder) {
    const std::lock_guard lock(folders().mutex);
    if (!folder.empty()) std::erase(folders().searchPaths, withSlash(folder));
}

std::vector<std::string> getSearchPaths() {
    const std::lock_guard lock(folders().mutex);
    std::vector<std::string> paths = folders().searchPaths;
    for (std::string& path : paths) {
        if (!isAbsolute(path)) path.insert(0, folders().assetRoot);
    }
    return paths;
}

std::string fullPath(const std::string& name) {
    return locate(name, fs::file_type::regular);
}

bool exists(const std::string& name) {
    return !fullPath(name).empty();
}

bool isDirectory(const std::string& name) {
    return !locate(name, fs::file_type::directory).empty();
}

std::int64_t size(const std::string& name) {
    std::error_code error;
    const auto bytes = fs::file_size(fullPath(name), error);
    return error ? -1 : static_cast<std::int64_t>(bytes);
}

Bytes read(const std::string& name) {
    return readWhole<Bytes>(name);
}

std::string readText(const std::string& name) {
    return readWhole<std::string>(name);
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(locate(folder, fs::file_type::directory), error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

bool write(const std::string& path, ByteView bytes, Access access) {
    FileWriter file(path, access);
    file.append(bytes);
    return file.commit();
}

bool write(const std::string& path, std::string_view text, Access access) {
    return write(path, asBytes(text), access);
}

bool writeState(const std::string& path, ByteView bytes, Access access) {
    UnwrittenStates& states = unwrittenStates();
    const std::lock_guard lock(states.mutex);
    retryKept(states, path);
    const int error = writeQuietly(path, bytes, access);
    const auto kept = states.kept.find(path);
    if (error == 0) {
        if (kept != states.kept.end()) states.kept.erase(kept);
        return true;
    }
    if (kept == states.kept.end()) {
        log::error("Cannot write %s: %s; it is kept and written again with a later state write", path.c_str(),
                   std::strerror(error));
        states.kept.emplace(path, UnwrittenStates::Kept{Bytes(bytes.begin(), bytes.end()), access});
    } else {
        kept->second = {Bytes(bytes.begin(), bytes.end()), access};
    }
    return false;
}

bool writeState(const std::string& path, std::string_view text, Access access) {
    return writeState(path, asBytes(text), access);
}

bool writeUnwrittenStates() {
    UnwrittenStates& states = unwrittenStates();
    const std::lock_guard lock(states.mutex);
    retryKept(states);
    return states.kept.empty();
}

FileWriter::FileWriter(const std::string& path, Access access) : _path(path) {
    // Two threads may write one file at once; each needs a temporary of its own.
    static std::atomic<unsigned> writers = 0;
    thread_local const std::string suffix = ".tmp" + std::to_string(writers++);

    _temporary = path + suffix;
    if (const std::string folder = directory(path); !folder.empty()) createDirectories(folder);
    ::unlink(_temporary.c_str());  // A leftover of a crash would pass its permissions on.
    _fd =
        ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::kOwnerOnly ? 0600 : 0666);
    if (_fd < 0) fail();
}

FileWriter::~FileWriter() {
    discard();
}

bool FileWriter::append(ByteView bytes) {
    while (_error == 0 && !bytes.empty()) {
        const ssize_t count = ::write(_fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            fail();
        } else if (count == 0) {
            _error = ENOSPC;
        } else {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        }
    }
    return _error == 0;
}

bool FileWriter::commit() {
    const int error = commitQuietly();
    if (error != 0) log::error("Cannot write %s: %s", _path.c_str(), std::strerror(error));
    return error == 0;
}

int FileWriter::commitQuietly() {
    // The system's rename, not ours: ours waits for the state writes, and a state write is one of our callers.
    if (_error == 0 && ::fdatasync(_fd) == 0 && ::close(std::exchange(_fd, -1)) == 0 &&
        ::rename(_temporary.c_str(), _path.c_str()) == 0) {
        _temporary.clear();
        return 0;
    }
    fail();
    discard();
    return _error;
}

void FileWriter::fail() {
    if (_error == 0) _error = errno != 0 ? errno : EIO;
}

void FileWriter::discard() {
    if (_fd >= 0) ::close(std::exchange(_fd, -1));
    // Once committed, the name may already belong to this thread's next writer.
    if (!_temporary.empty()) ::unlink(std::exchange(_temporary, {}).c_str());
}

bool remove(const std::string& path) {
    UnwrittenStates& states = unwrittenStates();
    const std::lock_guard lock(states.mutex);
    states.kept.erase(path);
    return ::unlink(path.c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to) {
    UnwrittenStates& states = unwrittenStates();
    const std::lock_guard lock(states.mutex);
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    states.kept.erase(to);
    if (auto kept = states.kept.extract(from)) {
        kept.key() = to;
        states.kept.insert(std::move(kept));
    }
    return true;
}

bool createDirectories(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

bool removeDirectory(const std::string& folder) {
    UnwrittenStates& states = unwrittenStates();
    const std::lock_guard lock(states.mutex);
    const std::string inside = withSlash(folder);
    std::erase_if(states.kept, [&inside](const auto& entry) { return entry.first.starts_with(inside); });
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

bool staysInsideFolder(std::string_view name) {
    if (name.empty() || isAbsolute(name) || name.find_first_of(std::string_view("\\\0", 2)) != name.npos) return false;
    return std::ranges::none_of(fs::path(name), [](const fs::path& segment) { return segment == ".."; });
}

std::string extension(std::string_view path) {
    const std::string name = fileName(path);
    const std::size_t dot = name.rfind('.');
    std::string result = dot == name.npos ? std::string() : name.substr(dot);
    for (char& letter : result) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return result;
}

std::string fileName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string directory(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

}  // namespace engine::files
