/*
 * Moves the container of a long level so that the highest balls stay in view as they sink.
 * frameLevel sets the starting place, and clearTheHud lowers it once the field and buttons exist.
 * adjustPuzzlePosition arms a timer for follow, which re-arms itself until the view settles near
 * the foot or the level is decided. A larger container y shows a lower part of the level.
 */
#include "game/level/scene/LevelCamera.h"

#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "game/level/objects/Ball.h"
#include "game/level/scene/HudClearance.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

constexpr int kFollowTag = 998;
constexpr const char* kFollowTimer = "adjustPuzzlePosition";

// Pixels per second.
constexpr float kPanSpeed = 500;
constexpr float kFollowSpeed = 240;

/// Where the highest ball is held, below the top of the view.
constexpr float kHeadroom = 140;
/// The view does not stir for less than this.
constexpr float kSlack = 160;

/// The container's y when the view shows the foot of the level.
float footY() {
    return (orrin::getVisibleSize().height - Level::kViewHeight) / 2;
}

}  // namespace

void LevelCamera::frameLevel() {
    stop();
    const Size size = _level.puzzle->designSize;
    _level.container->setContentSize(size);
    _level.container->setPosition((orrin::getVisibleSize() - size).center());
    _restY = footY();
    // Centring suits a level that fits the screen; a long one starts at its foot instead.
    if (_level.isLong()) _level.container->setPositionY(_restY);
}

void LevelCamera::clearTheHud() {
    if (!_level.isLong() || !_level.container) return;
    _restY = footY() - sinkToClearHud(_level, footY(), headY());
    _level.container->setPositionY(_restY);
}

float LevelCamera::headY() const {
    // For a level 2000 high on a screen 1334 high, the foot is at 0 and the head at 1334 - 2000 =
    // -666.
    return footY() + Level::kViewHeight - _level.puzzle->designSize.height;
}

void LevelCamera::stop() {
    _armed = false;
    _level.scene.unschedule(kFollowTimer);
    _level.container->stopActionByTag(kFollowTag);
}

void LevelCamera::moveLongPuzzleWhenInit() {
    if (!_level.isLong() || !_level.container) return;
    const float climb = _level.container->getPositionY() - headY();
    // From 0 to a head at -666 the pan takes 666 / 500, about 1.3 seconds. The shield is added
    // while the sequence is being built, so input is blocked through the opening delay too.
    _level.container->runAction(sequence(delay(0.5f), eased(moveBy(climb / kPanSpeed, {0, -climb}), ease::sineInOut),
                                         targeted(_level.addTouchShield(), removeSelf())));
}

void LevelCamera::adjustPuzzlePosition(float delay) {
    // The flag stays set after the timer fires, so further calls do nothing until rearm or stop
    // clears it. Once the view has settled, it therefore stays put.
    if (!std::exchange(_armed, true)) _level.scene.scheduleOnce([this] { follow(); }, delay, kFollowTimer);
}

void LevelCamera::rearm(float delay) {
    _armed = false;
    adjustPuzzlePosition(delay);
}

void LevelCamera::follow() {
    if (_level.isDecided()) return;
    const Ball* topmost = _level.field->getTheTopmostBall();
    const float foot = _restY;
    const float head = headY();
    const float ballY = topmost ? topmost->getPositionY() : 0;
    // With foot 0, head -666 and the highest ball at 1500, the target is 1334 - 140 - 1500 = -306.
    // With no ball left the sum exceeds the foot and is clamped to it. The bounds stay in order
    // because the view never sinks past the head.
    const float target = std::clamp(footY() + Level::kViewHeight - kHeadroom - ballY, head, foot);
    const float current = _level.container->getPositionY();

    // Only a target further down the level starts a glide; a ball thrown upwards does not pull the
    // view back.
    if (target - current > kSlack) {
        glideTo(target, true);
    } else if (std::abs(foot - current) < kSlack && target != current) {
        // Nearly there: the view settles on the truck for good, clear of the buttons as things now lie.
        _restY = footY() - sinkToClearHud(_level, footY(), head);
        glideTo(_restY, false);
        _level.backdrop.fadeOutBannerShield();
        return;
    }
    // The check repeats during a glide, so a ball that keeps falling gets a new target.
    rearm(0.3f);
}

void LevelCamera::glideTo(float y, bool thenFollow) {
    Node& container = *_level.container;
    // This has to be read before the old move is stopped. A glide that replaces another skips the
    // slow start, so the view does not falter.
    const bool underWay = container.getActionByTag(kFollowTag) != nullptr;
    container.stopActionByTag(kFollowTag);

    const float distance = y - container.getPositionY();
    ActionInterval* move = moveBy(std::abs(distance) / kFollowSpeed, {0, distance});
    container.runAction(sequence(eased(move, underWay ? ease::sineOut : ease::sineInOut),
                                 thenFollow ? call([this] { rearm(1); }) : nullptr),
                        kFollowTag);
}
