#pragma once

#include "Velko/Classes/widgets/FlatButton.h"
#include "game/events/StarFlight.h"

namespace orrin {
class OrrinProgressTimer;
}

/// The travel event's button in a level: the diary, a mark for a new postcard, and the stages towards the next piece.
/// What a click does is up to the level.
class TravelEntry : public orrin::FlatButton {
public:
    /// Null while the event is closed to the player. Shortly before it opens, this fetches the first postcard.
    static TravelEntry* showIfAny();

    bool init();

    void updateState();
    void updateIconNew();
    /// Also starts an event that has become ready.
    void updateProgress();

    /// Flies a won level's star in, which counts one stage as it lands. `index` is how many other entries have a star
    /// flying before this one.
    void runCollectAnimation(int index);
    void stopCollectAnimtion();

    /// Grants and shows a piece when the bar is full, and calls `next` exactly once. `particles`, which may be null,
    /// go on playing above the dialog. A finished postcard takes the entry out of the level.
    void checkToCollectReward(engine::Node* particles, std::function<void()> next);

private:
    void makeContent();
    void onStarLanded();

    /// Visible while the event is running.
    engine::Node* _bar = nullptr;
    orrin::OrrinProgressTimer* _barFill = nullptr;
    engine::Label* _barLabel = nullptr;
    StarFlight _star;
};
