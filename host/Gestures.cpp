#include "host/Gestures.h"

#include "engine/input/EventDispatcher.h"

using namespace engine;

namespace host {
namespace {

// Ids of their own, so that a pinch never ends a drag in progress.
constexpr int kLeftFinger = kFingers;
constexpr int kRightFinger = kFingers + 1;
constexpr float kPinchReach = 60;

}  // namespace

void touch(TouchPhase phase, Vec2 point, int finger) {
    EventDispatcher::get().dispatchTouches(phase, {{finger, point}});
}

void pinch(Vec2 centre, float factor, int moves, const std::function<void()>& afterMove) {
    const auto fingers = [centre](TouchPhase phase, float spread) {
        const Vec2 reach(kPinchReach * spread, 0);
        EventDispatcher::get().dispatchTouches(phase, {{kLeftFinger, centre - reach}, {kRightFinger, centre + reach}});
    };
    fingers(TouchPhase::kBegan, 1);
    for (int move = 1; move <= moves; ++move) {
        fingers(TouchPhase::kMoved, std::pow(factor, static_cast<float>(move) / moves));
        if (afterMove) afterMove();
    }
    // Cancelled rather than lifted: a finger that happened to land on a button must not press it.
    fingers(TouchPhase::kCancelled, factor);
}

void shake() {
    EventDispatcher::get().dispatchAcceleration({2.5f, -2, 1});
    EventDispatcher::get().dispatchAcceleration({0, -1, 0});
}

}  // namespace host
