#pragma once

#include "game/level/scene/LevelRole.h"

/// Places the level on the screen. Over a level taller than the screen it pans up at the start, and then follows the
/// highest ball back down.
class LevelCamera : public LevelRole {
public:
    using LevelRole::LevelRole;

    /// Centres the level, or the foot of a long one.
    void frameLevel();
    /// Once the level and its buttons are there: lets the view of a long level rest a little below its foot, where
    /// the screen has room for that and it takes the pins and bombs out from under the buttons.
    void clearTheHud();
    void moveLongPuzzleWhenInit();
    /// Starts following the balls after `delay` seconds, unless the view is following or has arrived.
    void adjustPuzzlePosition(float delay);
    void stop();

private:
    void follow();
    /// Moves at the following speed. A move that replaces another is already at speed, and so only eases out.
    void glideTo(float y, bool thenFollow);
    void rearm(float delay);
    /// The container's height with the level's head at the top of the band.
    float headY() const;

    bool _armed = false;
    /// The container's height where the view rests at the foot of a long level.
    float _restY = 0;
};
