#pragma once

#include "engine/render/Sprite.h"

/// Drifts through a magnet's field, again and again, the way that the force points.
class MagnetArrow : public engine::Sprite {
public:
    /// `heading` is the rotation that points the picture from `start` to `end`.
    bool init(bool red, engine::Vec2 start, engine::Vec2 end, float heading);

    void loop();
    /// Turns round where `old` is, which fades away, and finishes the course from there before it loops.
    void takeOverFrom(MagnetArrow& old);

private:
    /// The way to the end of the course, which takes `seconds` from where the arrow then is.
    engine::Action* drift(float seconds) const;

    engine::Vec2 _start;
    engine::Vec2 _end;
    float _heading = 0;
};
