#pragma once

#include <ctime>
#include <functional>

#include "engine/core/Ref.h"
#include "game/level/scene/LevelRole.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
class ChampionEntry;
class HoursRushEntry;
class StageEntry;
class TravelEntry;

/// What stands beside the buttons of a numbered level: the entries of the running events, and the stage column.
/// Each is null when absent.
class LevelEntries : public LevelRole {
public:
    using LevelRole::LevelRole;

    void makeClassicEntry(engine::Node* buttonGroup, engine::Label* levelLabel);
    /// Each calls `next` exactly once: at once, or when the entry's welcome or prize has been answered.
    void showHoursRushWelcome(const std::function<void()>& next);
    void showChampionDialogs(const std::function<void()>& next);
    /// Time has passed unseen, in the background. As soon as the level is in play with nothing over it, the entry
    /// of an event that the clock has moved on is made again, as a fresh level would make it, with the welcome or the
    /// prize that comes with it.
    void catchUpWithTheClock();
    /// Credits a win to the entries, and clears the buttons away.
    void checkIfCollect();
    /// The win has been taken back.
    void stopCollecting();
    void finishStage();

    HoursRushEntry* getHoursRushEntry() const { return _hours; }
    ChampionEntry* getChampionEntry() const { return _champion; }
    /// For when its race is over.
    void removeChampionEntry();
    /// Null also once a finished postcard has taken it away.
    TravelEntry* getTravelEntry() const { return _travel; }

private:
    /// What an event's entry shows, as far as the clock alone can change it.
    struct Phase {
        bool shown = false;
        int state = 0;
        std::time_t end = 0;
        bool operator==(const Phase&) const = default;
    };
    static Phase hoursRushPhase();
    static Phase championPhase();

    void addHoursRushEntry();
    void addChampionEntry();
    /// False while the level cannot take it yet.
    bool tryToCatchUp();
    void renewHoursRushEntry();
    void renewChampionEntry();

    void onHoursEntryClicked();
    void onChampionEntryClicked();
    void onTravelEntryClicked();

    engine::RefPtr<HoursRushEntry> _hours;
    engine::RefPtr<ChampionEntry> _champion;
    engine::WeakPtr<TravelEntry> _travel;
    engine::RefPtr<StageEntry> _stageColumn;
};
