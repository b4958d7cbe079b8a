#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Bytes.h"

/// Reads zip archives that may come from anywhere. An archive is named like any file of `engine::files`.
/// Safe to call from any thread.
namespace engine::zip {

/// Bounds on what an archive may unpack to, whatever its directory claims.
struct Limits {
    std::uint64_t entryBytes = 64u << 20;
    std::uint64_t totalBytes = 256u << 20;
    std::size_t entries = 10000;
};

/// One entry's bytes; nothing when it is absent, too large or fails its checksum.
std::optional<Bytes> readEntry(const std::string& archive, const std::string& entry, const Limits& limits = {});

/// Reads the archive once, handing each entry that `wanted(name)` accepts to `take(name, bytes)` in archive order, for
/// many entries of one archive where `readEntry` would look each up anew. False when the archive cannot be read, a
/// wanted entry is too large or fails its checksum, or `take` answers false, which ends the reading.
bool readEntries(const std::string& archive, const std::function<bool(const std::string&)>& wanted,
                 const std::function<bool(const std::string&, Bytes)>& take, const Limits& limits = {});

/// The entries' names in archive order; empty when the archive cannot be read.
std::vector<std::string> listEntries(const std::string& archive, const Limits& limits = {});

/// What the entries take once unpacked, as the archive's directory says; `extract` writes no more than that. Nothing
/// when the archive cannot be read or breaks a limit of entries.
std::optional<std::uint64_t> unpackedSize(const std::string& archive, const Limits& limits = {});

/// Unpacks every entry into `folder`, creating it and its sub-folders. Fails, with a log line, on a name that would
/// leave the folder, a broken limit, a bad checksum or a write error; entries unpacked before that stay, and the file
/// of the failed entry is left as it was. Entries go to their files through a small buffer, whatever their size.
bool extract(const std::string& archive, const std::string& folder, const Limits& limits = {});

/// Replaces `folder` with the archive's contents, whole or not at all: the entries go to `stagingFolder(folder)`,
/// which takes the folder's place only once every one is in. When anything fails, the staging folder is removed and
/// `folder` is left as it was.
bool extractWhole(const std::string& archive, const std::string& folder, const Limits& limits = {});

/// Where `extractWhole` unpacks, beside the folder. One left by a process that ended meanwhile is removed by the next.
std::string stagingFolder(const std::string& folder);

}  // namespace engine::zip
