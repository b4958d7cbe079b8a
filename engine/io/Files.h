#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

/// Assets and stored files. A relative name is an asset and is looked up along the search paths; an absolute path is
/// used as it is. Every function may be called from any thread, and none throws.
namespace engine::files {

// Folders. Each is answered with a trailing slash.

/// The folder above the running program's own: it holds bin/, lib/ and assets/.
std::string getInstallPath();
/// Where the built-in assets are; "assets/" in the install folder until it is set.
std::string getAssetRoot();
void setAssetRoot(const std::string& folder);
/// Where the app keeps its state. The host sets it before anything is stored; setting it creates the folder, and
/// removes the temporaries that writes cut short by a kill or a crash left in it, but none of a write in flight.
std::string getWritablePath();
void setWritablePath(const std::string& folder);

/// Adds a folder to look in for assets, by default after all the others. A relative one lies in the asset root.
/// Lookups are never cached, so files that appear later are found.
void addSearchPath(const std::string& folder, bool front = false);
void removeSearchPath(const std::string& folder);
/// In lookup order; the asset root is one of them.
std::vector<std::string> getSearchPaths();

// Reading.

/// The absolute path of an existing file; empty when there is none.
std::string fullPath(const std::string& name);
/// Whether there is such a file. Ask this first about an asset that is allowed to be absent.
bool exists(const std::string& name);
bool isDirectory(const std::string& name);
/// In bytes; -1 when there is no such file.
std::int64_t size(const std::string& name);
/// The whole file; empty when it cannot be read. An asset that is not found is recorded with `reportMissing`.
Bytes read(const std::string& name);
std::string readText(const std::string& name);
/// The names of the files and folders directly inside a folder, sorted, with the states that `writeState` has not put
/// in place yet, also those that only memory holds, as where the folder could not be made. The temporary of a
/// `FileWriter`, finished or cut short by a kill, is not one of them.
std::vector<std::string> list(const std::string& folder);

// Writing. These take real paths, not asset names.

enum class Access { kDefault, kOwnerOnly };

/// Replaces a file in one step: after a crash it is wholly old or wholly new. Missing folders are created. A state
/// that `writeState` has not put in place yet is older, and dropped once the file has these bytes, and so is a newest
/// copy that an earlier launch left, which takes these bytes first so that a kill before the file has them never leaves
/// an older state. A write that fails leaves what memory held.
bool write(const std::string& path, ByteView bytes, Access access = Access::kDefault);
bool write(const std::string& path, std::string_view text, Access access = Access::kDefault);

/// Replaces a store's state file as `write` does, on a thread of its own, so that the caller never waits for the disk;
/// call it on the caller's thread, not through a queue. Until the file has them, the bytes are what `read`, `exists`
/// and `size` answer for it, and a copy of them beside the file is safe from a kill on return, which a later launch
/// reads instead; a copy larger than any state (16 MB) is not read but removed. A file written faster than the disk
/// takes it gets an older one of the newer states meanwhile, so it falls behind by one flush at most. A change that a
/// full disk refused stays in memory, the newest per path, and every later call, for any path, writes it again; an
/// older state never replaces a newer one. One log line tells of a path that is kept, however often it is tried again,
/// and `room::refused` of each that lacked room. False when not even the copy could be written, so that only memory
/// holds the bytes.
bool writeState(const std::string& path, ByteView bytes, Access access = Access::kDefault);
bool writeState(const std::string& path, std::string_view text, Access access = Access::kDefault);
/// The state that `writeState` keeps at `path`, as `read` answers it; nothing when there is none. A file larger than
/// any state (16 MB) is not read but set aside as `path` + ".damaged", with a line, so that its store starts as it
/// would without it. A relative name is an asset, and is read as `read` does.
std::optional<Bytes> readState(const std::string& path);
std::optional<std::string> readStateText(const std::string& path);
/// The same, for a store that keeps each file it sets aside: the one that is too large goes to `aside`, a name that
/// is free; with an empty one it stays where it is, unread, so that `exists` tells it from no file.
std::optional<std::string> readStateText(const std::string& path, const std::string& aside);
/// Waits until every state so far is in its file, or has failed again; the host calls it when the app goes to the
/// background and as it ends, and so does the end of any program. True when nothing is kept afterwards.
bool writeUnwrittenStates();

/// Writes a file piece by piece, for content too large to hold whole. The pieces go to a temporary name beside the
/// path, and `commit` replaces the file in one step as `write` does; a writer dropped without a commit removes what it
/// wrote, so a file that failed half-way never looks whole and an older one stays. One writer per path and thread.
class FileWriter {
public:
    explicit FileWriter(const std::string& path, Access access = Access::kDefault);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter();

    /// False, with nothing further written, once a piece has failed.
    bool append(ByteView bytes);
    /// Puts the file in place; false, with a log line, when any step failed.
    bool commit();
    /// As `commit`, with no log line: 0 once the file is in place, otherwise the `errno` of the step that failed.
    /// Unsynced, it does not wait for the disk to have the bytes first: the file is then safe from a kill, but a crash
    /// of the whole system may leave it short.
    int commitQuietly(bool synced = true);
    /// Waits until the disk has what was appended; 0, or the `errno` of the step that failed.
    int waitForTheDisk();

private:
    void fail();
    void discard();

    std::string _path;
    std::string _temporary;
    int _fd = -1;
    int _error = 0;  ///< The `errno` of the first step that failed; 0 while none has.
};
/// False when there was no such file nor state of it, or it could not be removed. A state that `writeState` has not
/// put in place yet is dropped, so a file that its store removed does not come back; the file goes before its copy,
/// so that a kill between leaves the newer state.
bool remove(const std::string& path);
/// Replaces a file at `to`, if there is one. A state kept for `from`, or left as a copy by an earlier launch, moves
/// with it and is written at `to`. A kill at any moment leaves the state at one of the names, never at both, and never
/// an older one at `to`, except on a disk with no room for a copy, where `to` may be left older.
bool rename(const std::string& from, const std::string& to);
/// Creates a folder and its missing parents; true when it exists afterwards. Below the writable folder the app keeps
/// its files only in folders of its own: a link, or anything else that is not a folder, in the place of one is set
/// aside beside it as NAME.aside, with a line, and a folder is made there. So nothing is ever written or removed
/// outside the writable folder through a link that was put in it.
bool createDirectories(const std::string& folder);
/// Removes a folder with all that it holds, and the states kept for files inside it; true when it is gone afterwards.
/// A state write in flight does not make it again, and each file goes before its copy, so that a kill part of the way
/// leaves no older state.
bool removeDirectory(const std::string& folder);

// Path texts.

bool isAbsolute(std::string_view path);
/// Whether a name from outside, appended to a folder, stays inside it: relative, with no ".." segment, backslash or
/// NUL.
bool staysInsideFolder(std::string_view name);
/// "a/b.PNG" gives ".png"; empty when the last segment has no dot.
std::string extension(std::string_view path);
/// "a/b.png" gives "b.png".
std::string fileName(std::string_view path);
/// "a/b.png" gives "a/"; empty when there is no slash.
std::string directory(std::string_view path);

}  // namespace engine::files
