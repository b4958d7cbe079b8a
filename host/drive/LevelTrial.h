#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"
#include "game/level/model/Puzzle.h"
#include "host/drive/LevelPlayer.h"

namespace host {

/// One play of one level in a scene of its own. The same trial always ends the same way, and none advances the player.
struct LevelTrial {
    /// Past the tutorial, and before anything else that opens by level.
    static constexpr int kPlainLevelIndex = 5;

    struct Result {
        /// "won", "undecided", or a fail reason: "grey ball", "blast", "bomb in truck", "ball lost" or "stuck".
        std::string outcome;
        int movesMade = 0;
    };

    /// Leaves the scene running as the play ended. Throws `CommandError`.
    Result run(Driver& driver, const engine::Json& levelMap) const;

    std::vector<std::string> moves;
    bool bonus = false;
    uint32_t seed = 0;
    /// Lets the seed choose the skins that change what collides: ball, car and pin. Otherwise the default ones.
    bool dress = false;
    LevelPlayer::Pace pace;
};

}  // namespace host
