/*
 * Plays a fixed chain of steps: makeContent sets up the closed box, showEnterAnimation fades it in
 * and opens it, and giftOpen brings out the coins, the title and the claim button. There is no
 * button to press before the box has opened.
 */
#include "game/city/dialogs/DialogBlockCleared.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/ClaimButton.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::Align;

void DialogBlockCleared::makeContent() {
    makeStage();
    _giftBox = orrin::make<orrin::SpineAnimation>(_content, "spine/gift_box.json");
    Align(_giftBox).center({-8, -65});
    showFireworks();
    results::scatterFlowers(this);
    Sounds::playEffect(Sounds::EffectType::kBang);
    Stats::onEvent("Dialog_block_cleared_show");
}

void DialogBlockCleared::showEnterAnimation(float wait) {
    setOpacity(0);
    // The dialog itself stops at 230 of 255, about 90 percent, while its content fades in fully.
    runAction(sequence(delay(wait), fadeTo(kFadeSeconds, 230)));
    // Children must follow the opacity of the content, or the box would stand there in full during
    // the wait.
    orrin::enableCascadeOpacityRecursively(_content);
    _content->setOpacity(0);
    // Counted from the end of the fade, the box starts to open at 0 seconds, its sound comes at
    // 0.14 and the gift at 0.14 + 0.63 = 0.77.
    _content->runAction(sequence(delay(wait), fadeIn(kFadeSeconds), call([this] { results::openGiftBox(_giftBox); }),
                                 delay(0.14f), call([] { Sounds::playEffect(Sounds::EffectType::kBoxOpen); }),
                                 delay(0.63f), call([this] { giftOpen(); })));
}

void DialogBlockCleared::giftOpen() {
    Sounds::playEffect(Sounds::EffectType::kGetItem);
    auto* coins = orrin::make<Sprite>(_content);
    coins->setSpriteFrame("luckydraw/icon_coin_1.png");
    // The amount is a child of the coins and has to fade with them.
    coins->setCascadeOpacityEnabled(true);
    Align(coins).center({0, 184});
    results::riseFromBox(coins);
    _coinIcon = coins;

    Label* amount = orrin::makeBoldLabel(coins, std::to_string(_coins), 55);
    amount->enableOutline(orrin::toColor4B("#87000000"), 3);
    Align(amount).center({0, -64});
    results::burst(coins, "particle/gift_star.plist", {40, 30});
    showTitle();
    // Comes after _coinIcon is set, because the press of the button fades that icon out.
    makeButtons();
}

void DialogBlockCleared::showTitle() {
    Sprite* ribbon = orrin::makeSprite(_content, "city/img_block_title.png");
    Align(ribbon).center({0, 428});
    Label* title = orrin::makeBoldLabel(ribbon, orrin::L_STR("BLOCK CLEARED!"), 43);
    // Translations differ in length, so a long title is made smaller to stay on the ribbon.
    orrin::shrinkToWidth(title, 350);
    title->enableOutline(orrin::toColor4B("#FF8E3324"), 2);
    Align(title).center({0, 26});
    results::appear(ribbon);
}

void DialogBlockCleared::makeButtons() {
    ClaimButton* button = makeClaimButton(-292, [this] {
        Stats::onEvent("Dialog_block_cleared_claim");
        fadeOutTree(_coinIcon);
    });
    results::appear(button, results::startBeating());
}

void DialogBlockCleared::onExit() {
    DialogBase::onExit();
    results::releaseTextures({"spine/gift_box.png"});
}
