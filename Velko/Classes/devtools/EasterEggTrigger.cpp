/*
 * Sets up the sole detector for a node.
 */
#include "Velko/Classes/devtools/EasterEggTrigger.h"

#include "Velko/Classes/devtools/EasterEggDetector.h"

namespace orrin {

void EasterEggTrigger::startTrigger(engine::Node* node, int threshold) {
    auto* detector = makeSoleDetector<EasterEggDetector>(node);
    if (!detector) return;
    // Detectors share this value, so it changes only once one is granted.
    EasterEggDetector::threshold = threshold;
    detector->startDetector(node);
}

}  // namespace orrin
