#pragma once

#include "game/level/scene/LevelRole.h"

/// Places the level on the screen. Over a level taller than the screen it pans up at the start, and then follows the
/// highest ball back down.
class LevelCamera : public LevelRole {
public:
    using LevelRole::LevelRole;

    /// Centres the level, or the foot of a long one.
    void frameLevel();
    void moveLongPuzzleWhenInit();
    /// Starts following the balls after `delay` seconds, unless the view is following or has arrived.
    void adjustPuzzlePosition(float delay);
    void stop();

private:
    void follow();
    /// Moves at the following speed. A move that replaces another is already at speed, and so only eases out.
    void glideTo(float y, bool thenFollow);
    void rearm(float delay);

    bool _armed = false;
};
