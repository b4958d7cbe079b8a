/*
 * Offers 100 coins for watching an ad and passes control on to the next step of the chain, whether
 * the player accepts or declines. A tap on the claim button locks both buttons and asks for the
 * ad, whose outcome arrives in onRewardReceived() or onRewardFailed(): the first pays, the second
 * unlocks the buttons for another try. `_answered` lets only one of paying and declining happen,
 * and both end in answer().
 */
#include "game/results/DialogFirstWin.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/player/Settings.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using namespace results;
using orrin::Align;

namespace {

constexpr int kCoins = 100;
enum Result { kPaid, kDeclined };

}  // namespace

// `next` runs at once when no offer is due or the dialog cannot open, and otherwise from the
// dialog's callback, so the chain goes on in each case.
void DialogFirstWin::showIfAny(std::function<void()> next) {
    if (!Settings::getBool(Settings::kShowFirstWinOfDay, false)) return next();
    // Cleared before the dialog opens, so an app killed while it is up does not make the same
    // offer again.
    Settings::set(Settings::kShowFirstWinOfDay, false);
    auto* dialog = orrin::show<DialogFirstWin>();
    if (!dialog) return next();
    // `next` is moved only here, because the early return above still has to call it.
    dialog->setCallback([next = std::move(next)](int) { next(); });
}

void DialogFirstWin::makeContent() {
    _bgOpacity = kVeilOpacity;
    _content = orrin::makeNodeWithXml(nullptr, "layout/dialog_first_win.xml");
    showAmount();
    _claimButton = orrin::onClick(_content, "btn_claim", [this] {
        // While the ad is on its way, a second tap must neither ask for another nor decline the
        // offer.
        enableButtons(false);
        AdManager::shared()->show(AdPlacement::kFirstWin);
    });
    _noButton = orrin::onClick(_content, "btn_no", [this] { decline(); });
    appearAfter(_noButton, kSecondThoughtSeconds);
    CoinHud::ensureHud(this);
    Stats::onEvent("First_win_reward_show");
}

/// The amount hangs on the coin's right, and the coin makes way so that the two are centred together.
void DialogFirstWin::showAmount() {
    Node* coin = orrin::findChildById(_content, "sprite_coin");
    auto* amount = orrin::findChildById<Label>(coin, "label_coins");
    if (!amount) return;
    amount->setString(format("x%d", kCoins));
    // The text is set first because its width counts below. A coin 60 wide gives an offset of 38
    // here, and an amount 40 wide then shifts the coin by -24.
    Align(amount).center({orrin::getScaledSize(coin).width / 2 + 8, 0});
    Align(coin).centerX(-orrin::getScaledSize(amount).width / 2 - 4);
}

void DialogFirstWin::showEnterAnimation(float wait) {
    drawVeil(*this, wait);
    _content->setOpacity(0);
    _content->runAction(sequence(delay(wait), fadeIn(kFadeSeconds), call([this] {
                                     Sounds::playEffect(Sounds::EffectType::kFirstWin);
                                     // The beating starts only once the content has faded in.
                                     if (_claimButton) _claimButton->runAction(startBeating());
                                 })));
}

void DialogFirstWin::showExitAnimation() {
    stopAllActions();
    fadeOutAndRemove(this);
}

void DialogFirstWin::onRewardReceived(int placementId) {
    // Results for other placements are ignored, so an ad shown elsewhere does not pay here.
    if (placementId == AdPlacement::kFirstWin) collectCoins(kCoins);
}

void DialogFirstWin::onRewardFailed(int placementId) {
    // After an answer the buttons are on their way out, and a late failure must not wake them.
    if (placementId == AdPlacement::kFirstWin && !_answered) enableButtons(true);
}

void DialogFirstWin::collectCoins(int amount) {
    // std::exchange() sets the flag and hands back its old value, so a reward reported twice is
    // paid once.
    if (std::exchange(_answered, true)) return;
    hideButtons();
    CoinAnimation::show(amount, kCoinsFrom, "firstwin");
    // The answer waits for the payout time, so that the dialog does not move on while the coins
    // are still flying.
    runAction(sequence(delay(kPayoutSeconds), call([this] { answer(kPaid); })));
}

void DialogFirstWin::decline() {
    if (std::exchange(_answered, true)) return;
    Stats::onEvent("First_win_loseit");
    answer(kDeclined);
}

void DialogFirstWin::hideButtons() {
    shield(*this);
    retire(_claimButton);
    retire(_noButton);
    // Ends an entrance that is still running; its last step would play the sound and set the claim
    // button beating during the fade-out.
    _content->stopAllActions();
    fadeOutTree(_content);
}

void DialogFirstWin::enableButtons(bool enabled) {
    for (orrin::FlatButton* button : {_claimButton, _noButton}) {
        if (button) button->setEnabled(enabled);
    }
}

void DialogFirstWin::onExit() {
    ListensToAds::onExit();
    releaseTextures({"res/firstwin/img_gift_box.png", "res/firstwin/img_light.png", "res/firstwin/img_ribbon.png"});
}
