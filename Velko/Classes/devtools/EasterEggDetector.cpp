/*
 * Counts the touches that begin inside a node's box, and opens the dialog when a touch ends with
 * the count at the threshold.
 */
#include "Velko/Classes/devtools/EasterEggDetector.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/devtools/EasterEggDialog.h"
#include "engine/core/Log.h"

using namespace engine;

namespace orrin {

void EasterEggDetector::startDetector(Node* node) {
    watch(node);
    _hitBox = getTouchBox();
}

bool EasterEggDetector::onTouchBegan(const Touch& touch) {
    if (!getNode()) return false;
    if (!detectTarget(touch)) {
        // A single touch elsewhere starts the series again.
        _count = 0;
        return false;
    }
    ++_count;
    log::debug("Easter Egg: Current count is %d", _count);
    return true;
}

void EasterEggDetector::onTouchEnded(const Touch& /*touch*/) {
    if (_count < threshold) return;
    // The next opening takes a full series again.
    _count = 0;
    show<EasterEggDialog>();
    Stats::onEvent("Easter_egg_shown");
}

}  // namespace orrin
