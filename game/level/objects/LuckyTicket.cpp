/*
 * Presents the ticket on a dimming layer, flies it to the truck and leaves it there as the truck's
 * child. Two timelines start together: the layer's own, which ends with `done` and its removal,
 * and the ticket's in fly(), which passes through land() and settle(). The layer's must stay the
 * longer, because settle() has to take the ticket out before the layer goes.
 */
#include "game/level/objects/LuckyTicket.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/PicturesAhead.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/Effects.h"

using namespace engine;

namespace {

constexpr const char* kLightPicture = "res/img_light_ticket.png";
constexpr float kGlowScale = 0.66f;
constexpr float kScaleInTruck = 0.46f;
/// Inside the ticket's dashed border.
constexpr float kTextMargin = 62;

/// For the large pictures that only this moment uses.
void releaseOnExit(Node* node, const char* picture) {
    node->setOnExitCallback([picture] { TextureCache::get().removeTextureForKey(picture); });
}

}  // namespace

bool LuckyTicket::init(Bowl* bowl, std::function<void()> done) {
    if (!LayerColor::init()) return false;
    _bowl = bowl;
    orrin::make<orrin::ShallowTouches>(this);
    makeTicket();
    orrin::askForPictures({"particle/new_light.plist"});  // Its burst, when the ticket has faded in.
    // `done` runs after 0.3 + 0.3 + 1.7 + 0.4 + 0.2 = 2.9 s, while settle() comes at 2.7 s. Change
    // these times together with those in fly().
    runAction(sequence(delay(0.3f), fadeTo(0.3f, 128), delay(1.7f), fadeOut(0.4f), delay(0.2f), call(std::move(done)),
                       removeSelf()));
    return true;
}

void LuckyTicket::makeTicket() {
    _ticket = orrin::makeSprite(this, "luckydraw/img_lucky_ticket.png");
    if (!_ticket) return;
    // Bowl finds the ticket among its children by this name.
    _ticket->setName(kTicketName);
    _ticket->setCascadeOpacityEnabled(true);
    _ticket->setOpacity(0);
    orrin::Align(_ticket).center({0, 130});

    _label = orrin::makeBoldLabel(_ticket, orrin::L_STR("Lucky ticket"), 38);
    // A ticket 600 pixels wide leaves 476 for the text.
    orrin::shrinkToWidth(_label, _ticket->getContentSize().width - 2 * kTextMargin);
    orrin::Align(_label).center();

    _light = orrin::makeSprite(_ticket, kLightPicture);
    if (_light) {
        _light->setLocalZOrder(-1);
        _light->setScale(kGlowScale);
        _light->runAction(repeatForever(rotateBy(0.03f, 5)));
        orrin::Align(_light).center();
        releaseOnExit(_light, kLightPicture);
    }
    _ticket->runAction(sequence(delay(0.3f), fadeIn(0.3f), call([this] { shine(); })));
    fly();
}

void LuckyTicket::shine() {
    if (ParticleSystem* burst = ParticleSystem::create("particle/new_light.plist")) {
        burst->setAutoRemoveOnFinish(true);
        burst->setScale(kGlowScale);
        _ticket->addChild(burst, 1);
        orrin::Align(burst).center();
    }
    Sounds::playEffect(Sounds::EffectType::kThemeFirstShow);
}

void LuckyTicket::fly() {
    // Taken once, so the truck must stand still during the flight. The world position serves as
    // one in this layer, which holds while the layer lies unscaled at the world's origin.
    const Vec2 target = _bowl->convertToWorldSpace(_bowl->getTicketPlace());
    // Backs away from the truck by 30% of the distance: a ticket 500 pixels off first retreats by
    // 150.
    const Vec2 windUp = (_ticket->getPosition() - target) * 0.3f;
    _ticket->runAction(sequence(delay(1.6f), eased(moveBy(0.3f, windUp), ease::sineOut), delay(0.05f),
                                eased(moveTo(0.3f, target), ease::sineOut), call([this] { land(); }), delay(0.05f),
                                eased(scaleTo(0.4f, kScaleInTruck), ease::sineIn), call([this] { settle(); })));
}

void LuckyTicket::land() {
    if (auto* ring = orrin::make<orrin::SpineAnimation>(_ticket, "spine/circle_lucky.json")) {
        ring->setScale(0.6f);
        ring->setLocalZOrder(1);
        orrin::Align(ring).center();
        playOnceAndRemove(ring, 1, "animation");
        releaseOnExit(ring, "spine/circle_lucky.png");
    }
    fadeOutAndRemove(_label);
}

void LuckyTicket::settle() {
    Sounds::playEffect(Sounds::EffectType::kCollect);
    orrin::resetParent(_ticket, _bowl);
    _ticket->setLocalZOrder(-1);
    // The spin must stop before the fade is started, or this call would stop the fade too.
    if (_light) _light->stopAllActions();
    fadeOutAndRemove(_light);
}
