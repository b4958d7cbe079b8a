#pragma once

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
    void onHoursEntryClicked();
    void onChampionEntryClicked();
    void onTravelEntryClicked();

    engine::RefPtr<HoursRushEntry> _hours;
    engine::RefPtr<ChampionEntry> _champion;
    engine::WeakPtr<TravelEntry> _travel;
    engine::RefPtr<StageEntry> _stageColumn;
};
