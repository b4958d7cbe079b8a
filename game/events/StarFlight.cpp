/*
 * Flies a star over the scene to an event's entry and reports its landing. launch works out the
 * route in scene coordinates and hangs everything on the star as one chain of actions, from
 * appearing to removing itself. The weak pointer lets stop cut that chain short without keeping a
 * finished star alive.
 */
#include "game/events/StarFlight.h"

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/app/Sounds.h"
#include "game/results/Festivities.h"

using namespace engine;

namespace {

constexpr int kStarZ = 100;
constexpr int kRingZ = 200;

}  // namespace

void StarFlight::launch(Node* entry, const std::string& picture, const Path& path, std::function<void()> onArrival) {
    Scene* scene = entry->getScene();
    // An entry outside a scene gets no flight, and onArrival is then not called.
    if (!scene) return;
    const Vec2 middle = orrin::getCenter(scene);
    const Vec2 start = middle + path.start;
    const Vec2 end = entry->convertToWorldSpace(orrin::getCenter(entry));

    // The win has to be counted even if the picture is missing.
    Sprite* star = Sprite::create();
    star->setSpriteFrame(picture);
    star->setPosition(start);
    star->setScale(0);
    scene->addChild(star, kStarZ);
    if (auto* tail = ParticleSystem::create("particle/star_tail.plist")) {
        star->addChild(tail, -1);
        orrin::Align(tail).center();
    }
    // A second launch takes over this pointer, so stop no longer reaches a star that is still
    // flying from the first.
    _star = star;

    // Tied to the entry, because the callback animates it when the star lands.
    const auto arrive = guarded(entry, [entry, onArrival = std::move(onArrival)] {
        Sounds::playEffect(Sounds::EffectType::kEventStarCollect);
        entry->runAction(sequence(scaleTo(0.07f, 0.8f), scaleTo(0.07f, 1)));
        onArrival();
    });
    Action* appear = sequence(call([] { Sounds::playEffect(Sounds::EffectType::kEventStarAppear); }),
                              scaleTo(0.16f, 1.5f), scaleTo(0.1f, 0.75f), scaleTo(0.1f, 1));
    // The ring flashes 0.4 seconds into the flight and the landing follows at 0.57, just before
    // the curve ends at 0.6. With 0.36 seconds of appearing and a pause of 0.1 before it, the
    // landing comes 1.03 seconds after the star starts to appear.
    Action* fly = spawn(rotateBy(0.3f, 40), bezierTo(0.6f, {end, start + path.pull, middle + path.swing}),
                        sequence(delay(0.3f), scaleTo(0.3f, 0.3f)),
                        sequence(delay(0.4f), call([scene, end] { results::flashRing(scene, end, 1, kRingZ); }),
                                 delay(0.17f), call(arrive)));
    star->runAction(sequence(delay(path.wait), appear, delay(0.1f), fly, fadeOut(0.04f), removeSelf()));
}

void StarFlight::stop() {
    // The landing is one of the star's own actions, so removing the star cancels it.
    if (_star) _star->removeFromParent();
    _star.reset();
}
