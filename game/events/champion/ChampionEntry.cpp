/*
 * Puts the champion race on screen as a button with the player's place and the time left, and
 * opens the race's dialogs from it. showIfAny first brings the race up to date and makes an entry
 * only if the race allows one. init notes which dialog is due, and showDialogs then opens it. The
 * dialogs are chained through next, which has to be called on each path, or whatever waits behind
 * it would not go on.
 */
#include "game/events/champion/ChampionEntry.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/events/EventDisplay.h"
#include "game/events/champion/ChampionDialog.h"
#include "game/events/champion/ChampionManager.h"
#include "game/events/champion/ChampionWelcome.h"
#include "game/player/coins/CoinHud.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr Size kSize{112, 118};
// The time pill, in design pixels, and what it leaves for its text beside the clock drawn on its left end, with a gap
// on either side.
constexpr Size kPillSize{108, 27};
constexpr float kTimeWidth = 70;
constexpr Color3B kPlaceEdge = Color3B::hex(0x363D4E);
// runCollectAnimation picks between these two paths; the second also starts 0.3 s late, for when
// hours are collected as well.
constexpr StarFlight::Path kAlone{.start = {-40, 0}, .pull = {80, 60}, .swing = {115, -440}};
constexpr StarFlight::Path kBesideHours{.start = {-100, -90}, .pull = {150, 60}, .swing = {-30, -560}, .wait = 0.3f};

// A race still running is left alone, so this can be called after any look at the standings.
void closeRaceIfEnded() {
    if (ChampionManager::shared()->isEnded()) ChampionManager::shared()->endEvent();
}

void showStandings(ChampionEntry::Next next) {
    auto* dialog = orrin::show<ChampionDialog>();
    if (!dialog) return next();
    // At once, or the prize would be offered again if the scene went before the dialog had closed.
    dialog->onPaid = closeRaceIfEnded;
    // Runs on closing even if nothing was claimed and onPaid did not fire. next goes first, then
    // the race is closed.
    dialog->setCallback([next = std::move(next)](int) {
        next();
        closeRaceIfEnded();
    });
}

}  // namespace

ChampionEntry* ChampionEntry::showIfAny() {
    bringRaceUpToDate();
    return ChampionManager::shared()->canShowEntry() ? engine::create<ChampionEntry>() : nullptr;
}

void ChampionEntry::bringRaceUpToDate() {
    ChampionManager* race = ChampionManager::shared();
    race->updateEventState();
    // An ended race with a prize still waiting stays open, or the prize could no longer be
    // offered. Otherwise it is closed, and the second update takes in the state after that.
    if (race->isEnded() && !race->haveUnclaimedReward()) {
        race->endEvent();
        race->updateEventState();
    }
}

bool ChampionEntry::init() {
    if (!FlatButton::init()) return false;
    // The size comes before the content, whose parts are aligned within it.
    setContentSize(kSize);
    makeContent();
    // Both are read once, so showDialogs follows the race as it stood when the entry was made.
    _welcomeDue = ChampionManager::shared()->shouldShowWelcome();
    _rewardDue = ChampionManager::shared()->haveUnclaimedReward();
    orrin::enableCascadeOpacityRecursively(this);
    // Stays invisible while dialogs are due; showWelcome fades it in afterwards.
    if (shouldShowDialogs()) setOpacity(0);
    updateTimerLabel();
    return true;
}

void ChampionEntry::makeContent() {
    setIcon("bubblecup/btn_cup.png");
    setIconOffset({0, 10});

    Label* place = orrin::makeBoldLabel(this, std::to_string(ChampionManager::shared()->getCurrentRank()), 29);
    place->setLocalZOrder(1);
    place->enableOutline(kPlaceEdge, 2);
    if (!shouldUseTTF()) place->enableShadow(kPlaceEdge, {2, -2});
    Align(place).center({0, 20});

    Node* pill = orrin::makeScale9Sprite(this, "bubblecup/img_time_bg_game.png", {24, 13, 1, 1});
    if (!pill) return;
    pill->setContentSize(kPillSize);
    pill->setLocalZOrder(1);
    pill->setPosition(kSize.width / 2, 34);
    _timeLabel = orrin::makeBoldLabel(pill, "00:00", 17, Color3B::hex(0xF8F8F8));
    // Shifted 10 to the right to clear the clock on the pill's left end.
    Align(_timeLabel).center({10, 0});
}

void ChampionEntry::updateTimerLabel() {
    runCountDown(_timeLabel, ChampionManager::shared()->getEndTime(), kTimeWidth);
}

void ChampionEntry::runCollectAnimation(bool alsoHours) {
    _star.launch(this, "bubblecup/img_star.png", alsoHours ? kBesideHours : kAlone, [] {
        // Counted before it is reported, so the reported standing includes the level just
        // finished.
        ChampionManager::shared()->addFinishCount();
        ChampionManager::shared()->reportStanding("Champion_finish");
    });
}

void ChampionEntry::showDialogs(Next next) {
    // The welcome goes before the reward, and one call shows at most one of them.
    if (_welcomeDue) return showWelcome(std::move(next));
    if (_rewardDue) return showChampionDialog(std::move(next));
    next();
}

void ChampionEntry::showWelcome(Next next) {
    ChampionManager::shared()->startEventLater();
    Stats::onEvent("Champion_first_show");
    ChampionWelcome::invite(guarded(this, [this, next = std::move(next)] {
        runAction(fadeIn(0.3f));
        next();
    }));
}

void ChampionEntry::showChampionDialog(Next next) {
    showStandings([next = std::move(next)] {
        // The claim brings up the coin counter, so it is taken away here before going on.
        CoinHud::removeIfExsist();
        next();
    });
}

void ChampionEntry::checkToCollectReward(Next next) {
    // Asks the race afresh instead of using _rewardDue, since it may have ended after the entry
    // was made.
    if (!ChampionManager::shared()->haveUnclaimedReward()) return next();
    showStandings(std::move(next));  // The coin counter stays for the dialogs that follow.
}
