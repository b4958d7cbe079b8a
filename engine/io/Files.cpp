#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Room.h"
#include "engine/io/TaskQueue.h"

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

/// The temporaries of the writes in flight, as normal paths. They are no files yet, and `list` leaves them out, so that
/// nobody who tidies a folder removes one under its writer, which writes on a thread of its own.
struct Temporaries {
    std::mutex mutex;
    std::set<std::string, std::less<>> paths;
};

Temporaries& temporaries() {
    static Immortal<Temporaries> instance;
    return *instance;
}

std::string normalPath(const fs::path& path) {
    return path.lexically_normal().string();
}

void setWriting(const std::string& temporary, bool writing) {
    Temporaries& all = temporaries();
    const std::lock_guard lock(all.mutex);
    if (writing) {
        all.paths.insert(normalPath(temporary));
    } else {
        all.paths.erase(normalPath(temporary));
    }
}

/// What a real path holds; empty when it cannot be read whole.
template <class Buffer>
Buffer readFile(const std::string& path) {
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

/// Whether a name is that of a `FileWriter`'s temporary: the file's name, ".tmp" and the writer's number.
bool isTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(".tmp");
    if (mark == name.npos || mark == 0 || mark + 4 == name.size()) return false;
    return std::ranges::all_of(name.substr(mark + 4), [](char c) { return c >= '0' && c <= '9'; });
}

/// A state file is written on a thread of its own, for its write waits until the disk has it: up to some hundreds of
/// milliseconds while the disk is busy. Until the file has its newest state, memory holds that, which reads of the
/// file answer, and so does a copy beside the file (`kNewest`), which is safe from a kill as soon as it is there. A
/// later launch reads that copy if the file never got it. A crash of the whole system may cut the copy short, and its
/// trailer tells: the bytes' count and their checksum. The file itself is only ever replaced whole.
///
/// Where both are on the disk, the copy is never older than the file: each change that takes two steps (a remove, a
/// rename, a file put in place while an older copy stays) makes the copy hold the newer state first.
constexpr std::string_view kNewest = ".newest";
constexpr std::size_t kTrailerSize = 16;
/// Far more than any state that the game writes (the largest are some hundreds of kB), so that a state file or a copy
/// beyond it was not written by a state write, and is not read: a huge one would hold up the launch and take its size
/// in memory, which a phone may not have.
constexpr std::int64_t kLargestState = 16 << 20;

struct States {
    struct Unwritten {
        std::shared_ptr<const Bytes> bytes;
        Access access = Access::kDefault;
        std::uint64_t generation = 0;  ///< Which write of any state this is, so that a slower one cannot erase it.
        /// The generation that began this entry. A round that took an older one took it from a file that has since
        /// been removed, moved or written over, and must not put it in place.
        std::uint64_t since = 0;
        /// The generation that the copy beside the file holds; 0 for an earlier launch's copy, older than any in
        /// memory; nothing while there is no copy.
        std::optional<std::uint64_t> copied;
        bool told = false;    ///< Whether a log line has told that the file could not be written.
        bool noRoom = false;  ///< Whether the last write that failed lacked room on the disk.
    };
    /// Held while an entry changes, while a newest copy is put beside its file and while a file that the disk has
    /// taken is put in place, none of which waits for the disk; so a file that was removed or moved meanwhile never
    /// comes back, and no older state replaces a newer one.
    std::mutex mutex;
    std::map<std::string, Unwritten, std::less<>> unwritten;
    std::uint64_t generation = 0;
    std::atomic<bool> flushQueued = false;
};

States& states() {
    static Immortal<States> instance;
    return *instance;
}

TaskQueue& stateWrites() {
    static Immortal<TaskQueue> queue;
    // Each program that ends by returning from main or by exit() puts every state in place first: after the file
    // work queued before, which may write states of its own. What the round uses is never destroyed.
    [[maybe_unused]] static const int writesAtExit = std::atexit([] {
        TaskQueue::io().drain();
        writeUnwrittenStates();
    });
    return *queue;
}

std::string newestCopy(std::string_view path) {
    return std::string(path) + std::string(kNewest);
}

bool isFile(const std::string& path) {
    struct stat status = {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

/// FNV-1a, 64 bits: enough to tell a copy that a crash cut short or left with other blocks in it.
std::uint64_t checksum(ByteView bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

void appendLittleEndian(Bytes& bytes, std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint64_t readLittleEndian(ByteView bytes) {
    std::uint64_t value = 0;
    for (int index = 7; index >= 0; --index) value = value << 8 | bytes[static_cast<std::size_t>(index)];
    return value;
}

/// The bytes of a newest copy, without its trailer; nothing when the copy is not whole.
std::optional<Bytes> unwrap(ByteView copy) {
    if (copy.size() < kTrailerSize) return std::nullopt;
    const ByteView bytes = copy.first(copy.size() - kTrailerSize);
    const ByteView trailer = copy.last(kTrailerSize);
    if (readLittleEndian(trailer.first(8)) != bytes.size() || readLittleEndian(trailer.last(8)) != checksum(bytes)) {
        return std::nullopt;
    }
    return Bytes(bytes.begin(), bytes.end());
}

/// The state in the copy beside `path`, with the access of the copy; nothing when there is none. A copy that is not
/// whole, or too large to be one, is removed with a line, and the file keeps its state.
std::optional<std::pair<Bytes, Access>> readNewestCopy(const std::string& path) {
    const std::string copyPath = newestCopy(path);
    struct stat status = {};
    if (::lstat(copyPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (status.st_size > kLargestState + static_cast<std::int64_t>(kTrailerSize)) {
        log::error("%s holds %lld bytes, more than any state, and is removed; %s keeps its state", copyPath.c_str(),
                   static_cast<long long>(status.st_size), path.c_str());
        ::unlink(copyPath.c_str());
        return std::nullopt;
    }
    std::optional<Bytes> bytes = unwrap(readFile<Bytes>(copyPath));
    if (!bytes) {
        log::error("%s was cut short, and %s keeps the state before it", copyPath.c_str(), path.c_str());
        ::unlink(copyPath.c_str());
        return std::nullopt;
    }
    return std::pair(std::move(*bytes), (status.st_mode & 0077) == 0 ? Access::kOwnerOnly : Access::kDefault);
}

/// 0 once the file is in place, otherwise the `errno` of the step that failed; logs nothing.
int writeQuietly(const std::string& path, ByteView bytes, Access access, bool synced = true) {
    FileWriter file(path, access);
    file.append(bytes);
    return file.commitQuietly(synced);
}

/// Puts the newest copy of a state beside its file. Held: `mutex`.
int writeNewestCopy(const std::string& path, ByteView bytes, Access access) {
    Bytes copy(bytes.begin(), bytes.end());
    copy.reserve(bytes.size() + kTrailerSize);
    appendLittleEndian(copy, bytes.size());
    appendLittleEndian(copy, checksum(bytes));
    return writeQuietly(newestCopy(path), copy, access, false);
}

/// Tells of a write of `path` that failed. Held: `mutex`.
void tellKept(States::Unwritten& entry, const std::string& path, int error) {
    entry.noRoom = room::meansNoRoom(error);
    if (entry.noRoom) room::refused(path);
    if (std::exchange(entry.told, true)) return;
    log::error("Cannot write %s: %s; it is kept and written again with a later state write", path.c_str(),
               std::strerror(error));
}

/// Whether a round that took `generation` of `path` may still put it in place: its entry is there, and was begun
/// before it. Held: `mutex`.
States::Unwritten* stillWanted(States& all, const std::string& path, std::uint64_t generation) {
    const auto entry = all.unwritten.find(path);
    if (entry == all.unwritten.end() || generation < entry->second.since) return nullptr;
    return &entry->second;
}

/// Writes every state that its file lacks, oldest first. A state written again meanwhile still takes its file's
/// place, since it is newer than the file, and the newer one follows in the next round: so a file written faster than
/// the disk takes it falls behind by one round at most. On the state writes' thread.
void putStatesInPlace() {
    States& all = states();
    std::vector<std::pair<std::string, States::Unwritten>> batch;
    {
        const std::lock_guard lock(all.mutex);
        batch.assign(all.unwritten.begin(), all.unwritten.end());
    }
    std::ranges::sort(batch, {}, [](const auto& entry) { return entry.second.generation; });
    for (const auto& [path, taken] : batch) {
        std::optional<FileWriter> file;
        {
            // Made under the lock, as it makes missing folders: a folder removed meanwhile must stay gone.
            const std::lock_guard lock(all.mutex);
            if (!stillWanted(all, path, taken.generation)) continue;
            file.emplace(path, taken.access);
        }
        file->append(*taken.bytes);
        int error = file->waitForTheDisk();
        const std::lock_guard lock(all.mutex);
        States::Unwritten* entry = stillWanted(all, path, taken.generation);
        // Removed, moved or written over meanwhile: the writer leaves nothing behind.
        if (!entry) continue;
        // A copy older than this state would beat the file after a kill, so it takes this state first.
        if (error == 0 && entry->copied && *entry->copied < taken.generation) {
            error = writeNewestCopy(path, *taken.bytes, taken.access);
            if (error == 0) entry->copied = taken.generation;
        }
        if (error == 0) error = file->commitQuietly(false);
        if (error != 0) {
            tellKept(*entry, path, error);
            continue;
        }
        if (entry->generation != taken.generation) continue;
        if (entry->told) log::info("Wrote %s, which a failed write had kept", path.c_str());
        if (entry->copied) ::unlink(newestCopy(path).c_str());
        all.unwritten.erase(path);
        room::written(path);
    }
}

void queueStateWrites() {
    if (states().flushQueued.exchange(true)) return;
    stateWrites().post([] {
        // Cleared first, so that a state written meanwhile queues the next round.
        states().flushQueued = false;
        putStatesInPlace();
    });
}

/// Begins an entry for a state of `path` that its file lacks. Held: `mutex`.
States::Unwritten& beginEntry(States& all, const std::string& path, Bytes bytes, Access access) {
    States::Unwritten& entry = all.unwritten[path];
    entry = {std::make_shared<const Bytes>(std::move(bytes)), access, ++all.generation};
    entry.since = entry.generation;
    return entry;
}

/// The newest state of a file that `writeState` has not put in place yet: what memory holds, or else the whole copy
/// that an earlier launch left beside it, which is then put in place. Nothing for any other file.
std::optional<Bytes> newestState(const std::string& path) {
    if (!isAbsolute(path)) return std::nullopt;
    States& all = states();
    const std::lock_guard lock(all.mutex);
    if (const auto entry = all.unwritten.find(path); entry != all.unwritten.end()) return *entry->second.bytes;

    std::optional<std::pair<Bytes, Access>> copy = readNewestCopy(path);
    if (!copy) return std::nullopt;
    States::Unwritten& entry = beginEntry(all, path, copy->first, copy->second);
    entry.copied = entry.generation;
    queueStateWrites();
    return std::move(copy->first);
}

/// Removes what writes that a kill or a crash cut short left in a folder and the folders inside it, but none of a write
/// in flight, which may be on another thread.
void removeLeftTemporaries(const std::string& folder) {
    std::error_code error;
    const auto options = fs::directory_options::skip_permission_denied;
    int removed = 0;
    Temporaries& writing = temporaries();
    for (fs::recursive_directory_iterator entry(folder, options, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind;
        if (!isTemporaryName(entry->path().filename().string()) || !entry->is_regular_file(kind)) continue;
        // Held through the removal: a writer names its temporary here before it makes the file.
        const std::lock_guard lock(writing.mutex);
        if (!writing.paths.contains(normalPath(entry->path())) && ::unlink(entry->path().c_str()) == 0) ++removed;
    }
    if (removed > 0) log::info("Removed %d files that cut writes had left in %s", removed, folder.c_str());
}

template <class Buffer>
Buffer readWhole(const std::string& name) {
    if (std::optional<Bytes> newest = newestState(name)) return Buffer(newest->begin(), newest->end());
    const std::string path = fullPath(name);
    if (path.empty()) {
        if (!name.empty() && !isAbsolute(name)) reportMissing(name);
        return {};
    }
    return readFile<Buffer>(path);
}

/// `aside`: where a file too large for a state goes; empty to leave it.
template <class Buffer>
std::optional<Buffer> readStateWhole(const std::string& path, const std::string& aside) {
    if (!isAbsolute(path)) {
        if (!exists(path)) return std::nullopt;
        return readWhole<Buffer>(path);
    }
    if (std::optional<Bytes> newest = newestState(path)) return Buffer(newest->begin(), newest->end());
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (status.st_size > kLargestState) {
        if (aside.empty()) {
            log::error("%s holds %lld bytes, more than any state, and is left unread", path.c_str(),
                       static_cast<long long>(status.st_size));
            return std::nullopt;
        }
        log::error("%s holds %lld bytes, more than any state, and is set aside unread as %s", path.c_str(),
                   static_cast<long long>(status.st_size), aside.c_str());
        // Under the lock, as a state write of the same path puts its file in place under it.
        const std::lock_guard lock(states().mutex);
        if (::rename(path.c_str(), aside.c_str()) != 0) ::unlink(path.c_str());
        return std::nullopt;
    }
    return readFile<Buffer>(path);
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
    removeLeftTemporaries(folder);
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
    return newestState(name) || !fullPath(name).empty();
}

bool isDirectory(const std::string& name) {
    return !locate(name, fs::file_type::directory).empty();
}

std::int64_t size(const std::string& name) {
    if (const std::optional<Bytes> newest = newestState(name)) return static_cast<std::int64_t>(newest->size());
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
    Temporaries& writing = temporaries();
    const std::string found = locate(folder, fs::file_type::directory);
    for (fs::directory_iterator entry(found, error), end; !error && entry != end; entry.increment(error)) {
        if (const std::lock_guard lock(writing.mutex); writing.paths.contains(normalPath(entry->path()))) continue;
        std::string name = entry->path().filename().string();
        // What a write that was cut short left is no file, and the next launch removes it.
        if (isTemporaryName(name)) continue;
        // A state's newest copy belongs to its file, and is listed as that file where the file is not there yet.
        if (name.ends_with(kNewest)) name.erase(name.size() - kNewest.size());
        names.push_back(std::move(name));
    }
    // And so is a state that only memory holds, as when the disk refused its first write, also where its folder could
    // not be made.
    if (const std::string where = found.empty() && isAbsolute(folder) ? folder : found; !where.empty()) {
        const std::string inside = withSlash(normalPath(where));
        States& all = states();
        const std::lock_guard lock(all.mutex);
        for (const auto& [path, entry] : all.unwritten) {
            if (path.starts_with(inside) && path.find('/', inside.size()) == path.npos) {
                names.push_back(path.substr(inside.size()));
            }
        }
    }
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

bool write(const std::string& path, ByteView bytes, Access access) {
    States& all = states();
    bool copied = false;
    // The state that memory held, until the file has these bytes: a write that fails leaves it as it was.
    decltype(all.unwritten)::node_type held;
    {
        // These bytes are newer than any state that `writeState` has not put in place yet, and than a copy that an
        // earlier launch left. Such a copy would beat the file after a kill, so it takes these bytes first, and goes
        // once the file has them.
        const std::lock_guard lock(all.mutex);
        const auto entry = all.unwritten.find(path);
        copied = entry != all.unwritten.end() ? entry->second.copied.has_value() : isFile(newestCopy(path));
        if (copied) {
            if (const int error = writeNewestCopy(path, bytes, access); error != 0) {
                log::error("Cannot write %s: %s", path.c_str(), std::strerror(error));
                if (room::meansNoRoom(error)) room::refused(path);
                return false;
            }
        }
        if (entry != all.unwritten.end()) held = all.unwritten.extract(entry);
    }
    FileWriter file(path, access);
    file.append(bytes);
    const int error = file.commitQuietly(true);
    const std::lock_guard lock(all.mutex);
    // A state written meanwhile has a newer copy of its own.
    const bool newer = all.unwritten.contains(path);
    if (error == 0) {
        if (copied && !newer) ::unlink(newestCopy(path).c_str());
        if (!newer) room::written(path);
        return true;
    }
    log::error("Cannot write %s: %s", path.c_str(), std::strerror(error));
    if (copied && !newer) {
        // The copy has these bytes, and a later launch would read them, so memory answers with them too, and later
        // state writes try the file again.
        beginEntry(all, path, Bytes(bytes.begin(), bytes.end()), access).copied = all.generation;
        tellKept(all.unwritten[path], path, error);
        queueStateWrites();
    } else if (held && !newer) {
        // Nothing on the disk has these bytes: memory keeps the newer state that it held, which a round in flight
        // may have let go meanwhile.
        all.unwritten.insert(std::move(held));
        queueStateWrites();
    }
    return false;
}

bool write(const std::string& path, std::string_view text, Access access) {
    return write(path, asBytes(text), access);
}

bool writeState(const std::string& path, ByteView bytes, Access access) {
    States& all = states();
    int error = 0;
    {
        const std::lock_guard lock(all.mutex);
        const auto known = all.unwritten.find(path);
        const bool fresh = known == all.unwritten.end();
        States::Unwritten& entry =
            fresh ? beginEntry(all, path, Bytes(bytes.begin(), bytes.end()), access) : known->second;
        if (fresh) {
            // An earlier launch's copy stays while the disk refuses this one's, and is older than it.
            if (isFile(newestCopy(path))) entry.copied = 0;
        } else {
            entry.bytes = std::make_shared<const Bytes>(bytes.begin(), bytes.end());
            entry.access = access;
            entry.generation = ++all.generation;
        }
        error = writeNewestCopy(path, bytes, access);
        if (error == 0) {
            entry.copied = entry.generation;
        } else {
            tellKept(entry, path, error);
        }
    }
    queueStateWrites();
    return error == 0;
}

bool writeState(const std::string& path, std::string_view text, Access access) {
    return writeState(path, asBytes(text), access);
}

std::optional<Bytes> readState(const std::string& path) {
    return readStateWhole<Bytes>(path, path + ".damaged");
}

std::optional<std::string> readStateText(const std::string& path) {
    return readStateWhole<std::string>(path, path + ".damaged");
}

std::optional<std::string> readStateText(const std::string& path, const std::string& aside) {
    return readStateWhole<std::string>(path, aside);
}

bool writeUnwrittenStates() {
    // A round of its own, after any that is queued, and waited for.
    stateWrites().post(putStatesInPlace);
    stateWrites().drain();
    States& all = states();
    const std::lock_guard lock(all.mutex);
    return all.unwritten.empty();
}

FileWriter::FileWriter(const std::string& path, Access access) : _path(path) {
    // Two threads may write one file at once; each needs a temporary of its own.
    static std::atomic<unsigned> writers = 0;
    thread_local const std::string suffix = ".tmp" + std::to_string(writers++);

    _temporary = path + suffix;
    setWriting(_temporary, true);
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
    const int error = commitQuietly(true);
    if (error != 0) log::error("Cannot write %s: %s", _path.c_str(), std::strerror(error));
    return error == 0;
}

int FileWriter::waitForTheDisk() {
    if (_error == 0 && ::fdatasync(_fd) != 0) fail();
    return _error;
}

int FileWriter::commitQuietly(bool synced) {
    // The system's rename, not ours: ours takes the lock of the states, which a state write holds as it calls this.
    if (_error == 0 && (!synced || ::fdatasync(_fd) == 0) && ::close(std::exchange(_fd, -1)) == 0 &&
        ::rename(_temporary.c_str(), _path.c_str()) == 0) {
        setWriting(std::exchange(_temporary, {}), false);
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
    if (_temporary.empty()) return;
    ::unlink(_temporary.c_str());
    setWriting(std::exchange(_temporary, {}), false);
}

bool remove(const std::string& path) {
    States& all = states();
    const std::lock_guard lock(all.mutex);
    const bool kept = all.unwritten.erase(path) > 0;
    // The file first: until the copy goes too, the copy is what a later launch reads, and it is the newer state.
    const bool removed = ::unlink(path.c_str()) == 0;
    const bool copied = ::unlink(newestCopy(path).c_str()) == 0;
    room::written(path);
    return removed || kept || copied;
}

bool rename(const std::string& from, const std::string& to) {
    States& all = states();
    const std::lock_guard lock(all.mutex);
    auto kept = all.unwritten.extract(from);
    const auto target = all.unwritten.find(to);
    const bool targetCopied =
        target != all.unwritten.end() ? target->second.copied.has_value() : isFile(newestCopy(to));
    // Where the target keeps no copy, the file alone moves in one step, as no older copy at the target could beat it.
    bool moveFile = !kept && !isFile(newestCopy(from)) && !targetCopied;
    if (moveFile && ::rename(from.c_str(), to.c_str()) != 0) return false;

    // Otherwise the state moves as a copy: first it is whole in the copy beside `from`, then the file goes, which
    // leaves the copy as the state, and then the copy takes the target's copy's place in one step. A kill between any
    // two leaves the state at one name, never at both, and never an older one at the target.
    std::optional<Bytes> bytes;
    Access access = Access::kDefault;
    bool inCopy = false;
    // Whether the copy beside `from` holds an older state than memory: still newer than the file, so it moves too.
    bool olderCopy = false;
    if (moveFile) {
    } else if (kept) {
        bytes = *kept.mapped().bytes;
        access = kept.mapped().access;
        inCopy = kept.mapped().copied == kept.mapped().generation;
        olderCopy = !inCopy && kept.mapped().copied.has_value();
    } else if (auto copy = readNewestCopy(from)) {
        bytes = std::move(copy->first);
        access = copy->second;
        inCopy = true;
    } else if (isFile(from)) {
        struct stat status = {};
        ::stat(from.c_str(), &status);
        bytes = readFile<Bytes>(from);
        access = (status.st_mode & 0077) == 0 ? Access::kOwnerOnly : Access::kDefault;
    } else {
        return false;
    }
    if (!moveFile && !inCopy) {
        const int error = writeNewestCopy(from, *bytes, access);
        if (error == 0) {
            inCopy = true;
            olderCopy = false;
        } else if (!kept) {
            log::error("Cannot move %s: %s", from.c_str(), std::strerror(error));
            return false;
        }
    }
    if (!moveFile && !inCopy && !olderCopy) {
        // The disk has no room for a copy: memory holds the newest state, and the file, older, moves as it is. The
        // target's older copy goes first, so that it cannot beat the file; a kill between leaves the target older.
        ::unlink(newestCopy(to).c_str());
        if (::rename(from.c_str(), to.c_str()) != 0) ::unlink(to.c_str());
    } else if (!moveFile) {
        ::unlink(from.c_str());
        if (::rename(newestCopy(from).c_str(), newestCopy(to).c_str()) != 0) {
            log::error("Cannot move %s: %s", from.c_str(), std::strerror(errno));
            // The file is gone, and the copy holds the state: memory answers for it as for any state it holds.
            if (kept) {
                if (inCopy) kept.mapped().copied = kept.mapped().generation;
                all.unwritten.insert(std::move(kept));
            } else {
                beginEntry(all, from, std::move(*bytes), access).copied = all.generation;
            }
            queueStateWrites();
            return false;
        }
    }

    if (target != all.unwritten.end()) all.unwritten.erase(target);
    const bool noRoom = kept && kept.mapped().noRoom;
    // The target first, so that a refusal that moves with the state is told of without a break.
    if (noRoom) {
        room::refused(to);
    } else {
        room::written(to);
    }
    room::written(from);
    if (moveFile) return true;
    States::Unwritten& moved = beginEntry(all, to, std::move(*bytes), access);
    // An older copy moved with the state, and the file takes memory's newer one only once the copy has it.
    if (inCopy || olderCopy) moved.copied = inCopy ? moved.generation : 0;
    moved.told = kept && kept.mapped().told;
    moved.noRoom = noRoom;
    queueStateWrites();
    return true;
}

namespace {

/// Each step of `folder` below the writable folder, which its owner chose and may reach through links.
void setAsideWhatIsNoFolder(const std::string& folder) {
    const std::string root = [] {
        const std::lock_guard lock(folders().mutex);
        return folders().writable;
    }();
    if (root.empty() || !folder.starts_with(root)) return;
    for (std::size_t end = root.size(); end < folder.size();) {
        const std::size_t slash = folder.find('/', end);
        const std::string step = folder.substr(0, slash);
        end = slash == std::string::npos ? folder.size() : slash + 1;
        if (step.size() <= root.size()) continue;

        struct stat seen {};
        if (::lstat(step.c_str(), &seen) != 0) return;  // The rest is made anew.
        if (S_ISDIR(seen.st_mode)) continue;
        const std::string aside = step + ".aside";
        std::error_code error;
        fs::remove_all(aside, error);  // Which follows no link.
        if (::rename(step.c_str(), aside.c_str()) != 0) return;
        log::error("%s set aside as %s: it is %s, and the game keeps its files only in folders of its own",
                   step.substr(root.size()).c_str(), aside.substr(root.size()).c_str(),
                   S_ISLNK(seen.st_mode) ? "a link" : "not a folder");
    }
}

}  // namespace

bool createDirectories(const std::string& folder) {
    setAsideWhatIsNoFolder(folder);
    std::error_code error;
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

bool removeDirectory(const std::string& folder) {
    States& all = states();
    const std::lock_guard lock(all.mutex);
    const std::string inside = withSlash(folder);
    std::erase_if(all.unwritten, [&inside](const auto& entry) {
        if (!entry.first.starts_with(inside)) return false;
        room::written(entry.first);
        return true;
    });
    // Each file before its copy, as `remove` does, so that a kill part of the way never leaves an older state.
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code kind;
        if (entry->is_regular_file(kind) && isFile(newestCopy(entry->path().string()))) {
            ::unlink(entry->path().c_str());
        }
    }
    error.clear();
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
