#pragma once

#include <string>

#include "engine/io/JsonFwd.h"
#include "game/level/scene/LevelRole.h"

/// The events that tell how a level was played.
class LevelAnalytics : public LevelRole {
public:
    using LevelRole::LevelRole;

    void reportGameEnterEvent() const;
    /// For a level or one stage of it.
    void reportGameFinishEvent() const;
    /// Call it before the player's counters advance. It also clears the scene's statistics.
    void reportGameWinEvents() const;
    void reportGameFailEvent() const;
    void reportGameRestartEvent() const;
    void reportGameSkipEvent(const std::string& location) const;

private:
    /// Adds the parameters that name the level.
    void report(const char* event, engine::Json params) const;
    void reportChallenge(const char* event) const;
};
