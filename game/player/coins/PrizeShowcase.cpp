/*
 * Builds a dark veil with a prize, its effects and a claim button, and provides the steps that
 * follow a claim. The click only locks the showcase and calls `onClaim`; the owner then has the
 * prize taken or paid and calls `leave`, which ends in the node's removal.
 */
#include "game/player/coins/PrizeShowcase.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/player/UncachedSprite.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAnimation.h"

using namespace engine;
using orrin::Align;

Node* PrizeShowcase::makeCoins(const std::string& picture, int amount, float drop) {
    Sprite* coins = Sprite::create();
    coins->setSpriteFrame(picture);
    Label* number = orrin::makeBoldLabel(coins, std::to_string(amount), 55);
    number->enableOutline(Color3B::hex(0x744B1B), 3);
    // In the picture's own coordinates, where 0 is the bottom edge: a drop of 38 puts the number
    // at y = -38.
    number->setPosition(coins->getContentSize().width / 2, -drop);
    addLight(coins, 1.3f);
    return coins;
}

void PrizeShowcase::addLight(Node* prize, float scale) {
    Sprite* light = makeUncachedSprite(prize, "res/img_light.png");
    if (!light) return;
    // A negative order draws the light behind the prize, although it is its child.
    light->setLocalZOrder(-10);
    light->setScale(scale);
    Align(light).center();
    // 2.5 degrees every 0.1 seconds is a full turn in 14.4 seconds.
    light->runAction(repeatForever(rotateBy(0.1f, 2.5f)));
}

bool PrizeShowcase::init(Node* prize, std::function<void()> onClaim) {
    // The prize lies beside the veil and not on it, or it would be as translucent as the veil.
    orrin::make<LayerColor>(this, Color4B(kBlack, 224));
    Align(orrin::make<ParticleSystem>(this, "particle/done_flower.plist"))
        .center({0, orrin::getScreenHeight() / 2 + 30});

    _prize = prize;
    addChild(prize);
    Align(prize).center(kPrizeOffset);
    prize->setScale(0);
    prize->runAction(scaleTo(0.3f, 1));

    if (auto* burst = orrin::make<ParticleSystem>(this, "particle/lucky_draw_gift.plist")) {
        burst->setAutoRemoveOnFinish(true);
        Align(burst).center(kPrizeOffset);
    }
    _stars = orrin::make<ParticleSystem>(this, "particle/gift_star.plist");
    Align(_stars).center(kPrizeOffset);

    _claimButton = orrin::make<ClaimButton>(this);
    _claimButton->setName(kButtonName);
    _claimButton->setStyle(ClaimButton::kGreen);
    _claimButton->setText(orrin::L_STR("CLAIM"));
    _claimButton->setCallBack([this, onClaim = std::move(onClaim)] {
        orrin::make<orrin::ShallowTouches>(this);
        _claimButton->setEnabled(false);
        // The button's own fade-in runs until 0.8 seconds after the start, and would work against
        // the fade-out after an early click.
        _claimButton->stopAllActions();
        _claimButton->runAction(fadeOut(0.3f));
        onClaim();
    });
    Align(_claimButton).center({0, -290});
    _claimButton->setOpacity(0);
    _claimButton->runAction(sequence(delay(0.5f), fadeIn(0.3f)));
    return true;
}

void PrizeShowcase::takePrize(float wait) {
    _prize->runAction(sequence(delay(wait), scaleBy(0.2f, 1.5f), scaleTo(0.25f, 0)));
    // The stars are held weakly, so a second call finds them gone and skips them.
    if (_stars) _stars->runAction(sequence(delay(0.15f), removeSelf()));
}

void PrizeShowcase::payCoins(int amount, const std::string& way) {
    takePrize(0);
    // The coins take off after 0.2 seconds, just as the prize reaches its largest size. The action
    // runs on this node, so the showcase has to stay at least that long.
    runAction(sequence(delay(0.2f), call([amount, way] { CoinAnimation::show(amount, {0, 100}, way); })));
}

void PrizeShowcase::leave(float wait, std::function<void()> done) {
    orrin::enableCascadeOpacityRecursively(this);
    // `done` is called before the node removes itself, `wait` plus 0.3 seconds from now.
    runAction(sequence(delay(wait), fadeOut(0.3f), call(std::move(done)), removeSelf()));
}
