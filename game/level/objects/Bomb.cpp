/*
 * The fuse runs through explode(), which starts a timer, then swell(), then blast(), which leaves
 * smoke in the parent and hands the bomb to the callback.
 */
#include "game/level/objects/Bomb.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/LevelBody.h"

using namespace engine;

namespace {

constexpr float kSwollenScale = 1.3f;
constexpr float kSwellSeconds = 0.5f;

}  // namespace

bool Bomb::init() {
    _animation = orrin::make<orrin::SpineAnimation>(this, "spine/bomb.json");
    if (!_animation) return false;
    _animation->setPosition(0, -2);
    attachLevelBody(this, PhysicsBody::Type::kDynamic, BodyKind::kBomb)->addCircle(kRadius, kSolidMaterial);
    return true;
}

void Bomb::explode(float delay) {
    // The flag's old value decides, so a second call leaves the first timer and its delay
    // untouched.
    if (std::exchange(_exploding, true)) return;
    scheduleOnce([this] { swell(); }, delay, "bombExplode");
}

void Bomb::swell() {
    runAction(scaleTo(kSwellSeconds, kSwollenScale));
    // The end of this animation, not of the scaling, sets off the blast.
    _animation->setAnimation(0, "animation", false);
    // As the bomb's own action, the blast waits while the level is paused.
    _animation->setOnCompleteCallback([this](const std::string&) { runAction(call([this] { blast(); })); });
}

void Bomb::blast() {
    if (auto* smoke = orrin::make<orrin::SpineAnimation>(getParent(), "spine/smoke.json")) {
        smoke->setPosition(getPosition());
        playOnceAndRemove(smoke, 0, "bomb");
    }
    // Comes last because the callback may remove the bomb; the smoke is a sibling and stays.
    if (_onBlast) _onBlast(this);
}
