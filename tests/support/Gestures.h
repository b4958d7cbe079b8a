#pragma once

#include "engine/input/EventDispatcher.h"
#include "tests/support/Frames.h"

namespace test {

inline void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0) {
    engine::EventDispatcher::get().dispatchTouches(phase, {{finger, point, point, point}});
    runFrames();
}

/// Lands a finger and moves it, a step each frame. It stays down.
inline void pull(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    touch(engine::TouchPhase::kBegan, from);
    for (int frame = 1; frame <= frames; ++frame)
        touch(engine::TouchPhase::kMoved, mix(from, to, 1.0f * frame / frames));
}

/// Lets go while the finger still moves.
inline void flick(engine::Vec2 from, engine::Vec2 to, int frames = 5) {
    pull(from, to, frames);
    touch(engine::TouchPhase::kEnded, to);
}

/// Lets go after the finger has come to rest.
inline void drag(engine::Vec2 from, engine::Vec2 to) {
    pull(from, to);
    runSeconds(0.2f);
    touch(engine::TouchPhase::kEnded, to);
}

}  // namespace test
