/*
 * Plays a set's particle file twice, once beyond each side edge of the screen with the right one
 * mirrored, and adds the win sound for the full show.
 */
#include "game/level/scene/Fireworks.h"

#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"

using namespace engine;

namespace {

constexpr int kFireworksZ = 600;
constexpr float kOutsideScreen = 30;
constexpr float kBelowMiddle = 300;

ParticleSystem* getFireworks(Node& scene, int set, float x) {
    // The height is measured from the middle: on a screen 1334 high it is 667 - 300 = 367.
    const Vec2 position(x, orrin::getVisibleSize().height / 2 - kBelowMiddle);
    return playParticles(&scene, format("particle/fireworks%d.plist", set), position, kFireworksZ);
}

}  // namespace

void fireConfettiPair(Node& scene, int set) {
    getFireworks(scene, set, -kOutsideScreen);
    // Mirroring needs the node, so a null result simply leaves that side out.
    if (Node* right = getFireworks(scene, set, orrin::getVisibleSize().width + kOutsideScreen)) right->setScaleX(-1);
}

void launchFireworks(Node& scene) {
    fireConfettiPair(scene, 0);
    scene.runAction(call([&scene] { fireConfettiPair(scene, 1); }));
    Sounds::playEffect(Sounds::EffectType::kWin);
}
