#pragma once

#include <functional>

#include "Velko/Classes/widgets/FlatButton.h"
#include "game/events/StarFlight.h"

/// The cup beside a level while a champion race is on offer or running: it shows the player's place and the time left.
/// Whatever takes a `next` calls it exactly once.
class ChampionEntry : public orrin::FlatButton {
public:
    using Next = std::function<void()>;

    /// Brings the race up to date, closing one that has ended without a prize. Null when there is none to show.
    static ChampionEntry* showIfAny();
    /// Lets the race catch up with the clock. One that has ended with nothing left to claim is closed.
    static void bringRaceUpToDate();

    bool init();

    // As things stood when the entry was made. While either holds, the entry is transparent.
    bool shouldShowDialogs() const { return _welcomeDue || _rewardDue; }
    bool shouldShowCollectDialog() const { return _rewardDue; }

    /// Before a level: the welcome, or the prize of a race that ended in the meantime.
    void showDialogs(Next next);
    /// The standings. A race that has ended is closed when it has paid, or else just after `next`.
    void showChampionDialog(Next next);
    /// After a win: the standings, if there is a prize to claim.
    void checkToCollectReward(Next next);

    /// Flies a star in, and counts the win as it lands. `alsoHours` makes room for the hours rush's star.
    void runCollectAnimation(bool alsoHours);
    void stopCollectAnimtion() { _star.stop(); }
    void updateTimerLabel();

private:
    void makeContent();
    void showWelcome(Next next);

    bool _welcomeDue = false;
    bool _rewardDue = false;
    engine::Label* _timeLabel = nullptr;
    StarFlight _star;
};
