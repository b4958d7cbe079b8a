#pragma once

struct Level;

/// Base of the level scene's collaborators, which reach each other through the `Level` that owns them.
///
/// They live as long as the scene, so the actions and timers that they start on its nodes may capture `this`. Any
/// other callback goes through `engine::guarded(&_level.scene, ...)`.
class LevelRole {
public:
    explicit LevelRole(Level& level) : _level(level) {}
    LevelRole(const LevelRole&) = delete;
    LevelRole& operator=(const LevelRole&) = delete;

protected:
    ~LevelRole() = default;

    Level& _level;
};
