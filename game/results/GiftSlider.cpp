/*
 * Runs the multiplier game from the pointer's sweep to a single report of the coins won. Events in
 * the skeleton's animation set the current multiplier, which the claim button displays. Asking for
 * a video freezes the pointer, and the ad's result then either collects the multiplied sum or sets
 * everything moving again. The plain button collects the base sum without an ad. Both ways meet in
 * collectCoins, which lets only the first one through to the callback.
 */
#include "game/results/GiftSlider.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Saturated.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/ClaimButton.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using namespace results;
using orrin::Align;

namespace {

constexpr auto kTicking = Sounds::EffectType::kPointer;
constexpr const char* kCoinIcon = "common/img_coins_1";
constexpr int kLowestMultiplier = 2;

/// The skeleton announces each zone as the pointer enters it.
constexpr std::pair<std::string_view, int> kZones[] = {{"times2", 2}, {"times3", 3}, {"times4", 4},
                                                       {"times5", 5}, {"times8", 8}, {"times10", 10}};

void restartTicking() {
    Sounds::stopEffect(kTicking);
    Sounds::playEffect(kTicking);
}

Action* pulseForever() {
    const auto pulse = [](float peak) {
        return sequence(scaleTo(0.16f, peak), scaleTo(0.16f, 0.98f), scaleTo(0.08f, 1));
    };
    return repeatForever(sequence(pulse(1.2f), pulse(1.18f), delay(1.5f)));
}

}  // namespace

// Fails without the skeleton, since the multiplier comes from its events; the other methods rely
// on `_pointer` being set. The buttons are not made here but after the slider has entered the
// scene.
bool GiftSlider::init(int baseCoins, int placement, kSliderType kind) {
    _baseCoins = baseCoins;
    _placement = placement;
    _pointer = orrin::make<orrin::SpineAnimation>(this, "spine/2345.json");
    if (!_pointer) return false;

    _pointer->getSkeleton()->setEventListener([this](int, const SkeletonEvent& event) { onZoneEntered(event.name); });
    // The animation loops, so this runs at the end of every sweep and keeps the sound in step with
    // the pointer.
    _pointer->setOnCompleteCallback([](const std::string&) { restartTicking(); });
    _pointer->setAnimation(1, kind == kSliderType::k24810 ? "24810" : "2345", true);
    Sounds::playEffect(kTicking);
    Align(_pointer).center({0, -25});
    appear(_pointer);
    return true;
}

void GiftSlider::onEnter() {
    ListensToAds::onEnter();
    // A slider that enters the scene again keeps the buttons it has.
    if (!_claimButton) runEnterAnimation();
}

void GiftSlider::onExit() {
    ListensToAds::onExit();
    Sounds::stopEffect(kTicking);
    _pointer->forceReleaseTexture();
}

void GiftSlider::runEnterAnimation() {
    appear(this, call([this] { createButtons(); }));
}

void GiftSlider::runExitAnimation() {
    _pointer->runAction(fadeOut(kFadeSeconds));
    // The slider waits for the pointer to fade before it removes itself.
    runAction(sequence(delay(kFadeSeconds), removeSelf()));
}

void GiftSlider::createButtons() {
    makeClaimButton();
    makePlainButton();
}

void GiftSlider::makeClaimButton() {
    _claimButton = orrin::make<ClaimButton>(this);
    _claimButton->setName("btn_multiply");
    _claimButton->setStyle(ClaimButton::kGreen);
    _claimButton->configure([this] {
        _claimButton->setIcon(kCoinIcon);
        _claimButton->setIconScale(0.36f);
        _claimButton->setIconOffset({-8, -10});
        _claimButton->setLabelOffset({8, -10});
    });
    _claimButton->label2 = orrin::makeBoldLabel(_claimButton->createChildNode(), "", 30, _claimButton->getTextColor());
    Align(_claimButton->label2).center({4, 42});
    addVideoTag(*_claimButton);
    // The pointer has been moving since init, so the label must start from the multiplier reached
    // by now.
    showOffer();

    _claimButton->setCallBack([this] { watchVideo(); });
    Align(_claimButton).center({0, -200});
    appear(_claimButton, call([this] { _claimButton->runAction(pulseForever()); }));
}

void GiftSlider::makePlainButton() {
    _plainButton = orrin::make<orrin::FlatButton>(this, kCoinIcon);
    _plainButton->setName("btn_plain");
    styleAsLink(*_plainButton, format("+%d", _baseCoins), 45);
    _plainButton->configure([this] {
        _plainButton->setContentSize({150, 80});
        _plainButton->setIconScale(0.32f);
        _plainButton->setIconOffset({-5, 0});
        _plainButton->setLabelOffset({5, 0});
    });
    addUnderline(*_plainButton, 130, -28);

    _plainButton->setCallBack([this] {
        // Collecting also stops the pointer and the sound; only the fading is peculiar to this
        // button, as the video's winning zone stays in view.
        collectCoins(_baseCoins, false);
        _pointer->runAction(fadeOut(kFadeSeconds));
    });
    Align(_plainButton).center({0, -346});
    appearAfter(_plainButton, kSecondThoughtSeconds);
}

void GiftSlider::onZoneEntered(const std::string& event) {
    // A name that is not in the table counts as the lowest multiplier, not as the previous one.
    _multiplier = kLowestMultiplier;
    for (const auto& [name, multiplier] : kZones) {
        if (event == name) _multiplier = multiplier;
    }
    // Zones are announced before the buttons exist. The multiplier is kept all the same, for
    // makeClaimButton to show.
    if (_claimButton) showOffer();
}

void GiftSlider::showOffer() {
    // The same product that onRewardReceived collects: 20 coins in zone "times5" read "+100" and
    // "CLAIM x 5".
    _claimButton->setText(format("+%d", orrin::multiplied(_baseCoins, _multiplier)));
    _claimButton->label2->setString(orrin::L_FMT("CLAIM x %d", _multiplier));
}

void GiftSlider::watchVideo() {
    enableButtons(false);
    // At time scale 0 the skeleton enters no more zones, so the multiplier stays what it was at
    // the tap until the ad has ended.
    _pointer->getSkeleton()->setTimeScale(0);
    Sounds::pauseEffect(kTicking);
    AdManager::shared()->show(_placement);
}

void GiftSlider::onRewardReceived(int placementId) {
    // Results arrive for other placements too, and these must not pay.
    if (placementId == _placement) collectCoins(orrin::multiplied(_baseCoins, _multiplier), true);
}

void GiftSlider::onRewardFailed(int placementId) {
    // After the coins have been collected, a failure must not revive the pointer and the buttons.
    if (placementId != _placement || _collected) return;
    _pointer->getSkeleton()->setTimeScale(1);
    Sounds::resumeEffect(kTicking);
    enableButtons(true);
}

void GiftSlider::collectCoins(int amount, bool withAd) {
    // Sets the flag and reads its old value in one step, so a second tap or ad result ends here.
    if (std::exchange(_collected, true)) return;
    hideButtons();
    _pointer->getSkeleton()->setTimeScale(0);
    Sounds::stopEffect(kTicking);
    if (_collectRewardCallback) _collectRewardCallback(amount, withAd);
}

void GiftSlider::hideButtons() {
    retire(_claimButton);
    retire(_plainButton);
}

void GiftSlider::enableButtons(bool enabled) {
    // createButtons makes both buttons in one go, so testing one is enough.
    if (!_claimButton) return;
    _claimButton->setEnabled(enabled);
    _plainButton->setEnabled(enabled);
}
