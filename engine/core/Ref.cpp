#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

using Pool = std::vector<RefPtr<const Ref>>;

Pool& pool() {
    static Immortal<Pool> instance;
    return *instance;
}

}  // namespace

void Ref::release() const {
    if (--_references > 0) return;
    _lifeline.reset();
    _references = 1;  // A destructor may hold its object in passing without ending it a second time.
    delete this;
}

std::weak_ptr<const void> Ref::getLifeline() const {
    if (!_lifeline) _lifeline = std::make_shared<char>();
    return _lifeline;
}

void keepForFrame(const Ref* object) {
    if (object) pool().emplace_back(object);
}

void drainAutoreleasePool() {
    // Destructors may add to the pool, so each round works on a batch of its own.
    while (!pool().empty()) Pool().swap(pool());
}

}  // namespace engine
