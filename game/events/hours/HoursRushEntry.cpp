/*
 * Shows the current stage of the hours rush as a bar, and turns wins into progress and coins. A
 * win sends off a star in `runCollectAnimation`; as it lands, `checkToCollectReward` counts the
 * win, and one that clears a stage goes on to `payStage`, to `presentStage` if another stage
 * follows, and to `finishReward`. While `_stageCoins` is set, a payment is under way: taps do
 * nothing, and the caller's `next` waits in `_afterPaying`. These steps run as actions on the
 * flying prize, so their delays set the order.
 */
#include "game/events/hours/HoursRushEntry.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/events/EventDisplay.h"
#include "game/events/Prize.h"
#include "game/events/hours/HoursRushDialog.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/events/hours/StageLook.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/CoinHud.h"

using namespace engine;
using orrin::Align;
using Effect = Sounds::EffectType;

namespace {

constexpr Size kSize{298, 42};
/// Takes in the prize, which hangs over the bar's end.
constexpr Rect kTouchBox{0, -10, kSize.width + 40, kSize.height + 20};
constexpr StarFlight::Path kStarPath{.start = {}, .pull = {100, -10}, .swing = {-150, -500}};

constexpr int kPrizeZ = 100;
// The prize's way out of the bar and back: its end and two control points.
constexpr Vec2 kStageFromMiddle{0, 100};
constexpr Vec2 kBendFromMiddle{0, 300};
constexpr Vec2 kBendFromGift{-50, 170};

Action* play(Effect effect) {
    return call([effect] { Sounds::playEffect(effect); });
}

}  // namespace

HoursRushEntry* HoursRushEntry::showIfAny() {
    HoursRushManager::shared()->updateEventState();
    return HoursRushManager::shared()->canShowEntry() ? engine::create<HoursRushEntry>() : nullptr;
}

bool HoursRushEntry::init() {
    setContentSize(kSize);
    setAnchorPoint(kAnchorMiddle);
    makeContent();
    if (!_gift) return false;
    _welcomeDue = HoursRushManager::shared()->shouldShowWelcome();
    // Has to follow `makeContent`, which adds the children. Without it, an opacity of 0 on the
    // entry would leave them visible.
    orrin::enableCascadeOpacityRecursively(this);
    if (_welcomeDue) setOpacity(0);
    return true;
}

void HoursRushEntry::makeContent() {
    Align(orrin::makeNodeWithXml(this, "layout/hours_rush/hours_entry.xml")).center();
    _gift = orrin::findChildById<Sprite>(this, "sprite_gift");
    if (_gift) updateContent();
    updateTimerLabel();
}

void HoursRushEntry::updateTimerLabel() {
    runCountDown(orrin::findChildById<Label>(this, "label_time"), HoursRushManager::shared()->getEndTime());
}

void HoursRushEntry::updateContent() {
    const int stage = HoursRushManager::shared()->getCurrentStage();
    const int count = static_cast<int>(HoursRushManager::shared()->getStages().size());
    // Once the last stage is cleared there is none left to index, and the content stays as it was.
    if (stage >= count) return;
    showStageProgress(stage);

    const StageLook& look = StageLook::of(stage, count);
    _gift->setSpriteFrame(look.small);
    _gift->setScale(look.scaleInEntry);
    Align(_gift).right(-look.offsetInEntry.x).centerY(look.offsetInEntry.y);
}

void HoursRushEntry::showStageProgress(int stage) {
    const HoursRushManager* rush = HoursRushManager::shared();
    const HoursRushManager::Stage terms = rush->getStages()[stage];
    // With 5 levels before the stage and a quota of 10, a count of 8 shows as 3/10. The cap keeps
    // a count beyond the stage at 10/10.
    const int done = std::min(rush->getFinishCount() - terms.levelsBefore, terms.quota);
    showProgress(this, done, terms.quota, format("%d/%d", done, terms.quota));
}

void HoursRushEntry::showWelcome(Next next) {
    Stats::onEvent("Hour_first_show");
    // Started before the dialog opens, so the rush runs even if no dialog can be shown.
    HoursRushManager::shared()->startEvent();
    auto proceed = guarded(this, [this, next = std::move(next)] {
        runAction(fadeIn(kFadeSeconds));
        next();
    });
    auto* dialog = orrin::show<HoursRushDialog>();
    if (!dialog) return proceed();
    dialog->setCallback([proceed](int) mutable {
        Stats::onEvent("Hour_page_click");
        proceed();
    });
}

// Wins

void HoursRushEntry::runCollectAnimation() {
    _star.launch(this, "hoursrush/img_star.png", kStarPath, [this] { checkToCollectReward(); });
}

void HoursRushEntry::checkToCollectReward() {
    HoursRushManager* rush = HoursRushManager::shared();
    const int stage = rush->getCurrentStage();
    if (stage >= std::ssize(rush->getStages())) return;

    // Asked before the win is added, as the count may move the rush on to the next stage.
    const bool clears = rush->isNextWinClearingStage();
    // Owed before the count that clears the stage is stored, since a kill can take that count and leave the coins.
    if (clears) _stageCoins.emplace(rush->getStages()[stage].coins, "other", rush->getStageReceipt(stage));
    rush->addFinishCount();
    rush->reportProgress("Hour_finish");
    // Still the stage that the win belonged to, so a clearing win fills its bar instead of
    // starting on the next one.
    showStageProgress(stage);
    if (clears) payStage(stage);
}

void HoursRushEntry::checkToCollectReward(Next next) {
    // A payment is under way, and `finishReward` will call `next` at its end. In all other cases
    // `next` follows right here.
    if (_stageCoins) {
        _afterPaying = std::move(next);
        return;
    }
    fadeOutTree(this);
    next();
}

// A cleared stage

void HoursRushEntry::payStage(int stage) {
    const std::vector<HoursRushManager::Stage> stages = HoursRushManager::shared()->getStages();
    const int count = static_cast<int>(stages.size());
    const int coins = stages[stage].coins;
    Stats::onEvent(format("Hour_stage_clear%d", stage + 1));
    CoinHud::ensureHud();

    // The level's buttons are about to fade out, and the bar has to stay for the next prize to land in.
    orrin::resetParent(this, getScene());
    // One below the prize, which flies over the bar.
    setLocalZOrder(kPrizeZ - 1);

    auto* prize = engine::create<Prize>(StageLook::of(stage, count).large, "res/hoursrush/img_light_c.png", 2.f);
    const Vec2 start = _gift->getWorldPosition();
    const Vec2 middle = orrin::getVisibleSize().center();
    // The prize takes over the gift's place and size while the gift itself is hidden, so it seems
    // to leave the bar.
    prize->setPosition(start);
    prize->setScale(prize->getScaleToMatch(_gift));
    getScene()->addChild(prize, kPrizeZ);
    _gift->setOpacity(0);

    const BezierConfig way{middle + kStageFromMiddle, start + kBendFromGift, middle + kBendFromMiddle};
    Action* flyOut =
        sequence(spawn(scaleTo(0.4f, 0.8f), bezierTo(0.4f, way)), scaleTo(0.1f, 1, 0.8f), scaleTo(0.1f, 1));
    const auto pay = [this](Vec2 from) {
        return sequence(call(guarded(this, [this, from] { _stageCoins->pay(from); })), delay(0.1f), fadeOut(0.3f));
    };
    Action* finish = call(guarded(this, [this] { finishReward(); }));
    if (stage + 1 < count) {
        prize->showAmount(coins);
        // `presentStage` runs a second sequence on the same prize, which takes 4 * 0.1 + 0.2 + 0.4
        // = 1 second. The `delay(1)` behind this call gives it time to land before `finish`.
        Action* presentNext = call(guarded(this, [this, prize, stage] { presentStage(prize, stage + 1); }));
        prize->runAction(sequence(delay(0.5f), play(Effect::kEventCoinShow), flyOut, delay(0.3f), pay(kStageFromMiddle),
                                  delay(0.6f), presentNext, delay(1), finish));
    } else {
        // The last stage has no successor to present: its box is unwrapped, and the rush ends only
        // after the coins are paid.
        prize->runAction(sequence(delay(0.5f), flyOut, delay(0.02f), play(Effect::kEventBoxShow),
                                  prize->makeUnwrapping(coins), pay({}), delay(1),
                                  call([] { HoursRushManager::shared()->endEvent(); }), finish));
    }
}

void HoursRushEntry::presentStage(Prize* prize, int stage) {
    const std::vector<HoursRushManager::Stage> stages = HoursRushManager::shared()->getStages();
    const int count = static_cast<int>(stages.size());
    // Gives the gift its new picture, place and size, so it has to come before `home` and the
    // matching scale are read from it.
    updateContent();
    prize->setPicture(StageLook::of(stage, count).large);
    // What is in the last stage's box stays a surprise.
    if (stage + 1 < count) prize->showAmount(stages[stage].coins);
    Sounds::playEffect(Effect::kEventAwardPrompt);

    const Vec2 home = _gift->getWorldPosition();
    // The way out in reverse: the bend near the middle now comes first and the one near the gift
    // second.
    const BezierConfig way{home, orrin::getVisibleSize().center() + kBendFromMiddle, home + kBendFromGift};
    // Fades in again after the fade-out in `pay`. The prize hides just as the gift, unseen since
    // `payStage`, comes back in its place.
    prize->runAction(sequence(fadeIn(0.1f), scaleTo(0.1f, 1.5f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1), delay(0.2f),
                              spawn(scaleTo(0.4f, prize->getScaleToMatch(_gift)), bezierTo(0.4f, way)), hideSelf(),
                              targeted(_gift, fadeIn(0))));
}

void HoursRushEntry::finishReward() {
    // Cleared before `next` is called, so the payment counts as over by then. If no `next` has
    // arrived yet, a later `checkToCollectReward` finds no payment and calls its own directly.
    _stageCoins.reset();
    if (const Next next = std::exchange(_afterPaying, nullptr)) next();
    fadeOutTree(this);
}

// Touches

void HoursRushEntry::onEnter() {
    Node::onEnter();
    orrin::registerTouchEvents(this)->swallowsTouches = true;
}

void HoursRushEntry::onExit() {
    // Undoes the registration from `onEnter`, which is made anew whenever the entry enters a
    // scene.
    EventDispatcher::get().removeAllOf(this);
    Node::onExit();
}

bool HoursRushEntry::onTouchBegan(const Touch& touch) {
    // While it is transparent, it leaves the touch to whatever shows through it.
    return getDisplayedOpacity() > 0 && kTouchBox.contains(convertToNodeSpace(touch.location));
}

void HoursRushEntry::onTouchEnded(const Touch& touch) {
    // The finger must also lift inside the box, and a tap during a payment is ignored.
    if (!_stageCoins && _onClick && kTouchBox.contains(convertToNodeSpace(touch.location))) _onClick();
}
