/*
 * Maps names to paths in one folder and trims that folder by age. Nothing about the files is
 * remembered between calls: existence, sizes and times are read from the disk each time.
 */
#include "Velko/Classes/cache/FileCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/io/Files.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int64_t kMebibyte = 1 << 20;

struct Entry {
    std::string name;
    int64_t size;
    std::pair<time_t, long> changedAt;  ///< Seconds and nanoseconds.
};

}  // namespace

FileCache& FileCache::getImages() {
    static Immortal<FileCache> instance("imgCache", 20 * kMebibyte);
    return *instance;
}

FileCache& FileCache::getLevels() {
    static Immortal<FileCache> instance("lvCache", 2 * kMebibyte);
    return *instance;
}

FileCache::FileCache(std::string name, int64_t quota) : _name(std::move(name)), _quota(quota) {
    files::createDirectories(getFolder());
}

std::string FileCache::getFolder() const {
    return files::getWritablePath() + _name;
}

std::string FileCache::getFullName(const std::string& file) const {
    return getFolder() + "/" + file;
}

bool FileCache::isExists(const std::string& file) const {
    return files::exists(getFullName(file));
}

void FileCache::checkQuota(const std::string& justAdded) const {
    std::vector<Entry> entries;
    int64_t total = 0;
    for (std::string& name : files::list(getFolder())) {
        struct stat status;
        // Folders and files that have vanished since the listing neither count toward the quota
        // nor get removed.
        if (stat(getFullName(name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        total += status.st_size;
        entries.push_back({std::move(name), status.st_size, {status.st_ctim.tv_sec, status.st_ctim.tv_nsec}});
    }
    if (total <= _quota) return;

    // Newest first, which leaves the oldest at the back for pop_back.
    std::ranges::sort(entries, std::ranges::greater(), &Entry::changedAt);
    // With a quota of 20 MB and files of 9, 8 and 7 MB from newest to oldest, the 7 MB one goes
    // and 17 MB remain. The size test spares the newest.
    for (; total > _quota && entries.size() > 1; entries.pop_back()) {
        const Entry& oldest = entries.back();
        // `continue` still runs pop_back, so a spared file leaves the list while its size stays in
        // the total.
        if (oldest.size == 0 || oldest.name == justAdded) continue;
        // One that cannot be removed counts as gone all the same; the next check finds it again.
        files::remove(getFullName(oldest.name));
        total -= oldest.size;
    }
}

}  // namespace orrin
