/*
 * Builds a prize from a sprite with two children, the turning light behind and an optional amount
 * label. Changing the picture resets the label, so an amount has to be shown after the picture it
 * belongs to.
 */
#include "game/events/Prize.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "game/player/UncachedSprite.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr float kOpenLightScale = 2;

}  // namespace

bool Prize::init(const std::string& picture, const std::string& light, float lightScale) {
    _light = makeUncachedSprite(nullptr, light);
    // An empty sprite stands in for a missing picture, so the code below and getLight have a node
    // to work with.
    if (!_light) _light = Sprite::create();
    _light->setScale(lightScale);
    // 30 degrees every 0.2 seconds make a full turn in 2.4 seconds.
    _light->runAction(repeatForever(rotateBy(0.2f, 30)));
    addChild(_light, -1);
    setCascadeOpacityEnabled(true);
    setPicture(picture);
    return true;
}

void Prize::setPicture(const std::string& picture) {
    setSpriteFrame(picture);
    // The new picture may differ in size, which moves the middle that the light sits on.
    Align(_light).center();
    removeChild(std::exchange(_amount, nullptr));
}

void Prize::showAmount(int coins) {
    removeChild(_amount);
    _amount = orrin::makeBoldLabel(this, format("x%d", coins), 68);
    _amount->enableOutline(kBlack, 6);
    Align(_amount).centerX().bottomMargin(-30);
}

float Prize::getScaleToMatch(const Node* other) const {
    // A prize 300 wide beside a node drawn 150 wide gives 0.5.
    return other && getContentSize().width > 0 ? orrin::getScaledSize(other).width / getContentSize().width : 0;
}

ActionInterval* Prize::makeUnwrapping(int coins) {
    // The turns add up to zero and last 0.4 seconds, as long as the shrinking they run beside, so
    // the box ends upright.
    Action* rattle = sequence(rotateBy(0.05f, -15), rotateBy(0.1f, 30), rotateBy(0.1f, -30), rotateBy(0.1f, 30),
                              rotateBy(0.05f, -15));
    // Runs while the prize is faded out, which hides the swap.
    const auto open = [this, coins] {
        setPicture("voui/coin/4.png");
        showAmount(coins);
        _light->setScale(kOpenLightScale);
    };
    return sequence(spawn(scaleTo(0.4f, 0.5f), rattle), fadeOut(0.02f), call(open), fadeIn(0.02f), scaleTo(0.2f, 1.2f),
                    scaleTo(0.1f, 1));
}
