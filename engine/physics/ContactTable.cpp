#include "engine/physics/ContactTable.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Chipmunk.h"

extern "C" {
#include <chipmunk/chipmunk_private.h>
}

namespace engine {
namespace {

/// A table for fewer pairs than this costs too little to matter.
constexpr int kSmallTable = 1000;
constexpr int kSparseRatio = 4;

/// The library looks an arbiter up by its two shapes, in either order.
cpBool isArbiterOf(const void* key, const void* entry) {
    const auto* shapes = static_cast<const cpShape* const*>(key);
    const auto* arbiter = static_cast<const cpArbiter*>(entry);
    return std::minmax(shapes[0], shapes[1]) == std::minmax(arbiter->a, arbiter->b);
}

void insertArbiter(void* entry, void* table) {
    const auto* arbiter = static_cast<const cpArbiter*>(entry);
    const cpShape* shapes[] = {arbiter->a, arbiter->b};
    cpHashSetInsert(static_cast<cpHashSet*>(table), CP_HASH_PAIR(arbiter->a, arbiter->b), shapes, nullptr, entry);
}

}  // namespace

void ContactTable::shrinkIfSparse(cpSpace* space) {
    const int pairs = cpHashSetCount(space->cachedArbiters);
    _peak = std::max(_peak, pairs);
    if (_peak < kSmallTable || pairs * kSparseRatio > _peak) return;

    cpHashSet* table = cpHashSetNew(pairs, isArbiterOf);
    cpHashSetEach(space->cachedArbiters, insertArbiter, table);
    cpHashSetFree(std::exchange(space->cachedArbiters, table));
    _peak = pairs;
}

}  // namespace engine
