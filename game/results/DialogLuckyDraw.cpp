/*
 * Runs a light round a ring of prize slots and hands over the prize it stops on, once for nothing
 * and once more for a video. A click leads through `spin`, a chain of delayed `lightStep` calls,
 * `stopOn`, `showPrize` and, once the player takes the prize, `claim`, and it ends in
 * `onSpinFinished`, which either offers the video or closes the dialog. `_freeSpin` tells the two
 * rounds apart: it picks the odds, the label of the payout and what follows, so it must keep its
 * value until the round is over. The buttons stay disabled from the click until the round ends or
 * the video fails, which keeps two runs from overlapping.
 */
#include "game/results/DialogLuckyDraw.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/PicturesAhead.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/GameScene.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/PrizeShowcase.h"
#include "game/results/ResultStyle.h"
#include "game/results/SkinPicture.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using namespace results;
using orrin::Align;
using orrin::findChildById;
using orrin::getCenter;
using Effect = Sounds::EffectType;
using Kind = LuckyPrize::Kind;

namespace {

constexpr uint8_t kBackdropOpacity = 240;
constexpr int kFullTurns = 4;
constexpr int kShowcaseZOrder = 1001;
constexpr const char* kHighlightName = "frame_selected";
constexpr const char* kSkinFrameName = "skin_bg";
/// By `LuckyPrize::Kind`.
constexpr std::array kIconScales{0.35f, 0.32f, 0.22f, 0.48f, 0.48f, 0.4f};

// A coin picture is numbered from 1 while the tier counts from 0, so tier 0 shows
// `icon_coin_1.png`. A skin's picture depends on its kind and its id, which is what `value` holds
// for a skin.
std::string pictureOf(const LuckyPrize& prize) {
    return prize.isSkin() ? skinPictureFile(prize.getSkinKind(), prize.value)
                          : format("luckydraw/icon_coin_%d.png", prize.getTier() + 1);
}

Node* makePrizePicture(const LuckyPrize& prize) {
    if (!prize.isSkin()) {
        return PrizeShowcase::makeCoins(pictureOf(prize), prize.value, prize.kind == Kind::kMostCoins ? 28 : 38);
    }
    Node* skin = makeSkinPrize(prize.getSkinKind(), prize.value);
    PrizeShowcase::addLight(skin, 1.7f);
    return skin;
}

/// How long the light rests on a slot: it gathers speed over five steps, and loses it over the last seven.
float dwellSeconds(int step, int lastStep) {
    // Step 0 rests 0.02 + 5 * 0.06 = 0.32 s and step 5 is the first without this extra. At the
    // other end the extra begins at `lastStep - 7` and reaches 0.02 + 7 * 0.04 = 0.30 s on the
    // step before the last.
    const auto setOff = static_cast<float>(std::max(0, 5 - step));
    const auto slowDown = static_cast<float>(std::max(0, step - lastStep + 8));
    return 0.02f + 0.06f * setOff + 0.04f * slowDown;
}

}  // namespace

bool DialogLuckyDraw::isReady(int level) {
    const int start = velko::getIntConfig("lucky_draw_start_index");
    const int interval = velko::getIntConfig("lucky_draw_interval");
    // Without this test an earlier level could match too: with start 5 and interval 3, level 2
    // gives -3 % 3 == 0.
    if (level < start) return false;
    // An interval of 0 brings the draw at the start level alone, and is kept away from the
    // division. With start 5 and interval 3 it comes at levels 5, 8, 11 and so on. The subtraction
    // is done in 64 bits, so that an extreme configured start cannot overflow it.
    return interval == 0 ? level == start : (int64_t{level} - start) % interval == 0;
}

void DialogLuckyDraw::askForPictures() {
    orrin::askForPictures({"layout/lucky_draw_dialog.xml", "luckydraw/icon_coin_2.png", "luckydraw/icon_coin_3.png",
                           "spine/lucky_draw_circle.json", "particle/lucky_draw_star.plist",
                           "particle/lucky_draw_star_2.plist", "particle/lucky_draw_gift.plist",
                           "particle/lucky_draw_gift_2.plist", "particle/done_flower.plist",
                           "particle/gift_star.plist"});
}

void DialogLuckyDraw::makeContent() {
    _bgOpacity = kBackdropOpacity;
    Node* content = orrin::makeNodeWithXml(nullptr, "layout/lucky_draw_dialog.xml");
    _closeButton = orrin::onClick(content, "btn_close", [this] {
        Stats::onEvent("Lucky_draw_close");
        close(kClosed);
    });
    _hubButton = orrin::onClick(content, "btn_run", [this] { onSpinClicked(); });
    _spinButton = dynamic_cast<ClaimButton*>(orrin::onClick(content, "btn_ok", [this] { onSpinClicked(); }));
    for (int slot = 0; slot < LuckyWheel::kSlotCount; ++slot) {
        _slotNodes[slot] = findChildById(content, format("item_%d", slot));
    }
    // `_content` is set only after this test, so the code that fills and spins the wheel can use
    // the slots and the buttons without checking them again. A `btn_ok` that is not a
    // `ClaimButton` fails the cast and ends here as well.
    if (!_closeButton || !_hubButton || !_spinButton || std::ranges::count(_slotNodes, nullptr) > 0) return;

    _content = content;
    for (int slot = 0; slot < LuckyWheel::kSlotCount; ++slot) drawSlot(slot);
    // There is no way to close before the free prize has been taken; `onSpinFinished` brings the
    // button in.
    _closeButton->setVisible(false);
    Stats::onEvent("Lucky_draw_show");
}

// Serves both for the first filling and for a slot dealt again after a win, so it has to undo what
// the former prize left behind.
void DialogLuckyDraw::drawSlot(int slot) {
    const LuckyPrize& prize = _wheel[slot];
    auto* icon = findChildById<Sprite>(_slotNodes[slot], "sprite_icon");
    auto* amount = findChildById<Label>(_slotNodes[slot], "label_num");
    if (!icon || !amount) return;

    // The frame is a child of the icon and would otherwise stay round whatever prize comes next.
    icon->removeChildByName(kSkinFrameName);
    icon->setSpriteFrame(pictureOf(prize));
    icon->setScale(kIconScales[static_cast<size_t>(prize.kind)]);
    Align(icon).center({0, prize.isSkin() ? 0.0f : 15.0f});
    // Kept for `onExit`, which drops these textures. The list grows with each drawing, so pictures
    // of prizes already taken are in it too.
    _loadedPictures.push_back(pictureOf(prize));
    amount->setString(std::to_string(prize.value));
    amount->setVisible(!prize.isSkin());

    if (prize.kind == Kind::kBackground) {
        // Measured after the new picture is set, as the frame is built round it: a picture of 100
        // by 100 gets a frame of 160 by 162. As a child, the frame shrinks with the icon's scale.
        const Size picture = icon->getContentSize();
        Node* frame = makeSkinFrame(icon, {picture.width + 60, picture.height + 62});
        frame->setName(kSkinFrameName);
        Align(frame).center({0, -7});
    }
}

void DialogLuckyDraw::showEnterAnimation(float wait) {
    setOpacity(0);
    // The dialog's own opacity stops at `_bgOpacity`, while the content fades to full by an action
    // of its own. The eyes begin to blink 0.9 s after the wait.
    runAction(sequence(delay(wait), call([] { Sounds::playEffect(Effect::kLuckyDrawDialogShow); }),
                       fadeTo(0.4f, _bgOpacity), delay(0.5f), call([this] { startBlinking(); })));
    _content->setOpacity(0);
    _content->runAction(sequence(delay(wait), fadeIn(0.4f)));
    if (Node* title = findChildById(_content, "lucky_draw")) {
        title->setScale(0.3f);
        title->runAction(sequence(delay(wait), scaleTo(0.15f, 1.25f), scaleTo(0.2f, 1)));
    }
}

void DialogLuckyDraw::startBlinking() {
    if (auto* eyes = findChildById<orrin::SpineAnimation>(_content, "spine_eyes")) {
        const auto blink = [eyes] { eyes->setAnimation(1, "animation", false); };
        // Each blink plays once, and its end books the next one 3 s later, so the pair keeps
        // itself going. The timer belongs to the eyes, not to the dialog.
        eyes->setOnCompleteCallback([eyes, blink](const std::string&) { eyes->scheduleOnce(blink, 3, "blink"); });
        blink();
    }
}

void DialogLuckyDraw::showExitAnimation() {
    // Drops steps still waiting on the dialog, such as the next `lightStep` or a delayed close,
    // before the fade begins.
    stopAllActions();
    fadeOutAndRemove(this);
}

void DialogLuckyDraw::onExit() {
    ListensToAds::onExit();
    releaseTextures({"res/img_title_bg.png", "spine/lucky_draw_circle.png", "spine/lucky_draw_light.png",
                     "spine/eyes.png", "luckydraw/img_board.png", "luckydraw/img_rays.png", "luckydraw/btn_run_nor.png",
                     "luckydraw/btn_run_click.png"});
    for (const std::string& picture : _loadedPictures) TextureCache::get().removeTextureForKey(picture);
}

// Spinning

void DialogLuckyDraw::onSpinClicked() {
    enableButtons(false);
    if (_freeSpin) {
        Stats::onEvent("Lucky_draw_spin");
        spin();
    } else {
        // Set before the video is asked for, so that an answer given during the call is already
        // expected.
        _awaitingVideo = true;
        AdManager::shared()->show(AdPlacement::kLuckyDraw);
    }
}

void DialogLuckyDraw::onRewardReceived(int placementId) {
    // The flag is cleared as it is read, so a second report for the same video does not spin
    // again, and a reward for another placement leaves it alone.
    if (placementId != AdPlacement::kLuckyDraw || !std::exchange(_awaitingVideo, false)) return;
    spin();
    // No third spin follows, so both ways on are taken away. The hub stays disabled since the
    // click, and the dialog closes by itself after the prize.
    retire(_spinButton);
    retire(_closeButton);
}

void DialogLuckyDraw::onRewardFailed(int placementId) {
    // With the buttons back, the player can ask for the video again or close.
    if (placementId == AdPlacement::kLuckyDraw && std::exchange(_awaitingVideo, false)) enableButtons(true);
}

void DialogLuckyDraw::spin() {
    Sounds::playEffect(Effect::kLuckyDrawWheel);
    // The draw is static, so it goes by the kind of spin and a slot number, without looking at the
    // prizes in `_wheel`.
    const int slot = LuckyWheel::drawSlot(_freeSpin ? LuckyWheel::Spin::kFree : LuckyWheel::Spin::kVideo);
    // Whole rounds leave the remainder untouched: for slot 3 the last step is four rounds plus 3,
    // which `lightStep` turns back into slot 3.
    lightStep(0, kFullTurns * LuckyWheel::kSlotCount + slot);
}

// Every step lays a fresh highlight on its slot and books the next step as an action of the
// dialog, so the run ends when those actions are stopped.
void DialogLuckyDraw::lightStep(int step, int lastStep) {
    const int slot = step % LuckyWheel::kSlotCount;
    Node* slotNode = _slotNodes[slot];
    Node* highlight =
        makePanel(findChildById(slotNode, "sprite_bg"), "luckydraw/img_yellow.png", {32, 32, 2, 2}, {156, 156});
    burst(slotNode, "particle/lucky_draw_star.plist", getCenter(slotNode));
    if (step == lastStep) {
        // The last highlight does not fade. Its name lets `showPrize` find and remove it.
        highlight->setName(kHighlightName);
        return stopOn(slot);
    }
    const float dwell = dwellSeconds(step, lastStep);
    // The fade starts as the next slot lights up and outlasts the short rests, which draws a tail
    // behind the light at full speed.
    highlight->runAction(sequence(delay(dwell), fadeOut(0.2f), removeSelf()));
    runAction(sequence(delay(dwell), call([this, step, lastStep] { lightStep(step + 1, lastStep); })));
}

void DialogLuckyDraw::stopOn(int slot) {
    Node* slotNode = _slotNodes[slot];
    Sounds::playEffect(Effect::kLuckyDrawWin);
    burst(slotNode, "particle/lucky_draw_star_2.plist", getCenter(slotNode));
    if (Node* ring = flash(slotNode->getParent(), "spine/lucky_draw_circle.json", slotNode->getPosition())) {
        ring->setLocalZOrder(10);
    }

    const auto snapTo = [](float scale) { return sequence(scaleTo(0.05f, scale), delay(0.05f)); };
    // Raised while it grows to 1.25, so that its neighbours do not cover it, and lowered once it
    // is back at 1.
    slotNode->setLocalZOrder(1);
    slotNode->runAction(sequence(snapTo(1.25f), snapTo(0.9f), snapTo(1.25f), scaleTo(0.05f, 1),
                                 call([slotNode] { slotNode->setLocalZOrder(0); })));
    // The prize comes after 0.8 s, when the slot's bounce of 0.35 s is long over.
    runAction(sequence(delay(0.1f), call([] { Sounds::stopEffect(Effect::kLuckyDrawWheel); }), delay(0.7f),
                       call([this, slot] { showPrize(slot); })));
}

// The prize

void DialogLuckyDraw::showPrize(int slot) {
    // The slot is dealt again at once, out of sight, so the prize travels by value.
    const LuckyPrize prize = _wheel.take(slot);
    drawSlot(slot);
    if (Node* highlight = findChildById(_slotNodes[slot], kHighlightName)) highlight->removeFromParent();

    const bool isSmall = prize.kind == Kind::kFewCoins;
    Sounds::playEffect(isSmall ? Effect::kLuckyDrawSpecialPrize : Effect::kLuckyDrawCasualPrize);
    // `claim` gets its own copy of the prize, since it runs later, when the player takes it.
    _showcase = orrin::make<PrizeShowcase>(this, makePrizePicture(prize), [this, prize] { claim(prize); });
    _showcase->setLocalZOrder(kShowcaseZOrder);
    if (auto* level = dynamic_cast<GameScene*>(getScene()); level && !isSmall) level->showFireworks();

    // Behind the showcase, the button of the free spin turns into the offer of one for a video.
    _spinButton->setIcon({});
    _spinButton->setText(orrin::L_STR("SPIN"));
    addVideoTag(*_spinButton);
}

void DialogLuckyDraw::claim(const LuckyPrize& prize) {
    Stats::onEvent("Lucky_draw_reward_claim");
    if (prize.isSkin()) {
        Sounds::playEffect(Effect::kAwardClaim);
        giveSkin(prize.getSkinKind(), prize.value);
        _showcase->takePrize(0.2f);

        const Vec2 place = getCenter(_showcase) + PrizeShowcase::kPrizeOffset;
        if (orrin::SpineAnimation* ring = OrrinCache::getSpineAnimation("spine/circle.json")) {
            _showcase->addChild(ring);
            ring->setPosition(place);
            ring->setScale(1.3f);
            playOnceAndRemove(ring, 1, "animation");
        }
        // The showcase reaches the callback as the node that runs the action, so this does not
        // depend on `_showcase` still being set.
        _showcase->runAction(sequence(delay(0.2f), callWithNode([place](Node* showcase) {
                                          burst(showcase, "particle/lucky_draw_gift_2.plist", place);
                                      })));
    } else {
        // `_freeSpin` still describes the spin being paid here, as `onSpinFinished` clears it only
        // after the showcase has left.
        _showcase->payCoins(prize.value, _freeSpin ? "lucky" : "luckyRv");
    }
    // A skin leaves after 0.7 s; coins take the length of their payout instead of the 0.2 s.
    _showcase->leave(0.5f + (prize.isSkin() ? 0.2f : kPayoutSeconds), [this] { onSpinFinished(); });
}

void DialogLuckyDraw::onSpinFinished() {
    _showcase = nullptr;
    // The exchange yields the old value: true after the free spin, which goes on to the offer
    // below, and false after the second, which closes.
    if (!std::exchange(_freeSpin, false)) {
        runAction(sequence(delay(0.1f), call([this] { close(kSpunTwice); })));
        return;
    }
    Stats::onEvent("Lucky_draw_rv_show");
    appear(findChildById(_content, "label_desc"));
    appearAfter(_closeButton, kSecondThoughtSeconds);
    enableButtons(true);
}

void DialogLuckyDraw::close(Result result) {
    // The result is reported once, even if a second call comes while the dialog is already going.
    if (isDismissed()) return;
    dismiss();
    notifyCallback(result);
}

void DialogLuckyDraw::enableButtons(bool enabled) {
    _spinButton->setEnabled(enabled);
    _hubButton->setEnabled(enabled);
    _closeButton->setEnabled(enabled);
    // Stopping a beat midway would leave the button swollen, hence the reset of the scale. It also
    // keeps a second beat from running on top of the first when the buttons are enabled twice.
    _spinButton->stopActionByTag(orrin::kBeatActionTag);
    _spinButton->setScale(1);
    if (enabled) runBeatAnim(_spinButton, 2, 3, 2, orrin::kForever);
}
