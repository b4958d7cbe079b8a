#pragma once

#include "engine/io/JsonFwd.h"
#include "game/player/UserData.h"

/// The snapshot of the player's progress that the server keeps, and the rules for merging one in. Whatever either side
/// has reached is kept; only the coins follow whichever side is further on.
namespace cloud_save {

struct MergeResult {
    /// The level to play, or a skin that is worn, has changed.
    bool restart = false;
    /// The server should be sent a new snapshot.
    bool upload = false;
};

engine::Json makeSnapshot();

/// Writes through to the stores. Values that are missing or ill-typed lose their comparison.
MergeResult merge(const engine::Json& snapshot);

/// Gives each building the higher of its two levels, and unlocks the server's cities. True when the server had a
/// building that is new here, or at another level.
bool mergeBuildingRecord(BuildingRecords& local, const BuildingRecords& server);

}  // namespace cloud_save
