/*
 * Tracks the paths whose writes lacked room, and counts how often that set goes from empty to not
 * empty or back. A caller can compare `changes` with the number it saw last to notice a switch.
 * One mutex guards both, so they always agree.
 */
#include "engine/io/Room.h"

#include <cerrno>
#include <mutex>
#include <set>

#include "engine/core/Immortal.h"
#include "engine/io/Files.h"

namespace engine::room {
namespace {

struct Refusals {
    std::mutex mutex;
    std::set<std::string> paths;
    std::uint64_t changes = 0;
};

/// Never destroyed: the state writes' last round at exit tells of what it wrote, and it may come after any static
/// object has gone.
Refusals& refusals() {
    static Immortal<Refusals> all;
    return *all;
}

}  // namespace

bool meansNoRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

void refused(const std::string& path) {
    Refusals& all = refusals();
    const std::lock_guard lock(all.mutex);
    const bool wasOut = !all.paths.empty();
    all.paths.insert(path);
    // Only the first path counts: refusing a and b, then writing both, takes the count from 0 to 1
    // and then to 2.
    if (!wasOut) ++all.changes;
}

void written(const std::string& path) {
    Refusals& all = refusals();
    const std::lock_guard lock(all.mutex);
    // A path that was never refused erases nothing, so ordinary writes leave the count alone.
    if (all.paths.erase(path) > 0 && all.paths.empty()) ++all.changes;
}

bool isOut() {
    Refusals& all = refusals();
    const std::lock_guard lock(all.mutex);
    return !all.paths.empty();
}

std::string where() {
    Refusals& all = refusals();
    const std::lock_guard lock(all.mutex);
    // The first path in sorted order, not the latest refused.
    return all.paths.empty() ? std::string() : files::directory(*all.paths.begin());
}

std::uint64_t changes() {
    Refusals& all = refusals();
    const std::lock_guard lock(all.mutex);
    return all.changes;
}

void reset() {
    Refusals& all = refusals();
    const std::lock_guard lock(all.mutex);
    if (!all.paths.empty()) ++all.changes;
    all.paths.clear();
}

}  // namespace engine::room
