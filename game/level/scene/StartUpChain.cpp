/*
 * Prepares a level that has just appeared, then walks through a chain of checks, each of which may
 * put a dialog or an animation before the player's first move. A check either calls `next` at once
 * or leaves that to its dialog, so the following check waits until the dialog has closed. Leaving
 * `next` uncalled ends the chain, as when a sign-in restarts the game or a bonus level is skipped.
 * A further stage goes through the lucky ticket check alone.
 */
#include "game/level/scene/StartUpChain.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/services/UpdateChecker.h"
#include "Velko/Classes/util/Make.h"
#include "game/dialogs/UpdateDialog.h"
#include "game/level/dialogs/DialogBonusLevel.h"
#include "game/level/dialogs/DialogTutorial.h"
#include "game/level/objects/Bowl.h"
#include "game/level/scene/Level.h"
#include "game/player/Settings.h"
#include "game/player/account/SignGuideDialog.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/DialogLuckyDraw.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

using namespace engine;

namespace {

// Results of the sign-in suggestion. After a failed attempt it stays open, and reports again later.
constexpr int kSuggestionClosed = 0;
constexpr int kSignedIn = 1;

/// True once in the life of an install.
bool takeTutorialTurn(const char* key) {
    // A key that was never stored reads as true, so the first call takes the turn and stores false
    // for all later ones.
    if (!Settings::getBool(key, true)) return false;
    Settings::set(key, false);
    return true;
}

}  // namespace

void StartUpChain::run() {
    orrin::UpdateChecker::showUpdateIfAny([] { return create<UpdateDialog>(); });
    _level.shake.setAccelerometerEnabled(true);
    AdManager::shared()->showBanner();
    if (_level.shouldShowAd()) AdManager::shared()->show(AdPlacement::kGameEnter);
    _level.field->getStand().getBowl()->idling();
    LevelSkins::ensureEmojiPlistFileAdded(SkinManager::activeEmoj()->getId());

    // The checks run in the order listed. The closing lambda runs only after the last of them has
    // called `next`, so the camera move and the tutorial text do not start behind a dialog of this
    // chain.
    runSteps(&_level.scene, this,
             {
                 &StartUpChain::checkToShowLuckyTicket,
                 &StartUpChain::checkToShowDialogsOnStartUp,
                 &StartUpChain::checkBossLevelDialog,
                 &StartUpChain::checkToShowDialogTutorial,
                 &StartUpChain::checkToShowHoursRushWelcome,
                 &StartUpChain::checkToChampionWelcome,
             },
             [this] {
                 _level.camera.moveLongPuzzleWhenInit();
                 _level.guide.checkToShowTutorialDesc();
             });
}

void StartUpChain::runForNextStage() {
    _level.shake.setAccelerometerEnabled(true);
    runSteps(&_level.scene, this, {&StartUpChain::checkToShowLuckyTicket},
             [this] { _level.camera.moveLongPuzzleWhenInit(); });
}

void StartUpChain::checkToShowLuckyTicket(const NextStep& next) {
    // The draw is asked with the index plus one: the level at index 9 asks about 10.
    if (!_level.endsOrdinaryLevel() || !DialogLuckyDraw::isReady(_level.puzzle->index + 1)) return next();
    _level.field->getStand().getBowl()->runLuckyTicketAnimation(next);
}

void StartUpChain::checkToShowDialogsOnStartUp(const NextStep& next) {
    auto* suggestion = _level.isOrdinary() && SignGuideDialog::isReady() ? orrin::show<SignGuideDialog>() : nullptr;
    if (!suggestion) return next();
    suggestion->setCallback(guarded(&_level.scene, [this, next](int result) {
        // The restart replaces the rest of the chain, so `next` is not called. A result other than
        // these two leaves the chain waiting for a later report.
        if (result == kSignedIn) _level.scene.restartGame(false);
        if (result == kSuggestionClosed) next();
    }));
}

void StartUpChain::checkBossLevelDialog(const NextStep& next) {
    auto* intro = _level.isBoss() && !_level.suppressBonusIntro ? orrin::show<DialogBonusLevel>(0.3f) : nullptr;
    if (!intro) return next();
    intro->setCallback(guarded(&_level.scene, [this, next](int choice) {
        // A skip returns before the enter event is reported and before `next`, so the chain ends
        // here.
        if (choice == DialogBonusLevel::kSkip) return _level.flow.skipBonusLevel("enter");
        Stats::onEvent("Bonus_level_continue");
        _level.analytics.reportGameEnterEvent();
        next();
    }));
}

void StartUpChain::checkToShowDialogTutorial(const NextStep& next) {
    const Puzzle& puzzle = *_level.puzzle;
    Node* stepPanel = _level.hud.getStepPanel();
    // The test for pins comes first, so that a level without them does not use up the one turn;
    // magnets work the same way. The step panel has no such turn and is reason enough for the
    // dialog each time.
    const bool pressPins = !puzzle.pressPins.empty() && takeTutorialTurn(Settings::kPressPinTutorial);
    const bool magnets = !puzzle.magnets.empty() && takeTutorialTurn(Settings::kMagnetTutorial);
    if (!stepPanel && !pressPins && !magnets) return next();

    auto* tutorial = orrin::show<DialogTutorial>(pressPins, magnets, stepPanel ? puzzle.stepLimit : 0, stepPanel);
    if (!tutorial) return next();
    if (stepPanel) stepPanel->setOpacity(0);  // The goal page flies up there and reveals it.
    tutorial->setCallback([next](int) { next(); });
}

void StartUpChain::checkToShowHoursRushWelcome(const NextStep& next) {
    _level.entries.showHoursRushWelcome(next);
}

void StartUpChain::checkToChampionWelcome(const NextStep& next) {
    _level.entries.showChampionDialogs(next);
}
