/*
 * Draws the mini event's button and takes the player from a full stage to the next. `init` decides
 * once between lock, bar and plain button, while clicks and progress look up the active event
 * anew. After a win, `checkToShowDialogs` has the reward dialog pay, `finishStage` then moves the
 * stored state on, and a last dialog follows the final stage. Whichever way is taken, `next` is
 * called at its end.
 */
#include "game/events/mini/MiniEventEntry.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/OrrinProgressTimer.h"
#include "Velko/Classes/widgets/ScoreController.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "game/events/EventDisplay.h"
#include "game/events/mini/MiniEventDialog.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/events/mini/MiniEventRewardDialog.h"
#include "game/level/scene/GameScene.h"
#include "game/player/UserData.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr const char* kTipName = "bg_tips";
constexpr int kAboveDialogsZ = 600;

MiniEvent* activeEvent() {
    return MiniEventManager::shared()->getActivMiniEvent();
}

}  // namespace

MiniEventEntry* MiniEventEntry::findCurrent() {
    return orrin::findChildById<MiniEventEntry>(Director::get().getRunningScene(), kName);
}

bool MiniEventEntry::init() {
    const MiniEvent* event = activeEvent();
    if (!event || !FlatButton::init("minievent/btn_event.png") || !getIcon()) return false;
    enableBtnClickMask({0, 0, 0, 32});
    if (event->eventLocked()) {
        Stats::onEvent("mini_event_locked_show");
        makeLock();
    } else if (event->getState() == MiniEvent::State::kRunning && !event->isCompleted()) {
        makeProgress(*event);
    }
    setName(kName);
    setCallBack(nullptr);  // For the click sound; `onClicked` does the rest.
    return true;
}

void MiniEventEntry::onEnter() {
    FlatButton::onEnter();
    setPositionX(57);
    Align(this).centerY(_bar ? -98 : -105);
}

void MiniEventEntry::onClicked() {
    MiniEvent* event = activeEvent();
    // The event may have ended since the button was made.
    if (!event) return;
    if (event->eventLocked()) {
        Stats::onEvent("mini_event_locked_click");
        return showLockedTips(event->getUnlockLevel());
    }
    if (auto* dialog = orrin::show<MiniEventDialog>(event, 0.f)) {
        // The callback captures nothing of the entry, and asks for the scene only when the dialog
        // is answered.
        dialog->setCallback([](int result) {
            GameScene* scene = GameScene::getCurrent();
            if (scene && result == MiniEventDialog::kRestartLevel) scene->restartGame(false);
        });
    }
}

// Locked

void MiniEventEntry::makeLock() {
    Sprite* shade = orrin::makeSprite(this, "minievent/img_lock_black.png");
    if (!shade) return;
    shade->setLocalZOrder(1);
    // Lets the lock icon fade together with its shade.
    shade->setCascadeOpacityEnabled(true);
    Align(shade).center();
    Align(orrin::makeSprite(shade, "minievent/icon_event_lock.png")).center();
}

void MiniEventEntry::showLockedTips(int level) {
    // A second tap replaces the bubble instead of stacking another on it.
    removeChildByName(kTipName);
    Scale9Sprite* bubble = Scale9Sprite::create("minievent/img_coins_bg.png", {13, 30, 2, 2});
    if (!bubble) return;
    addChild(bubble, 10, kTipName);
    Label* text = orrin::makeBoldLabel(bubble, orrin::L_FMT("Unlocks at Level %d", level), 25);
    const Size textSize = text->getContentSize();
    // Leaves 20 on each side of the text: 200 by 30 gives a bubble of 240 by 70. The text is
    // centred afterwards, as its place depends on this size.
    bubble->setContentSize({textSize.width + 40, textSize.height + 40});
    Align(text).center({0, -6});

    // Mirrored about its top right corner, the bubble reaches away from the screen's edge.
    bubble->setAnchorPoint({1, 1});
    bubble->setScaleX(-1);
    // Mirrored twice, the text reads normally again.
    text->setScaleX(-1);
    Align(bubble).rightBottom(80, 5);

    bubble->setCascadeOpacityEnabled(true);
    bubble->setOpacity(0);
    // The bubble is gone after 3.2 seconds, and its text fades with it through the cascaded
    // opacity.
    bubble->runAction(sequence(fadeIn(0.1f), delay(3), fadeOut(0.1f), removeSelf()));
}

// Running

void MiniEventEntry::makeProgress(const MiniEvent& event) {
    _bar = orrin::OrrinProgressTimer::create(Sprite::create("game/img_progress_yellow.png"));
    // Without a bar no counter is made either, so a check of `_bar` elsewhere covers `_counter`
    // too.
    if (!_bar) return;
    _bar->setHorizontalBar();
    _bar->setCascadeOpacityEnabled(true);
    addChild(_bar, 1);
    Align(_bar).centerX().bottomMargin(0);
    if (Sprite* track = Sprite::create("game/img_progress_g_bg.png")) {
        _bar->addChild(track, -1);
        Align(track).center();
    }

    Label* figure = orrin::makeBoldLabel(_bar, "", 18);
    figure->enableOutline({0, 0, 0, 179}, 1);
    Align(figure).center();
    _counter = orrin::ScoreController::create(figure);
    resetProgress(event, event.getShownBallCount());
}

void MiniEventEntry::resetProgress(const MiniEvent& event, int balls) {
    if (!_bar) return;
    // A tween still running from `updateProgress` would overwrite the percentage set here.
    _bar->stopAllActions();
    _bar->setPercentage(percentOf(balls, event.getCurrentStageBallCount()));
    // Only the first figure is left for the counter to fill: a stage of 5 balls gives "%d / 5".
    _counter->setFormat("%d / " + std::to_string(event.getCurrentStageBallCount()));
    _counter->setScore(balls);
}

void MiniEventEntry::updateProgress() {
    const MiniEvent* event = activeEvent();
    if (!event || !_bar) return;
    const int balls = event->getShownBallCount();
    _bar->stopAllActions();
    // Starts from the percentage now on show, so a tween cut short goes on without a jump.
    _bar->runAction(tweenValue(0.2f, _bar->getPercentage(), percentOf(balls, event->getCurrentStageBallCount()),
                               [bar = _bar](float percent) { bar->setPercentage(percent); }));
    _counter->increaseTo(balls);
}

void MiniEventEntry::checkToShowDialogs(Next next) {
    // Held by reference count, since the reward's callback may need the event long after this
    // method has returned.
    const RefPtr<MiniEvent> event = activeEvent();
    if (!event || event->isCompleted()) return next();
    // Balls beyond the stage's need are carried over: 7 collected for a stage of 5 leave 2,
    // exactly 5 leave 0 and still finish it, and 4 give -1, which means not yet full.
    const int surplus = event->getFinishCount() - event->getCurrentStageBallCount();
    if (surplus < 0) return next();
    // Paid already, by a launch that was killed before it could save the stage's end.
    if (event->getCurrentStageReward() < 1 || UserData::shared()->isReceiptUsed(event->getStageReceipt())) {
        // A stage without coins also ends here, with no reward dialog.
        return finishStage(event, surplus, next);
    }

    const bool special = event->isCurrentStageSpecialReward();
    auto* reward = orrin::show<MiniEventRewardDialog>(
        event->getCurrentStageReward(), special, special ? event->getSpecialRewardIndex() : 0, getWorldPosition(), 0.f);
    // Neither the stage nor the count has changed, so the next call finds the stage full again and
    // can still pay it.
    if (!reward) return next();
    // Taken while the paid stage is still the current one; `finishStage` moves on, and the receipt
    // would then be the next stage's.
    reward->setReceipt(event->getStageReceipt());
    setLocalZOrder(kAboveDialogsZ);
    // The coins have been paid by then, so the stage has to end even if the entry has left the scene.
    reward->setCallback([self = RefPtr(this), event, surplus, next](int) { self->finishStage(event, surplus, next); });
}

void MiniEventEntry::finishStage(MiniEvent* event, int surplus, Next next) {
    // Reported before the stage moves on, so that the amount is the number, from 1, of the stage
    // just finished.
    Stats::onEvent("mini_event_stage_finish",
                   {{"lv", UserData::shared()->getClassicIndex() + 1}, {"amount", event->getEventStage() + 1}});
    event->addEventStage();
    // Comes after `addEventStage`, because `isCompleted` has to judge the new stage. Past the last
    // stage the surplus is dropped.
    event->setFinishCount(event->isCompleted() ? 0 : surplus);
    // Empties the bar at once, then lets it run up to the surplus under the new stage's count. A
    // surplus that fills this stage too is paid only at the next `checkToShowDialogs`.
    resetProgress(*event, 0);
    updateProgress();

    // Keeps the entry alive until the farewell is answered. `next` has been moved in here, so each
    // way out below has to go through `goOn`, and only once.
    const auto goOn = [self = RefPtr(this), next = std::move(next)] {
        self->setLocalZOrder(orrin::kDialogZOrder);
        next();
    };
    if (!event->isCompleted()) return goOn();

    if (_bar) _bar->setVisible(false);
    Stats::onEvent("mini_event_finish_dialog_show");
    auto* farewell = orrin::show<MiniEventDialog>(event, 0.f);
    if (!farewell) return goOn();
    farewell->setCallback([goOn](int) {
        Stats::onEvent("mini_event_finish_dialog_click");
        goOn();
    });
}
