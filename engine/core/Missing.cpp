/*
 * Collects the names that were not found in a sorted set under a mutex, until `takeMissing` hands
 * them over and empties it.
 */
#include "engine/core/Missing.h"

#include <mutex>
#include <set>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Record {
    std::mutex mutex;
    std::set<std::string> names;
};

Record& record() {
    static Immortal<Record> instance;
    return *instance;
}

}  // namespace

void reportMissing(const std::string& name) {
    const std::lock_guard lock(record().mutex);
    // `second` is true only for a new name, so repeats stay silent until the set is cleared.
    if (record().names.insert(name).second) log::warn("not found: %s", name.c_str());
}

std::vector<std::string> takeMissing() {
    const std::lock_guard lock(record().mutex);
    std::vector<std::string> names(record().names.begin(), record().names.end());
    record().names.clear();
    return names;
}

}  // namespace engine
