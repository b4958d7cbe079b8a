/*
 * Celebrates in two acts. The title, flags, flowers and fireworks come first; 0.6 + 1.2 = 1.8
 * seconds after showEnterAnimation, showCoinClaim takes over. There a reward of at least one coin
 * replaces the title and waits for a press, while a smaller one lets the dialog close by itself
 * with the same answer, 0.
 */
#include "game/city/dialogs/DialogCityDone.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"
#include "game/results/WinFlags.h"

using namespace engine;
using orrin::Align;

void DialogCityDone::makeContent() {
    setColor(kWhite);
    // Only noted here; showEnterAnimation fades the background up to it.
    _bgOpacity = 240;
    makeStage();
    makeWinFlags();
    Label* title = orrin::makeBoldLabel(_content, orrin::L_STR("BUILDING_DESC1"), 89, kBlack);
    title->setHorizontalAlignment(TextHAlignment::kCenter);
    Align(title).center({0, 120});
    _title = title;
    Stats::onEvent("Dialog_city_done_show");
}

void DialogCityDone::makeWinFlags() {
    orrin::make<WinFlags>(_content);
}

void DialogCityDone::showEnterAnimation(float wait) {
    setOpacity(0);
    runAction(sequence(delay(wait), fadeTo(kFadeSeconds, _bgOpacity)));
    // The fireworks start at 0.6 seconds, just as the title's fade-in ends.
    runAction(sequence(delay(0.6f), call(showFireworks), delay(1.2f), call([this] { showCoinClaim(); })));
    results::scatterFlowers(this);

    _title->setOpacity(0);
    _title->setScale(2);
    // The title shrinks from double size past its goal to 0.7 and settles at 1 after half a
    // second, slightly before it is fully opaque.
    _title->runAction(spawn(fadeIn(0.6f), sequence(scaleTo(0.3f, 0.7f), scaleTo(0.2f, 1))));

    auto* crowd = orrin::make<orrin::SpineAnimation>(_content, "spine/city_done_emoji.json");
    Align(crowd).center({0, -900});
    playOnceAndRemove(crowd, 0, "city_done");
    // The coin display stays beneath the dialog until the press of the claim button lifts it.
    CoinHud::findAndSetLocalZOrder(CoinHud::kBelowDialogsZ);
    Sounds::playEffect(Sounds::EffectType::kCityUnlock);
}

void DialogCityDone::showCoinClaim() {
    // A city whose data pay nothing is celebrated all the same.
    if (_coins < 1) {
        runAction(sequence(delay(1), call([this] { answer(0); })));
        return;
    }

    Sounds::playEffect(Sounds::EffectType::kBossDoneCoinShow);
    _title->runAction(fadeOut(kFadeSeconds));

    auto* coins = orrin::make<Sprite>(_content);
    coins->setSpriteFrame("voui/coin/4.png");
    coins->setCascadeOpacityEnabled(true);
    coins->setScale(0);
    Align(coins).center({0, 195});
    const Vec2 middle = coins->getContentSize().center();
    orrin::makeBoldLabel(coins, format("+%d", _coins), 86, kBlack)->setPosition(middle.x, -60);
    // The coins stay at scale 0 for 0.232 seconds, reach 1.5 at 0.43, hold until 0.53 and drop to
    // 0.7 at 0.695. The flash goes off at that low point, and they come to rest at 0.95.
    coins->runAction(sequence(delay(0.232f), scaleTo(0.198f, 1.5f), delay(0.1f), scaleTo(0.165f, 0.7f),
                              call([coins, middle] { results::flash(coins, "spine/bonus_coin_light.json", middle); }),
                              scaleTo(0.066f, 0.95f)));

    ClaimButton* button = makeClaimButton(-222, [] {
        Stats::onEvent("Dialog_city_done_claim");
        // This runs before the coins fly, so the display is already on top when they set off.
        CoinHud::findAndSetLocalZOrder(CoinHud::kAboveDialogsZ);
    });
    results::appearAfter(button, 0.5f);
    // Builds on the same half second that appearAfter gets above, so the two delays have to change
    // together.
    button->runAction(sequence(delay(0.5f + 2 * kFadeSeconds), results::startBeating()));
}

void DialogCityDone::onExit() {
    DialogBase::onExit();
    results::releaseTextures({"spine/bonus_coin_light.png", "spine/city_done_emoji.png"});
}
