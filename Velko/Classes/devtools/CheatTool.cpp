/*
 * Starts the password gesture only while cheating is off, and keeps one V detector for the whole
 * run.
 */
#include "Velko/Classes/devtools/CheatTool.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/devtools/CheatGuestureDetector.h"
#include "Velko/Classes/devtools/EnableGuestureDetector.h"
#include "engine/core/Immortal.h"
#include "engine/io/UserDefaults.h"

using namespace engine;

namespace orrin {

bool CheatTool::isEnabled() {
    return UserDefaults::get().getBool(kCheatingKey);
}

void CheatTool::detectEnableGuesture(Node* node) {
    if (isEnabled()) return;
    if (auto* detector = makeSoleDetector<EnableGuestureDetector>(node)) detector->startMonitor(node);
}

void CheatTool::startMonitor(std::function<void()> callback) {
    // Only the first call builds the detector, so later callbacks are dropped, though each call
    // still sends the event.
    static Immortal<CheatGuestureDetector> detector(std::move(callback));
    Stats::onEvent("Cheat_enabled");
}

}  // namespace orrin
