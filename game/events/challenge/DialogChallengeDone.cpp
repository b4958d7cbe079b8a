/*
 * Shows how a challenge ended and settles the coins with the player. What init stores decides the
 * picture, the entrance and the buttons, so it has to be set before the content is built. A win
 * ends in collectCoins, reached from the claim link or from the video's reward, and a loss ends in
 * buyRetry or in missing out. The opener learns the outcome as a Result, and after a payout it is
 * also the one to take the dialog away.
 */
#include "game/events/challenge/DialogChallengeDone.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Saturated.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/GameScene.h"
#include "game/player/UncachedSprite.h"
#include "game/player/UserData.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

using namespace engine;
using orrin::Align;
using Effect = Sounds::EffectType;

namespace {

constexpr int kVideoMultiple = 2;
constexpr float kButtonY = -151;
constexpr float kLinkY = -345;

// Runs as the last step of the winning entrance. The scene is looked up again because it may have
// gone since init checked for it.
void celebrate() {
    Sounds::playEffect(Effect::kDone);
    Sounds::playEffect(Effect::kLight);
    if (GameScene* scene = GameScene::getCurrent()) scene->showFireworks();
}

}  // namespace

DialogChallengeDone::DialogChallengeDone() : ListensToAds(204) {}

// The outcome is stored before DialogBase::init, so it is in place for whatever the base sets off.
// Without a running scene the && stops early and the base is not initialised at all.
bool DialogChallengeDone::init(bool failed, int amount, bool replay, float delay) {
    _failed = failed;
    _amount = amount;
    _replay = replay;
    return GameScene::getCurrent() && DialogBase::init(delay);
}

void DialogChallengeDone::makeContent() {
    const std::string ribbon = _failed ? "challenge/img_title_bg_c_2.png" : "challenge/img_title_bg_c.png";
    // Which ribbon is needed is known only after init, so it joins the list here and not in the
    // constructor.
    _largePictures.push_back(ribbon);
    _content = orrin::makeNodeWithXml(nullptr, "layout/challenge_done_dialog.xml",
                                      {{"titleBg", ribbon},
                                       {"title", _failed ? "SO CLOSE" : "COMPLETE"},
                                       {"titleOutlineColor", _failed ? "#FF5E5E5E" : "#FFA12D00"}});
    if (!_content) return;
    if (_failed) {
        Align(makeUncachedSprite(_content, "res/challenge/img_cry.png")).center({0, 95});
    } else {
        makeReward();
    }
    // If a coin counter is already on screen, the layout's own one goes, or two would show.
    if (CoinHud::findCurrent()) _content->removeChildByName(CoinHud::kName);
    Stats::onEvent(_failed ? "Challenge_failed_show" : "Challenge_finish_show");
}

void DialogChallengeDone::makeReward() {
    if (Sprite* light = makeUncachedSprite(_content, "res/challenge/img_light_c.png")) {
        Align(light).center({0, 130});
        light->setScale(1.15f);
        light->setLocalZOrder(-1);
        // 2.5 degrees every 0.1 s is 25 degrees a second, a full turn in 14.4 s.
        light->runAction(repeatForever(rotateBy(0.1f, 2.5f)));
    }

    Sprite* coin = orrin::make<Sprite>(_content);
    coin->setSpriteFrame("luckydraw/icon_coin_1.png");
    Align(coin).center({0, 136});
    Label* amount = orrin::makeBoldLabel(coin, std::to_string(_amount), 62);
    amount->enableOutline(Color3B::hex(0x565D62), 3);
    Align(amount).center({0, -96});
    _giftStar = orrin::make<ParticleSystem>(coin, "particle/gift_star.plist");
    Align(_giftStar).center();

    results::scatterFlowers(this);
}

void DialogChallengeDone::showEnterAnimation(float wait) {
    setOpacity(0);
    runAction(sequence(delay(wait), fadeTo(kFadeSeconds, _bgOpacity)));

    orrin::enableCascadeOpacityRecursively(_content);
    _content->setOpacity(0);
    // The buttons are made only once the wait is over, so they cannot be tapped before the dialog
    // begins to appear.
    Action* ready = sequence(delay(wait), call([this] { makeButtons(); }));
    if (_failed) {
        _content->runAction(sequence(ready, fadeIn(kFadeSeconds), call([] { Sounds::playEffect(Effect::kFail); })));
    } else {
        // The content grows from 0.3 to 1.2 and settles at 1, which takes 0.3 s. The celebration
        // waits for the longer of this and the fade.
        Action* pop = spawn(fadeIn(kFadeSeconds), sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)));
        _content->setScale(0.3f);
        _content->runAction(sequence(ready, pop, call(celebrate)));
    }
}

// A failed result leaves in the base's way. A first win disappears at once, while a replayed one
// waits 0.3 s and fades.
void DialogChallengeDone::showExitAnimation() {
    if (_failed) return DialogBase::showExitAnimation();
    if (!_replay) return removeFromParent();
    runAction(sequence(delay(0.3f), fadeOut(kFadeSeconds), removeSelf()));
}

void DialogChallengeDone::makeButtons() {
    if (_failed) {
        _choice.makeButton(_content, ClaimButton::kBlue, orrin::L_STR("Try again"), std::to_string(_amount), kButtonY)
            ->setCallBack([this] { buyRetry(); });
        _choice.makeLink(_content, orrin::L_STR("MISS OUT"), kLinkY, 0)->setCallBack([this] {
            Stats::onEvent("Challenge_failed_missout");
            answer(kMissOut);
        });
    } else {
        _choice.makeVideoButton(_content, _amount, kVideoMultiple, kButtonY)->setCallBack([this] {
            // Stays disabled while the video is up, so that the coins can't be claimed meanwhile;
            // onRewardFailed enables it again.
            _choice.setEnabled(false);
            AdManager::shared()->show(AdPlacement::kChallengeReward);
        });
        _choice.makeLink(_content, orrin::L_STR("CLAIM"), kLinkY, 0.5f)->setCallBack([this] {
            Stats::onEvent("Challenge_finish_claim");
            collectCoins(_amount);
        });
    }
}

void DialogChallengeDone::hideButtons() {
    results::shield(*this);
    _choice.hide();
}

void DialogChallengeDone::buyRetry() {
    Stats::onEvent("Challenge_failed_retry");
    // Both checks come before useCoin, so nothing is paid for a level that can't start. An unset
    // canRetry counts as consent. The event above also counts taps that are turned away here.
    if (isDismissed() || (canRetry && !canRetry())) return;
    if (!UserData::shared()->useCoin(_amount, "challenge")) return CoinHud::runCoinNotEnoughAnimation();
    answer(kRetryPaid);
}

// The link and the video both end here, and the exchange lets only the first call through, so the
// reward is paid once.
void DialogChallengeDone::collectCoins(int amount) {
    if (std::exchange(_collected, true)) return;
    hideButtons();
    _content->runAction(sequence(delay(0.3f), fadeOut(kFadeSeconds), call([this] {
                                     if (_giftStar) _giftStar->removeFromParent();
                                 })));
    // The source is told from the amount: with a reward of 50, the link pays 50 as "challenge" and
    // the video 100 as "challengeRv".
    CoinAnimation::show(amount, {0, 120}, amount == _amount ? "challenge" : "challengeRv");
    // The opener hears of it 0.9 s later, when the content has had its 0.3 s pause and its fade
    // has begun.
    runAction(sequence(delay(0.9f), call([this] { notifyCallback(kCollected); })));
}

// Rewards for other placements are ignored, and so is one that arrives at a failed result, where
// _amount is a price.
void DialogChallengeDone::onRewardReceived(int placementId) {
    if (placementId == AdPlacement::kChallengeReward && !_failed)
        collectCoins(orrin::multiplied(_amount, kVideoMultiple));
}

void DialogChallengeDone::onRewardFailed(int placementId) {
    if (placementId == AdPlacement::kChallengeReward) _choice.setEnabled(true);
}
