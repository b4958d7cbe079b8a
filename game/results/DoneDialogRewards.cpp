// What the result dialog gives: a bonus level's coins, and the chain of gift and lucky draw after a classic level.
#include <charconv>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/feedback/RateUsDialog.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/TextUtils.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/io/Json.h"
#include "game/dialogs/FeedbackHelper.h"
#include "game/level/objects/Effects.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAmounts.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/DialogLuckyDraw.h"
#include "game/results/DoneDialog.h"
#include "game/results/GiftSlider.h"
#include "game/results/ProgressCard.h"
#include "game/results/ResultStyle.h"
#include "game/results/SkinPicture.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using namespace results;
using orrin::Align;
using orrin::getCenter;

/// The terms of a coin gift that is taken through the slider, and its names for analytics.
struct CoinGift {
    // Looked up by readGiftCoins, which also hands the key to the check that decides whether the
    // sum counts.
    const char* baseCoinsKey;  ///< In the remote configuration.
    // The ad placement that the slider shows, and the only one whose results it heeds.
    int placement;
    GiftSlider::kSliderType slider;
    // Logged when the coins come with a video, together with the multiplier under "times".
    const char* videoEvent;
    // Passed to CoinAnimation as the source of the coins. The plain pair below serves the sum that
    // is taken without a video.
    const char* videoWay;
    const char* plainEvent;
    const char* plainWay;
};

namespace {

constexpr CoinGift kBonusGift{.baseCoinsKey = "Bonus_reward_coin",
                              .placement = AdPlacement::kBonusReward,
                              .slider = GiftSlider::kSliderType::k24810,
                              .videoEvent = "Bonus_reward_click",
                              .videoWay = "bonusRv",
                              .plainEvent = "Bonus_reward_loseit",
                              .plainWay = "bonus"};
constexpr CoinGift kGroupGift{.baseCoinsKey = "Done_reward_coin",
                              .placement = AdPlacement::kDoneReward,
                              .slider = GiftSlider::kSliderType::k2345,
                              .videoEvent = "Done_reward_click",
                              .videoWay = "classicRv",
                              .plainEvent = "Done_reward_claim",
                              .plainWay = "classic"};

// Set by makeSkinReward and looked up again by showThemeApplyButtons, which holds no pointer to
// the picture.
constexpr const char* kSkinRewardName = "theme_reward";
/// A skin that comes while the game is still being taught can only be applied.
constexpr int kFirstLevelWithLater = 4;

Node* makeCoinHeap() {
    Sprite* coins = Sprite::create();
    coins->setSpriteFrame("voui/coin/4.png");
    coins->setName("coin_reward");
    burst(coins, "particle/gift_star.plist", getCenter(coins));
    return coins;
}

Node* makeSkinReward(const LevelMessage& progress) {
    Node* skin = makeSkinPrize(progress.skinKind, progress.skinId);
    skin->setName(kSkinRewardName);
    burst(skin, "particle/diary_gift_star_2.plist", getCenter(skin));
    return skin;
}

// The ring grows for half a second while it brightens during the first quarter and fades during
// the second, so it has vanished just as it reaches full size and is removed.
void sendRing(Node* coins) {
    Sprite* ring = orrin::makeSprite(coins, "res/bonus/bonus_coin_circle.png");
    if (!ring) return;
    Align(ring).center();
    ring->setScale(0);
    ring->setOpacity(0);
    ring->runAction(sequence(spawn(scaleTo(0.5f, 1.1f), sequence(fadeIn(0.25f), fadeOut(0.25f))), removeSelf()));
}

/// Whether a list such as "5, 10" holds the number. Pieces that are no number are passed over.
bool listsNumber(const std::string& list, int number) {
    // Each piece is taken by value because trimming edits it. "5, 10" splits into "5" and " 10",
    // and from_chars does not skip leading blanks, so the second would be refused untrimmed.
    return std::ranges::any_of(orrin::split(list, ','), [number](std::string piece) {
        piece.erase(0, piece.find_first_not_of(' '));
        // For a blank piece the search finds nothing and returns npos; adding 1 wraps to 0, and
        // the erase is harmless on the string that is already empty.
        piece.erase(piece.find_last_not_of(' ') + 1);
        int listed = 0;
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, listed);
        // Parsing must use up the whole piece: "10a" reads as 10 but stops before the end, so it
        // does not count. An empty piece fails with an error.
        return error == std::errc() && stop == end && listed == number;
    });
}

}  // namespace

// A classic level gives coins only when it completes its group, a bonus level whenever it is won
// through to this dialog's gift. Zero means that there is no coin gift, which is also how
// showBonusGift and checkGift read zero coins.
int DoneDialog::readGiftCoins() const {
    if (!_isBonus && !isGroupComplete()) return 0;
    const CoinGift& gift = _isBonus ? kBonusGift : kGroupGift;
    const int base = velko::getIntConfig(gift.baseCoinsKey);
    return coins::isReward(base, gift.baseCoinsKey) ? base : 0;
}

void DoneDialog::showBonusGift() {
    // Without coins there is no slider whose callback could close the dialog, so a tap has to do
    // it.
    if (_dialogState.coins == 0) return showTapToContinue();
    Stats::onEvent("Bonus_reward_show");
    Node* coins = makeCoinHeap();
    addChild(coins, 3);
    Align(coins).center({0, 186});
    sendRing(coins);
    // Comes before the heap is made transparent: without cascading, its children would stay
    // visible while it waits at opacity 0.
    orrin::enableCascadeOpacityRecursively(coins);
    coins->setScale(0);
    coins->setOpacity(0);
    // The steps end at 0.132, 0.330, 0.430, 0.595 and 0.661 seconds. The two effects scheduled
    // below are timed against them, so a change here has to be carried over.
    coins->runAction(sequence(delay(0.132f), spawn(fadeIn(0.1f), scaleTo(0.198f, 1.7f)), delay(0.1f),
                              scaleTo(0.165f, 0.8f), scaleTo(0.066f, 1)));

    // The coins lie over everything, but their rays must not.
    Node* halo = orrin::make<Node>(_content);
    halo->setLocalZOrder(-2);
    // The halo has a different parent and drawing order from the coins, so it is placed by hand.
    // Subtracting its own centre brings that centre, not its origin, onto the coins.
    halo->setPosition(coins->getPosition() - getCenter(halo));
    addHalo(halo);
    halo->setCascadeOpacityEnabled(true);

    // 0.595 is the moment when the heap has shrunk to 0.8 and starts its last bounce: 0.132 +
    // 0.198 + 0.1 + 0.165.
    after(0.595f, [coins] { flash(coins, "spine/bonus_coin_light.json", getCenter(coins)); });
    // The slider starts to appear while the heap is still shrinking. A bonus level has no further
    // steps, so payment leads straight to leaving.
    after(0.5f, [this, coins] { offerCoins(kBonusGift, coins, [this](GiftSlider&) { leave(false); }); });
}

// Shared by the bonus and the group gift. The slider only reports the sum; this method logs it,
// starts the coin animation and calls `paid` once the payout has had its time, so that the caller
// decides what follows.
void DoneDialog::offerCoins(const CoinGift& gift, Node* coins, std::function<void(GiftSlider&)> paid) {
    const int base = _dialogState.coins;
    auto* slider = orrin::make<GiftSlider>(_content, base, gift.placement, gift.slider);
    if (!slider) return leave(false, [&] { CoinAnimation::show(base, kCoinsFrom, gift.plainWay); });

    slider->setLocalZOrder(2);
    // The copying capture matters: the callback runs long after this method has returned, and
    // `gift` and `paid` are parameters.
    slider->setCollectRewardCallback([=, this](int amount, bool withAd) {
        if (withAd) {
            // Recovers the multiplier from the sum: 100 coins on a base of 20 give 5. The test for
            // zero keeps the division defined.
            Stats::onEvent(gift.videoEvent, {{"times", base == 0 ? 0 : amount / base}});
        } else {
            Stats::onEvent(gift.plainEvent);
        }
        coins->runAction(sequence(fadeOut(kFadeSeconds), hideSelf()));
        CoinAnimation::show(amount, kCoinsFrom, withAd ? gift.videoWay : gift.plainWay);
        after(kPayoutSeconds, [slider, paid] { paid(*slider); });
    });
}

// Each step receives a `next` that it has to call when it is finished or has nothing to do; a step
// that never calls it would keep the dialog from leaving. The gift comes first, then the lucky
// draw.
void DoneDialog::showDialogs() {
    runSteps(this, this, {&DoneDialog::checkGift, &DoneDialog::checkLuckyDraw}, [this] { leave(false); });
    // A gift asks for the rating itself, once it has been revealed.
    if (!_dialogState.gift) checkRateUsDialog();
}

void DoneDialog::checkGift(const NextStep& next) {
    // Nothing to give: the chain moves on at once, and the cards and labels stay as they are.
    if (!_dialogState.gift) return next();
    // When both are due, the coins are given. The skin is the player's all the same, having reached its level.
    const bool coinGift = _dialogState.coins > 0;
    // One card belongs to the gift and is opened; the other fades together with the labels and the
    // trophy to make room.
    ProgressCard* giftCard = coinGift ? _coinCard : _skinCard;
    Node* otherCard = coinGift ? _skinCard : _coinCard;
    for (Node* node : {otherCard, find("label_level_text"), find("label_complete"), find("trophy")}) {
        fadeOutTree(node, 0.14f);
    }

    // How far the card rises. Without a card the gift appears above the centre by 50 plus this
    // lift: 200 for coins, 130 for a skin.
    const float lift = coinGift ? 150 : 80;
    if (!giftCard) return revealGift(getCenter(nullptr) + Vec2(0, 50 + lift), next);
    // The position is read inside the callback, after the card has opened, because lifting changes
    // it.
    giftCard->flipOpen(lift, [this, giftCard, next] { revealGift(giftCard->getPosition(), next); });
}

// Builds the reward transparent at the card's place, lets it pop up and only then offers the
// buttons. It recomputes the choice between coins and skin by the same test as checkGift, so the
// two have to agree.
void DoneDialog::revealGift(Vec2 cardPosition, const NextStep& next) {
    flash(_content, "spine/light_blue.json", cardPosition + Vec2(0, -110));

    const bool coinGift = _dialogState.coins > 0;
    Node* reward = coinGift ? makeCoinHeap() : makeSkinReward(_levelMessage);
    _content->addChild(reward);
    reward->setPosition(cardPosition + Vec2(0, coinGift ? -10 : -16));
    addHalo(reward);
    orrin::enableCascadeOpacityRecursively(reward);
    reward->setOpacity(0);

    // Called at the peak of the pop, 0.35 seconds in. Until then the reward keeps its default
    // order; the title is raised with it so that the reward does not cover it.
    const auto comeToFront = [this, reward] {
        reward->setLocalZOrder(1);
        if (Node* title = find("node_title")) title->setLocalZOrder(1);
    };
    const auto offer = [this, reward, next, coinGift] {
        if (coinGift) {
            Stats::onEvent("Done_reward_show");
            offerCoins(kGroupGift, reward, [this, next](GiftSlider& slider) {
                // With a lucky draw to come the dialog stays open, so the slider has to clear
                // itself away. Otherwise the next step is leaving, and the slider goes with the
                // dialog.
                if (_dialogState.luckyDraw) slider.runExitAnimation();
                next();
            });
        } else {
            showThemeApplyButtons(next);
        }
        checkRateUsDialog();
    };
    // The offer is made after 0.75 seconds: 0.2 + 0.15 + 0.1 + 0.3. The two parts of the spawn run
    // together, so only the longer one counts.
    reward->runAction(sequence(delay(0.2f), spawn(scaleTo(0.15f, 1.5f), fadeIn(0.1f)), call(comeToFront),
                               scaleTo(0.1f, 1), delay(0.3f), call(offer)));
}

void DoneDialog::showThemeApplyButtons(const NextStep& next) {
    // Both buttons end here, so either answer removes the picture and the buttons, logs its event
    // and continues the chain. `next` is captured by value because the tap comes after this method
    // has returned.
    const auto answer = [this, next](const char* event) {
        fadeOutAndRemove(find(kSkinRewardName));
        hideButtons();
        Stats::onEvent(event, {{"content", _levelMessage.skinId}});
        next();
    };

    ClaimButton* apply = makeMainButton(_content, "APPLY", 420, -196);
    apply->setName(kMainButton);
    apply->setLocalZOrder(2);
    apply->setCallBack([this, answer] {
        // Only this button calls giveSkin; LATER logs its event and moves on.
        giveSkin(_levelMessage.skinKind, _levelMessage.skinId);
        answer("Theme_reward_apply");
    });
    appear(apply, startBeating());

    // At level 3 APPLY is the only way on; from level 4 the second link follows after a pause, so
    // that APPLY is seen first.
    if (_level >= kFirstLevelWithLater) {
        orrin::FlatButton* later = makeSecondLink("LATER");
        later->setCallBack([answer] { answer("Theme_reward_no"); });
        appearAfter(later, kSecondThoughtSeconds);
    }
    SkinManager::getSkinType(_levelMessage.skinKind)->resetViewSkinCount();
}

void DoneDialog::checkLuckyDraw(const NextStep& next) {
    // The wheel is null both when no draw is due and when the dialog could not be shown. Either
    // way the chain continues, as no callback would ever come.
    auto* wheel = _dialogState.luckyDraw ? orrin::show<DialogLuckyDraw>() : nullptr;
    if (!wheel) return next();
    wheel->setCallback([next](int) { next(); });
}

bool DoneDialog::rateUsReady() {
    // The setting is tested first, so a player who has rated is not asked again, whatever the list
    // says. With "5, 10" the others are asked when their classic index is 5 or 10.
    return !Settings::getBool(Settings::kRateUsClicked, false) &&
           listsNumber(velko::getStringConfig("rate_interval"), UserData::shared()->getClassicIndex());
}

void DoneDialog::checkRateUsDialog() {
    if (!rateUsReady()) return;
    const orrin::RateUsDialogOption look{.bgOpacity = 154,
                                         .starSelectedImage = "rateus/img_star.png",
                                         .starUnselectedImage = "rateus/img_star_gray.png",
                                         .greetLayout = "layout/rate_us_dialog.xml",
                                         .commentLayout = "layout/rate_us_dialog_feedback.xml",
                                         .thankLayout = "layout/rate_us_dialog_thanks.xml"};
    if (auto* dialog = orrin::show<orrin::RateUsDialog>(FeedbackHelper::shared(), look, 0.4f)) {
        dialog->setCallback([](int result) {
            // Only a rating is remembered. Any other result leaves the setting alone, and the
            // question returns at the next listed index.
            if (result == orrin::RateUsDialog::kRated) Settings::set(Settings::kRateUsClicked, true);
        });
    }
}
