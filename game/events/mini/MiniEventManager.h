#pragma once

#include "Velko/Classes/events/BaseEventStore.h"
#include "game/events/mini/MiniEvent.h"

/// The store of the mini events. The levels don't carry event balls yet: the game only keeps the event's bundle up to
/// date and removes it when its time is up.
class MiniEventManager final : public orrin::BaseEventStore {
public:
    static MiniEventManager* shared();

    /// Null while no bundle is ready.
    MiniEvent* getActivMiniEvent();
    bool shouldGenerateEventBall();
    /// White without an event.
    engine::Color4F getEventBallColor();
    /// Counts collected event balls.
    void addFinishCount(int count);

    /// Removes an event whose time is up, and with it the progress of all.
    void checkActiveEventTimeUp();
    /// The stages' receipts go too, so that the stages can be earned again.
    void clearData();

private:
    engine::RefPtr<orrin::BaseGameEvent> makeEvent(orrin::EventAsset* asset) override;
};
