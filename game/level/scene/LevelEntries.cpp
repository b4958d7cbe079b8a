/*
 * Puts the entries of running events and the stage column beside the level's buttons, opens their
 * dialogs, and renews them when the clock has moved an event on. makeClassicEntry fills the
 * pointers, and the other methods test them, because an absent event leaves its pointer null.
 * After time in the background, catchUpWithTheClock keeps trying until the level is free, then
 * compares each event before and after its update and rebuilds an entry that no longer fits. A win
 * starts the collecting animations through checkIfCollect, and a win taken back stops them through
 * stopCollecting.
 */
#include "game/level/scene/LevelEntries.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/events/champion/ChampionEntry.h"
#include "game/events/champion/ChampionManager.h"
#include "game/events/champion/ChampionWelcome.h"
#include "game/events/hours/HoursRushDialog.h"
#include "game/events/hours/HoursRushEntry.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/events/travel/TravelDiaryDialog.h"
#include "game/events/travel/TravelEntry.h"
#include "game/level/objects/Effects.h"
#include "game/level/objects/StageEntry.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

// The timer's key: unscheduling by it ends this poll and leaves the scene's other timers running.
constexpr const char* kCatchUpTimer = "catchUpWithTheClock";
/// Seconds between two looks at whether the level is free to take the renewed entries.
constexpr float kCatchUpInterval = 0.5f;

}  // namespace

void LevelEntries::makeClassicEntry(Node* buttonGroup, Label* /*levelLabel*/) {
    _hours = HoursRushEntry::showIfAny();
    addHoursRushEntry();
    _champion = ChampionEntry::showIfAny();
    addChampionEntry();
    _travel = TravelEntry::showIfAny();
    if (_travel) {
        buttonGroup->addChild(_travel);
        orrin::Align(_travel).rightMargin(0).topMargin(112);
        _travel->setCallBack([this] { onTravelEntryClicked(); });
        _travel->setVisible(_level.hud.hasButtons());
    }
    if (_level.isKind(PuzzleType::kStage)) {
        _stageColumn = orrin::make<StageEntry>(buttonGroup, _level.puzzle->stageIndex, _level.puzzle->stageCount);
        // The travel entry sits at 112, so the column starts at 252 below it, or moves up to 128
        // when there is none.
        orrin::Align(_stageColumn).rightMargin(0).topMargin(_travel ? 252 : 128);
    }
}

void LevelEntries::addHoursRushEntry() {
    if (_hours) {
        _level.hud.getButtonGroup()->addChild(_hours);
        orrin::Align(_hours).center({0, 38});
        _hours->setClickCallback([this] { onHoursEntryClicked(); });
    }
    // Runs without an entry as well, because a renewal may just have taken one away and the title
    // has to be placed anew for either case.
    _level.hud.placeTitle();
}

void LevelEntries::addChampionEntry() {
    if (!_champion) return;
    _level.hud.getButtonGroup()->addChild(_champion);
    orrin::Align(_champion).leftMargin(0).topMargin(230);
    _champion->setCallBack([this] { onChampionEntryClicked(); });
}

void LevelEntries::showHoursRushWelcome(const std::function<void()>& next) {
    _hours && _hours->shouldShowWelcome() ? _hours->showWelcome(next) : next();
}

void LevelEntries::showChampionDialogs(const std::function<void()>& next) {
    if (!_champion || !_champion->shouldShowDialogs()) return next();
    // Whether the race is over is settled before the dialogs open, since collecting the prize may
    // change that answer. `next` is captured by copy, because the caller's reference may be gone
    // by the time the player answers.
    _champion->showDialogs(guarded(&_level.scene, [this, next, raceIsOver = _champion->shouldShowCollectDialog()] {
        if (raceIsOver) removeChampionEntry();
        next();
    }));
}

// Catching up with the clock

LevelEntries::Phase LevelEntries::hoursRushPhase() {
    const HoursRushManager* rush = HoursRushManager::shared();
    // Until the welcome has started the rush, its window moves along with every look.
    const bool running = rush->getState() == HoursRushManager::kRunning;
    // With the end left at zero, two looks at a rush that has not started compare equal. Its
    // moving end would otherwise pass for a change and renew the entry for nothing.
    return {rush->canShowEntry(), rush->getState(), running ? rush->getEndTime() : 0};
}

LevelEntries::Phase LevelEntries::championPhase() {
    const ChampionManager* race = ChampionManager::shared();
    return {race->canShowEntry(), race->getState(), race->getEndTime()};
}

// Tries at once, and only if that fails looks again every half second until one try succeeds.
// Levels that are not ordinary are left out.
void LevelEntries::catchUpWithTheClock() {
    if (!_level.isOrdinary() || tryToCatchUp()) return;
    _level.scene.schedule(
        [this](float) {
            if (tryToCatchUp()) _level.scene.unschedule(kCatchUpTimer);
        },
        kCatchUpInterval, kCatchUpTimer);
}

bool LevelEntries::tryToCatchUp() {
    // These checks come before anything is updated, so a refusal changes nothing and the next try
    // still sees the event's old phase. They also keep a welcome or prize from opening over a
    // paused level.
    if (!_level.isPlaying() || _level.paused || !_level.takesInput()) return false;
    // A level that is still coming in, behind the loading cover, has its start-up chain ahead of it, which shows the
    // same dialogs.
    if (Director::get().getRunningScene() != &_level.scene) return false;

    // Renewed when the clock has changed the event, or when a fresh level would show or leave out its entry.
    const Phase hoursBefore = hoursRushPhase();
    HoursRushManager::shared()->updateEventState();
    const Phase hoursNow = hoursRushPhase();
    // The first test catches a change made by this update. The second catches an entry that was
    // already out of step: if the rush may be shown in both looks but `_hours` is null, the phases
    // are equal and the entry is still made.
    if (hoursNow != hoursBefore || hoursNow.shown != (_hours != nullptr)) renewHoursRushEntry();

    const Phase raceBefore = championPhase();
    ChampionEntry::bringRaceUpToDate();
    const Phase raceNow = championPhase();
    if (raceNow != raceBefore || raceNow.shown != (_champion != nullptr)) renewChampionEntry();
    return true;
}

// The new entry may be null, and addHoursRushEntry still runs then, to place the title again. The
// welcome gets an empty continuation, since in the middle of a level no start-up step waits for
// it.
void LevelEntries::renewHoursRushEntry() {
    fadeAway(_hours);
    _hours = HoursRushEntry::showIfAny();
    // One that waits for its welcome is clear until that has been answered.
    if (_hours && !_hours->shouldShowWelcome()) {
        _hours->setOpacity(0);
        _hours->runAction(fadeIn(kFadeSeconds));
    }
    addHoursRushEntry();
    showHoursRushWelcome([] {});
}

// With no new entry, both calls below fall through: nothing is added, and the dialogs go straight
// to their empty continuation.
void LevelEntries::renewChampionEntry() {
    fadeAway(_champion);
    _champion = ChampionEntry::showIfAny();
    addChampionEntry();
    showChampionDialogs([] {});
}

// Clicks

void LevelEntries::onHoursEntryClicked() {
    auto* dialog = _level.isPlaying() ? orrin::show<HoursRushDialog>() : nullptr;
    if (!dialog) return;
    HoursRushManager::shared()->reportProgress("Hour_button_click");
    _level.scene.pauseGame();
    dialog->setCallback(guarded(&_level.scene, [this](int /*result*/) { _level.scene.resumeGame(); }));
}

void LevelEntries::onChampionEntryClicked() {
    if (!_level.isPlaying() || !_champion) return;
    const ChampionManager* race = ChampionManager::shared();
    race->reportStanding("Champion_button_click");
    _level.scene.pauseGame();
    // A race that has not started has no standing to show, so the click leads to the invitation
    // instead, and its answer resumes the level.
    if (!race->isStarted())
        return ChampionWelcome::invite(guarded(&_level.scene, [this] { _level.scene.resumeGame(); }));
    _champion->showChampionDialog(guarded(&_level.scene, [this, race] {
        // Asked when the dialog is answered, not at the click, because the race may have ended in
        // between.
        if (!race->isPlaying()) removeChampionEntry();
        _level.scene.resumeGame();
    }));
}

void LevelEntries::removeChampionEntry() {
    fadeAway(_champion);
}

void LevelEntries::onTravelEntryClicked() {
    auto* diary = _level.isPlaying() ? orrin::show<TravelDiaryDialog>() : nullptr;
    if (!diary) return;
    _level.scene.pauseGame();
    diary->setCallback(guarded(_travel, [this](int /*result*/) {
        _level.scene.resumeGame();
        _travel->updateState();
    }));
    Stats::onEvent("Travel_entry_click");
}

void LevelEntries::checkIfCollect() {
    if (!_level.endsOrdinaryLevel()) return;
    // An entry whose race has not started, or is already over, stays on screen but takes no credit
    // for the win.
    const bool racing = _champion && ChampionManager::shared()->isPlaying();
    if (_hours) _hours->runCollectAnimation();
    if (racing) _champion->runCollectAnimation(_hours);
    // The argument is the number of entries that collect ahead of this one: 2 with both the rush
    // and a race, 1 with either, 0 when it is alone.
    if (_travel && _travel->isVisible()) _travel->runCollectAnimation((_hours ? 1 : 0) + (racing ? 1 : 0));
    _level.hud.fadeOutButtons();
    fadeOutTree(_stageColumn);
}

// Reaches the entries whether or not they have begun, since a win can be taken back before its
// collecting step at 0.8 s.
void LevelEntries::stopCollecting() {
    if (_hours) _hours->stopCollectAnimtion();
    if (_champion) _champion->stopCollectAnimtion();
    if (_travel) _travel->stopCollectAnimtion();
}

void LevelEntries::finishStage() {
    if (_stageColumn) _stageColumn->finishStage();
}
