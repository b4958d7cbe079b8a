/*
 * Moves an arrow from start to end in 1.5 seconds, fading and growing in, then fading and
 * shrinking out. loop() repeats whole courses, while takeOverFrom() first runs what is left of
 * one; both get the motion from drift().
 */
#include "game/level/objects/MagnetArrow.h"

#include "engine/actions/Actions.h"
#include "game/level/objects/Effects.h"

using namespace engine;

namespace {

constexpr float kCourseSeconds = 1.5f;
constexpr float kFadedScale = 0.8f;

}  // namespace

bool MagnetArrow::init(bool red, Vec2 start, Vec2 end, float heading) {
    // Equal ends would make takeOverFrom() divide by zero.
    if (start == end || !initWithFile(red ? "magnet/img_arrow_red.png" : "magnet/img_arrow_blue.png")) return false;
    _start = start;
    _end = end;
    _heading = heading;
    setPosition(start);
    setRotation(heading);
    setOpacity(0);
    return true;
}

void MagnetArrow::loop() {
    runAction(repeatForever(sequence(place(_start), scaleTo(0, kFadedScale), fadeOut(0), drift(kCourseSeconds))));
}

void MagnetArrow::takeOverFrom(MagnetArrow& old) {
    old.stopAllActions();
    old.runAction(rotateTo(kFadeSeconds, _heading));
    fadeOutAndRemove(&old);

    setPosition(old.getPosition());
    setRotation(old.getRotation());
    setScale(old.getScale());
    // The speed stays that of a whole course: 30 of 75 pixels left take 30 / 75 * 1.5 = 0.6
    // seconds.
    const float secondsLeft = getPosition().distance(_end) / _start.distance(_end) * kCourseSeconds;
    runAction(sequence(spawn(rotateTo(kFadeSeconds, _heading), fadeTo(kFadeSeconds, old.getOpacity())),
                       drift(secondsLeft), call([this] { loop(); })));
}

Action* MagnetArrow::drift(float seconds) const {
    // A short course gives up its fade-in first, then its steady middle, and its fade-out last.
    const float leaving = std::min(seconds, kFadeSeconds);
    const float shown = std::min(seconds - leaving, kCourseSeconds - 2 * kFadeSeconds);
    const float arriving = seconds - leaving - shown;
    // A remainder from rounding must not snap the arrow to full opacity.
    constexpr float kNoTime = 1e-4f;
    return spawn(moveTo(seconds, _end),
                 sequence(arriving > kNoTime ? spawn(fadeIn(arriving), scaleTo(arriving, 1)) : delay(0), delay(shown),
                          spawn(fadeOut(leaving), scaleTo(leaving, kFadedScale))));
}
