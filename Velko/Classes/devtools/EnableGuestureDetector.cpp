/*
 * Counts quick touches on a node and opens the password dialog when a touch ends with ten counted.
 */
#include "Velko/Classes/devtools/EnableGuestureDetector.h"

#include "Velko/Classes/devtools/CheatPasswordDialog.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using namespace engine;

namespace orrin {
namespace {

constexpr double kQuickTapSeconds = 0.3;
constexpr int kQuickTapsNeeded = 10;

}  // namespace

bool EnableGuestureDetector::onTouchBegan(const Touch& touch) {
    if (!getNode()) return false;
    const double now = clock::steadySeconds();
    // The time is stored before the hit test, so touches beside the node update it too.
    const bool counts = now - std::exchange(_lastTouchSeconds, now) < kQuickTapSeconds && hitTest(touch);
    // The first tap gives 0 and the eleventh 10.
    _count = counts ? _count + 1 : 0;
    return counts;
}

void EnableGuestureDetector::onTouchEnded(const Touch& /*touch*/) {
    log::debug("count = %d", _count);
    if (_count >= kQuickTapsNeeded) show<CheatPasswordDialog>();
}

}  // namespace orrin
