/*
 * Answers taps on the level's buttons by opening a dialog, or by restarting, skipping or leaving
 * the level. A tap first checks that the level is in play, then shows the dialog, and pauses the
 * scene only once that dialog exists. From there the pause belongs to the dialog: its answer or
 * its closing resumes the game, unless the player leaves. The home menu passes its pause on to the
 * settings or the challenge list, which then have to end it themselves.
 */
#include "game/level/scene/LevelControls.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/dialogs/SettingDialog.h"
#include "game/events/challenge/DialogChallengeList.h"
#include "game/events/challenge/DialogChallengeQuit.h"
#include "game/level/dialogs/DialogHome.h"
#include "game/level/scene/Level.h"
#include "game/player/Settings.h"
#include "game/player/shop/ThemeDialog.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

using namespace engine;

namespace {

constexpr float kButtonFadeSeconds = 0.1f;

}  // namespace

void LevelControls::onBtnHomeClicked() {
    // Null both when the level is not in play and when no menu could be shown. Returning before
    // pauseGame matters, since without a menu nothing would resume the game.
    auto* menu = _level.isPlaying() ? orrin::show<DialogHome>() : nullptr;
    if (!menu) return;
    _level.scene.pauseGame();
    menu->setCallback(guarded(&_level.scene, [this](int choice) { onHomeChoice(choice); }));
}

void LevelControls::onHomeChoice(int choice) {
    // The scene is still paused by the home menu here, so a branch must resume it, hand the pause
    // to another dialog or leave the level. An unknown choice resumes too.
    switch (choice) {
        case DialogHome::kSettings: return showSettings();
        case DialogHome::kChallenges: return openChallenges();
        case DialogHome::kCity: return enterCity();
        case DialogHome::kBackToLevel:
        default: return _level.scene.resumeGame();
    }
}

void LevelControls::showSettings() {
    auto* settings = orrin::show<SettingDialog>();
    // Without the dialog no closing will follow, so the home menu's pause has to end here.
    if (!settings) return _level.scene.resumeGame();
    afterClosing(settings, [this] { _level.scene.resumeGame(); });
}

void LevelControls::afterClosing(Node* dialog, std::function<void()> action) {
    // By way of an action, which never runs if the dialog leaves only because the whole scene does.
    dialog->setOnExitCallback(
        guarded(&_level.scene, [this, action = std::move(action)] { _level.scene.runAction(call(action)); }));
}

void LevelControls::openChallenges() {
    Stats::onEvent("Challenge_entry_click");
    auto* list = orrin::show<DialogChallengeList>(DialogChallengeList::kNoLevel, DialogChallengeList::kFromMenu, false);
    if (!list) return _level.scene.resumeGame();
    // The result is ignored, unlike in LevelFlow::showChallengeList: here the list was only a
    // detour from a level that goes on.
    list->setCallback(guarded(&_level.scene, [this](int /*result*/) { _level.scene.resumeGame(); }));
}

void LevelControls::askToQuitChallenge() {
    Stats::onEvent("Challenge_quit_click");
    auto* question = orrin::show<DialogChallengeQuit>();
    if (!question) return;
    _level.scene.pauseGame();
    question->setCallback(guarded(&_level.scene, [this](int choice) {
        // Quitting leaves the scene paused under the challenge list.
        if (choice != DialogChallengeQuit::kQuit) return _level.scene.resumeGame();
        _level.scene.showChallengeList(LevelFlow::kChallengeQuit, false);
    }));
}

void LevelControls::enterCity() {
    Settings::set(Settings::kBuildingBtnFirstClick, false);
    Stats::onEvent("City_enter_click");
    // The city's info is read when the factory runs, not at the click.
    _level.flow.leaveFor([] { return create<City>(BuildingManager::shared()->getCurrentCityInfo()); }, true);
}

void LevelControls::onBtnRestartClicked() {
    if (!_level.isPlaying()) return;
    // A static count, so it outlives this scene. It also counts a skipped boss level, and a
    // challenge that the player then decides not to quit.
    ++GameScene::_restartCount;
    if (_level.isBoss()) {
        _level.flow.skipBonusLevel("game");
    } else if (_level.isChallenge()) {
        askToQuitChallenge();
    } else {
        _level.analytics.reportGameRestartEvent();
        if (_level.shouldShowAd()) AdManager::shared()->show(AdPlacement::kGameRestart);
        _level.scene.restartGame(_level.isKind(PuzzleType::kStage));
    }
}

void LevelControls::onBtnThemeClicked() {
    auto* shop = _level.isPlaying() ? orrin::show<ThemeDialog>(ThemeDialog::kEnterFrom::kGame) : nullptr;
    if (!shop) return;
    _level.scene.pauseGame();
    Node* buttons = _level.hud.getButtonGroup();
    orrin::enableCascadeOpacityRecursively(buttons);
    buttons->runAction(sequence(fadeOut(kButtonFadeSeconds), hideSelf()));

    // The theme ids are captured while the shop opens, before the player can change them, so
    // skinChanged is given those from before the visit.
    const auto returnToLevel = [this, buttons, oldIds = shop->getSavedThemeIds()] {
        _level.skins.skinChanged(oldIds);
        _level.scene.resumeGame();
        // If the shop closes within the 0.1 s fade, the unfinished sequence would still end by
        // hiding the buttons.
        buttons->stopAllActions();
        buttons->runAction(sequence(showSelf(), fadeIn(kButtonFadeSeconds)));
        _level.hud.updateThemeNewIcon();
    };
    afterClosing(shop, returnToLevel);
}
