/*
 * Answers for the one active mini event. The queries and updates fetch it afresh through
 * getActivMiniEvent and have an answer for null, so callers need not check first.
 */
#include "game/events/mini/MiniEventManager.h"

#include "engine/core/Immortal.h"
#include "game/player/UserData.h"

using namespace engine;

MiniEventManager* MiniEventManager::shared() {
    static Immortal<MiniEventManager> instance;
    return instance.get();
}

void MiniEventManager::clearData() {
    clearStates();
    UserData::shared()->forgetReceipt(MiniEvent::kStageReceipt);
}

RefPtr<orrin::BaseGameEvent> MiniEventManager::makeEvent(orrin::EventAsset* asset) {
    return makeRef<MiniEvent>(asset);
}

MiniEvent* MiniEventManager::getActivMiniEvent() {
    // The unchecked cast relies on makeEvent, which creates nothing but MiniEvent objects.
    return static_cast<MiniEvent*>(getActiveEvent());
}

bool MiniEventManager::shouldGenerateEventBall() {
    const MiniEvent* event = getActivMiniEvent();
    if (!event || event->eventLocked() || event->isCompleted()) return false;
    // A welcome that is still due is enough, even when the event is not in the running state.
    return event->getState() == MiniEvent::State::kRunning || event->shouldShowWelcome();
}

Color4F MiniEventManager::getEventBallColor() {
    const MiniEvent* event = getActivMiniEvent();
    return event ? event->getEventBallColor() : Color4B(kWhite);
}

void MiniEventManager::addFinishCount(int count) {
    if (MiniEvent* event = getActivMiniEvent()) event->setFinishCount(event->getFinishCount() + count);
}

void MiniEventManager::checkActiveEventTimeUp() {
    MiniEvent* event = getActivMiniEvent();
    // Goes to clearStates and not clearData, so the stage receipt is not forgotten here.
    if (event && event->removeEventIfExpired()) clearStates();
}
