#include "engine/io/Zip.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::zip {
namespace {

/// What an entry is copied through on its way to its file.
constexpr unsigned kChunkBytes = 8192;

class Reader {
public:
    explicit Reader(const std::string& archive) : _zip(unzOpen64(files::fullPath(archive).c_str()), unzClose) {}

    bool seek(const std::string& name) {
        constexpr int kCaseSensitive = 1;
        return _zip && unzLocateFile(_zip.get(), name.c_str(), kCaseSensitive) == UNZ_OK;
    }

    /// Stands on each entry in turn and calls `visit(name)`. False when that answers false or the archive is damaged.
    template <class Visit>
    bool forEachEntry(std::size_t maxEntries, Visit visit) {
        unz_global_info64 info;
        if (!_zip || unzGetGlobalInfo64(_zip.get(), &info) != UNZ_OK || info.number_entry > maxEntries) return false;
        for (std::size_t i = 0; i < info.number_entry; ++i) {
            if ((i == 0 ? unzGoToFirstFile(_zip.get()) : unzGoToNextFile(_zip.get())) != UNZ_OK) return false;
            const auto name = currentName();
            if (!name || !visit(*name)) return false;
        }
        return true;
    }

    /// The current entry's bytes, in memory.
    std::optional<Bytes> readCurrent(std::uint64_t maxBytes) {
        Bytes bytes;
        if (const auto info = currentInfo()) bytes.reserve(std::min<std::uint64_t>(info->uncompressed_size, maxBytes));
        const bool whole = streamCurrent(maxBytes, [&](ByteView piece) {
                               bytes.insert(bytes.end(), piece.begin(), piece.end());
                               return true;
                           }).has_value();
        return whole ? std::optional(std::move(bytes)) : std::nullopt;
    }

    /// Hands the current entry to `take(ByteView)` piece by piece, so that no entry is ever held whole. Answers its
    /// size; nothing when it is larger than `maxBytes`, ends short, fails its checksum, or `take` answers false. The
    /// checksum is known only after the last piece, so whatever `take` made of the pieces is not to be trusted before.
    template <class Take>
    std::optional<std::uint64_t> streamCurrent(std::uint64_t maxBytes, Take take) {
        const auto info = currentInfo();
        if (!info || info->uncompressed_size > maxBytes || unzOpenCurrentFile(_zip.get()) != UNZ_OK)
            return std::nullopt;
        std::array<std::uint8_t, kChunkBytes> chunk;
        std::uint64_t done = 0;
        bool fine = true;
        while (fine) {
            const int count = unzReadCurrentFile(_zip.get(), chunk.data(), chunk.size());
            if (count == 0) break;
            fine = count > 0 && (done += static_cast<unsigned>(count)) <= info->uncompressed_size &&
                   take(ByteView(chunk.data(), static_cast<std::size_t>(count)));
        }
        // The library reads no further than the size that the directory claims, and checks the sum only once it got
        // there: a stream that ends early would pass but for the count.
        const bool checksumHolds = unzCloseCurrentFile(_zip.get()) == UNZ_OK;
        if (!fine || done != info->uncompressed_size || !checksumHolds) return std::nullopt;
        return done;
    }

    std::optional<std::uint64_t> currentSize() {
        const auto info = currentInfo();
        return info ? std::optional(info->uncompressed_size) : std::nullopt;
    }

private:
    std::optional<unz_file_info64> currentInfo(std::span<char> name = {}) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(_zip.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
            return std::nullopt;
        }
        return info;
    }

    std::optional<std::string> currentName() {
        char name[1024];
        const auto info = currentInfo(name);
        if (!info || info->size_filename >= sizeof name) return std::nullopt;
        return std::string(name, info->size_filename);
    }

    std::unique_ptr<void, int (*)(unzFile)> _zip;
};

}  // namespace

std::optional<Bytes> readEntry(const std::string& archive, const std::string& entry, const Limits& limits) {
    Reader reader(archive);
    return reader.seek(entry) ? reader.readCurrent(limits.entryBytes) : std::nullopt;
}

bool readEntries(const std::string& archive, const std::function<bool(const std::string&)>& wanted,
                 const std::function<bool(const std::string&, Bytes)>& take, const Limits& limits) {
    Reader reader(archive);
    return reader.forEachEntry(limits.entries, [&](const std::string& name) {
        if (!wanted(name)) return true;
        std::optional<Bytes> bytes = reader.readCurrent(limits.entryBytes);
        return bytes && take(name, *std::move(bytes));
    });
}

std::vector<std::string> listEntries(const std::string& archive, const Limits& limits) {
    std::vector<std::string> names;
    const bool whole = Reader(archive).forEachEntry(limits.entries, [&](const std::string& name) {
        names.push_back(name);
        return true;
    });
    return whole ? names : std::vector<std::string>();
}

std::optional<std::uint64_t> unpackedSize(const std::string& archive, const Limits& limits) {
    Reader reader(archive);
    std::uint64_t total = 0;
    const bool whole = reader.forEachEntry(limits.entries, [&](const std::string&) {
        const auto size = reader.currentSize();
        // Held short of wrapping, for a directory may claim any size.
        if (size) total += std::min(*size, UINT64_MAX / 2 - total);
        return size.has_value();
    });
    return whole ? std::optional(total) : std::nullopt;
}

bool extract(const std::string& archive, const std::string& folder, const Limits& limits) {
    Reader reader(archive);
    std::uint64_t allowance = limits.totalBytes;
    const bool unpacked = reader.forEachEntry(limits.entries, [&](const std::string& name) {
        if (!files::staysInsideFolder(name)) return false;
        const std::string path = folder + '/' + name;
        if (name.back() == '/') return files::createDirectories(path);
        files::FileWriter file(path);
        const auto size = reader.streamCurrent(std::min(limits.entryBytes, allowance),
                                               [&](ByteView piece) { return file.append(piece); });
        if (!size || !file.commit()) return false;
        allowance -= *size;
        return true;
    });
    if (!unpacked) log::error("Cannot unpack %s", archive.c_str());
    return unpacked && files::createDirectories(folder);
}

bool extractWhole(const std::string& archive, const std::string& folder, const Limits& limits) {
    const std::string staging = stagingFolder(folder);
    const bool unpacked = files::removeDirectory(staging) && extract(archive, staging, limits) &&
                          files::removeDirectory(folder) && files::rename(staging, folder);
    if (!unpacked) files::removeDirectory(staging);
    return unpacked;
}

std::string stagingFolder(const std::string& folder) {
    return folder + ".unpacking";
}

}  // namespace engine::zip
