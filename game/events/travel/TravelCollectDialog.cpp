/*
 * Uncovers the granted piece, then either waits for the player, who may take another piece for a
 * video, or ends through a chain of timers and actions. A postcard that is still unfinished after
 * a video closes the dialog following a short pause; a finished one gets fireworks, a sweep of
 * light, the flight into the entry and the coins, in that order. `_ending` lets that chain start
 * only once. The count of missing pieces is read afresh at each stage, since a video can change it
 * while the dialog is open.
 */
#include "game/events/travel/TravelCollectDialog.h"

#include <array>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Shuffle.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "game/app/Sounds.h"
#include "game/events/Prize.h"
#include "game/events/travel/PieceOverlay.h"
#include "game/events/travel/PostcardParts.h"
#include "game/events/travel/TravelEntry.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/objects/Effects.h"
#include "game/player/UncachedSprite.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"
#include "game/services/AdManager.h"

using namespace engine;
using orrin::Align;
using orrin::shuffled;
using orrin::SpineAnimation;
using Effect = Sounds::EffectType;

namespace {

enum Result { kWithVideo = 0, kWithoutVideo = 1 };

constexpr float kOpenSeconds = 0.1f;
/// From the middle of the screen.
constexpr Vec2 kCoinOffset{0, 100};

/// Puts `node`, which may be null, in the middle of `parent`.
template <class T>
T* addCentred(Node* parent, T* node, int z) {
    parent->addChild(node, z);
    Align(node).center();
    return node;
}

}  // namespace

// Both values are stored before the other `init` runs, so that they are in place for whatever it
// builds. That one returns false for a null postcard.
bool TravelCollectDialog::init(EventAchievement* postcard, TravelEntry* entry, int coins) {
    _entry = entry;
    _coins = coins;
    return init(postcard);
}

void TravelCollectDialog::makeContent() {
    makeWhitePage("layout/travel/travel_collect_dialog.xml", 205);
    _anotherButton = orrin::findChildById<ClaimButton>(_content, "btn_another");
    _continueButton = orrin::onClick(_content, "btn_continue", [this] {
        answer(kWithoutVideo);
        Stats::onEvent("Travel_reward_claim");
    });
    if (!_anotherButton || !_continueButton) {
        // With `makePostcard` skipped, `_picture` stays null, and `showEnterAnimation` takes its
        // hidden way out instead of using a button that is not there.
        _content = nullptr;
        return;
    }
    // The piece just granted starts out covered, so that it can be uncovered in front of the
    // player. With 9 pieces of which 4 are collected, 5 are missing and 6 covers are asked for.
    makePostcard(true);

    _anotherButton->setVisible(false);
    // Both buttons are disabled before the video is asked for, so that neither can be pressed
    // meanwhile; `onRewardFailed` enables them again.
    _anotherButton->setCallBack([this] {
        enableButtons(false);
        AdManager::shared()->show(AdPlacement::kTravelCollect);
    });
    _continueButton->setVisible(false);
    Stats::onEvent("Travel_reward_show");
}

void TravelCollectDialog::showEnterAnimation(float wait) {
    if (!_picture) {
        setVisible(false);
        // In the next frame, when the opener has set its callback.
        runAction(call([this] { answer(kWithoutVideo); }));
        return;
    }
    fadeInWithContent(wait, kOpenSeconds);
    runBeatAnim(_anotherButton, wait + kOpenSeconds, 3, 2, orrin::kForever);
    scheduleOnce([this] { runCollectPiecesAnimation(); }, wait + kOpenSeconds, "collect");

    // A finished postcard keeps both buttons hidden, as the celebration needs no answer. Otherwise
    // the offer shows at once and the continue button only later.
    if (isComplete()) {
        CoinHud::ensureHud();
    } else {
        CoinHud::removeIfExsist();
        _anotherButton->setVisible(true);
        results::appearAfter(_continueButton, results::kSecondThoughtSeconds);
    }
}

void TravelCollectDialog::onExit() {
    ListensToAds::onExit();

    results::releaseTextures({"spine/circle_g.png", "spine/light_rainbow.png", "spine/star.png"});
    if (isComplete()) results::releaseRocketTextures();
}

// The video

void TravelCollectDialog::onRewardReceived(int placementId) {
    // Ignored for another placement, for a second report after the piece was granted, and when
    // there is no picture to uncover or no piece left to win.
    if (placementId != AdPlacement::kTravelCollect || _adPieceReceived || !_picture || isComplete()) return;

    // The chain may have moved, or the data have been cleared, while the video played.
    TravelEventManager* manager = TravelEventManager::shared();
    const bool isCurrent =
        manager->findAchievement(_postcard->eventIndex) == _postcard && manager->isInProgress(*_postcard);
    if (!isCurrent) return answer(kWithoutVideo);
    // The promise is worked out from the count before this piece, so it has to come before
    // `finishPiece`. The dialog takes it over only once the piece has been granted.
    std::optional<PromisedCoins> coins = promiseCoinsFor(_postcard, _coins);
    if (!manager->finishPiece(false)) return answer(kWithoutVideo);

    _adPieceReceived = true;
    if (coins) takePromise(std::move(*coins));
    hideButtons();
    // The first piece may not have had its turn yet. Its timer is dropped, so that the run below
    // uncovers both pieces together and no second run follows.
    unschedule("collect");
    runCollectPiecesAnimation();
}

void TravelCollectDialog::onRewardFailed(int placementId) {
    if (placementId == AdPlacement::kTravelCollect && !_adPieceReceived) enableButtons(true);
}

void TravelCollectDialog::enableButtons(bool enabled) {
    _anotherButton->setEnabled(enabled);
    _continueButton->setEnabled(enabled);
}

void TravelCollectDialog::hideButtons() {
    results::shield(*this);
    results::retire(_anotherButton);
    results::retire(_continueButton);
}

// A piece

void TravelCollectDialog::runCollectPiecesAnimation() {
    Sounds::playEffect(Effect::kTravelMapCollect);
    // The missing count is also the index of the last cover to remove. With 5 missing and 6
    // covers, index 5 goes; if a video's piece arrived before the first run, 4 are missing and
    // indices 5 and 4 both go. When there is no cover to fade at that index, the check follows at
    // once.
    const int newest = getMissingPieces();
    if (newest < 0 || newest >= std::ssize(_pieces) || !_pieces[newest]) return checkToCollectPostcard();

    // Two at once when a video was over before the first had its turn. The timer then restarts, and fires once.
    for (; std::ssize(_pieces) > newest; _pieces.pop_back()) {
        if (Node* piece = _pieces.back()) piece->runAction(sequence(delay(0.167f), fadeOut(0.33f), hideSelf()));
    }
    scheduleOnce([this] { checkToCollectPostcard(); }, 0.43f, "check");
    if (isComplete()) _frame->runAction(sequence(delay(0.33f), scaleTo(0.167f, 1.4f), scaleTo(0.167f, 1)));

    if (auto* ring = engine::create<SpineAnimation>("spine/circle_g.json")) {
        // The cell's offset is added in world space and the sum converted, because the ring hangs
        // on `_content` and not inside the clip that holds the picture.
        const Vec2 cell = _picture->getWorldPosition() + piece_overlay::getCellOffset(_postcard->totalPieces, newest);
        ring->setPosition(_content->convertToNodeSpace(cell));
        _content->addChild(ring, 1);
        playOnceAndRemove(ring, 1, "animation");
    }
    shineBehindFrame();
}

// Runs for each piece that is animated: the two skeletons are made anew, while `_light` is kept
// and goes on turning. The depths -5 to -3 lie below the picture's clip at -1, so all three are
// drawn behind the postcard.
void TravelCollectDialog::shineBehindFrame() {
    const auto shine = [this](const char* skeleton, int z, const char* animation) {
        results::playLater(addCentred(_frame, engine::create<SpineAnimation>(skeleton), z), 0.15f, 1, animation);
    };
    shine("spine/light_rainbow.json", -5, "medal_light");
    shine("spine/star.json", -3, "medal_spark");
    if (_light) return;

    _light = addCentred(_frame, makeUncachedSprite(nullptr, "res/travel/img_light_2.png"), -4);
    if (!_light) return;
    _light->setOpacity(0);
    _light->setScale(2.7f);
    _light->runAction(sequence(spawn(fadeIn(0.183f), scaleTo(0.183f, 3.3f)),
                               call([this] { _light->runAction(repeatForever(rotateBy(3.8f, 30))); })));
}

void TravelCollectDialog::checkToCollectPostcard() {
    const bool waitsForPlayer = !isComplete() && !_adPieceReceived;
    // While the dialog waits for the player, the short circuit leaves `_ending` false. Setting it
    // then would make the check that follows a later video return early, and the dialog would not
    // go on to its end.
    if (waitsForPlayer || std::exchange(_ending, true)) return;
    if (!isComplete()) return scheduleOnce([this] { answer(kWithVideo); }, 0.5f, "close");

    Sounds::playEffect(Effect::kTravelMapDone);
    if (Node* title = orrin::findChildById(_content, "label_title")) title->setVisible(false);
    if (Node* title = orrin::findChildById(_content, "label_complete")) title->setVisible(true);
    if (Node* flash = addCentred(_frame, makeUncachedSprite(nullptr, "res/travel/white.png"), 0)) {
        flash->setOpacity(0);
        flash->setScale(0.5f);
        // The flash brightens from 0.52 to 0.69 seconds and is gone at 1.29, so it is still fading
        // when the sweep starts at 1.1.
        flash->runAction(spawn(sequence(delay(0.52f), fadeTo(0.17f, 230), fadeOut(0.6f)), scaleTo(0.77f, 3)));
    }
    launchFireworks();
    scheduleOnce([this] { runFlashAnimation(); }, 1.1f, "sweep");
}

// The finished postcard

std::optional<PromisedCoins> TravelCollectDialog::promiseCoinsFor(const EventAchievement* postcard, int coins) {
    // `pieces` does not count the coming piece yet. With 9 in total, 8 collected gives 9 < 9, so
    // the coins are owed; 7 collected gives 8 < 9, so they are not.
    if (coins < 1 || !postcard || postcard->pieces + 1 < postcard->totalPieces) return std::nullopt;
    // A kill after this and before the piece is stored leaves the postcard to be finished again: once is paid.
    return std::optional<PromisedCoins>(std::in_place, coins, "travel",
                                        TravelEventManager::getPostcardReceipt(*postcard));
}

void TravelCollectDialog::launchFireworks() {
    constexpr std::array<Vec2, 4> kPlaces{{{-130, -110}, {-130, 150}, {130, -110}, {130, 150}}};
    constexpr float kScatter = 35;

    // Separate shuffles pair skeleton, delay and size afresh on each call, and no two rockets
    // share a delay or a size. `kRocketSkeletons` needs at least as many entries as there are
    // places, since `i` indexes it too.
    const auto skeletons = shuffled(results::kRocketSkeletons);
    const auto delays = shuffled(std::array{0.08f, 0.13f, 0.27f, 0.32f});
    const auto scales = shuffled(std::array{0.9f, 0.85f, 0.8f, 0.75f});
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        const Vec2 scatter{random::real(-kScatter, kScatter), random::real(-kScatter, kScatter)};
        makeFirework(skeletons[i], delays[i], scales[i], kPlaces[i].x < 0 ? 20 : -20,
                     _frame->getPosition() + kPlaces[i] + scatter);
    }
}

void TravelCollectDialog::makeFirework(const std::string& file, float wait, float scale, float rotation,
                                       Vec2 position) {
    auto* firework = orrin::make<SpineAnimation>(_content, file);
    if (!firework) return;
    firework->setPosition(position);
    firework->setScale(scale);
    firework->setRotation(rotation);
    results::playLater(firework, wait, 0, "animation");
}

void TravelCollectDialog::runFlashAnimation() {
    constexpr float kSweepSeconds = 0.8f;
    // The clip is narrower than the frame, 532 - 30 = 502, so the streak shows only inside the
    // border while it crosses from x -100 to 1100.
    Node* clip = addCentred(_frame, makePostcardClip(_frame->getContentSize().width - 30), 10);
    if (Node* streak = orrin::makeScale9Sprite(clip, "travel/light.png", {110, 10, 1, 1})) {
        streak->setContentSize({231, 1000});
        streak->setRotation(30);
        streak->setPosition(-100, 300);
        streak->runAction(moveBy(kSweepSeconds, {1200, 0}));
    }
    // The clip, not the streak, carries the chain on, so a missing streak picture costs only the
    // effect. `removeSelf` comes last because the clip itself runs the steps before it.
    clip->runAction(sequence(delay(kSweepSeconds), call([this] { collectPostcard(); }), removeSelf()));
}

void TravelCollectDialog::collectPostcard() {
    Stats::onEvent("Travel_reward_postcard_claim");
    scheduleOnce([this] { collectCoinReward(); }, 0.6f, "coins");

    Vec2 target = _frame->getPosition();
    if (TravelEntry* entry = _entry) {
        // The entry is moved first, so that its position is in `_content`'s coordinates, like the
        // frame's, and can serve as the target of the flight. If the entry is gone, the target
        // stays the frame's own place and the postcard shrinks there.
        orrin::resetParent(entry, _content);
        target = entry->getPosition();
        entry->setEnabled(false);
        entry->setOpacity(0);
        entry->runAction(fadeIn(kFadeSeconds));

        const auto flash = [entry] { results::flashRing(entry, orrin::getCenter(entry), 0.8f, 0); };
        // The mark is refreshed at 0.5 + 0.2 + 0.1 = 0.8 seconds, just as the postcard arrives
        // after 0.2 + 0.2 + 0.4.
        entry->runAction(sequence(delay(0.5f), call(flash), scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.9f),
                                  call([entry] { entry->updateIconNew(); }), scaleTo(0.1f, 1)));
    }

    if (_light) _light->runAction(sequence(delay(0.2f), fadeOut(0.3f)));
    _frame->setLocalZOrder(10);
    _frame->runAction(sequence(delay(0.3f), call([] { Sounds::playEffect(Effect::kTravelCollect); })));
    _frame->runAction(sequence(delay(0.2f), eased(moveBy(0.2f, {-25, -240}), ease::sineOut),
                               spawn(scaleTo(0.4f, 0.1f), eased(moveTo(0.4f, target), ease::sineIn)), fadeOut(0.05f)));
}

void TravelCollectDialog::collectCoinReward() {
    const auto close = [this] { answer(_adPieceReceived ? kWithVideo : kWithoutVideo); };
    // The postcard still has to land in the entry.
    if (!_promisedCoins) {
        runAction(sequence(delay(1), call(close)));
        return;
    }

    // If the video's piece finished the postcard, `showEnterAnimation` had removed the HUD, so it
    // has to be there again before the coins are paid.
    CoinHud::ensureHud();
    auto* heap = orrin::make<Prize>(_content, "voui/coin/4.png", "res/bubblecup/img_light_c.png", 1.5f);
    heap->showAmount(_coins);
    Align(heap).center(kCoinOffset);
    heap->setOpacity(0);
    // The coins are paid at 0.3 + 0.3 = 0.6 seconds and the dialog closes at 2.0, which leaves 1.4
    // seconds after the payment. `_promisedCoins` must stay set until then.
    heap->runAction(sequence(fadeIn(0.3f), delay(0.3f), call([this] { _promisedCoins->pay(kCoinOffset); }), delay(0.1f),
                             fadeOut(0.3f), delay(1), call(close)));
}
