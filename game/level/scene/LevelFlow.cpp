/*
 * Takes a level from the end of play to its result, on to its next stage, or out to another scene.
 * A win and a loss both pass through endPlay, which closes the level to the player, and then run
 * timed actions on the scene that lead to the result. While the truck is still driving off the win
 * is not final: gameOver can cancel it and turn it into a loss. When the truck is away,
 * showWinDialog either builds the next stage in place or records the progress, tears the level
 * down and starts what follows the win.
 */
#include "game/level/scene/LevelFlow.h"

#include <array>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Vibration.h"
#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/text/Label.h"
#include "game/app/LoadingLayer.h"
#include "game/app/Sounds.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/events/challenge/DialogChallengeList.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Level.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/DoneDialog.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

/// By `FailReason`: the seconds that the player gets to watch what went wrong, before a last pause.
constexpr std::array kFailDelays{1.6f, 2.f, 2.f, 1.f, 0.f};
constexpr float kPauseBeforeFailResult = 0.55f;

// Seconds from the win.
constexpr float kCheerAt = 0.1f;
constexpr float kFireworksAt = 0.5f;
constexpr float kCollectAt = 0.8f;
constexpr float kTakeOffAt = 1.2f;
constexpr float kMarkFadesAt = 1.5f;
/// Between the busy frames of the fireworks and of the take-off, and some seconds before the result.
constexpr float kAskForResultAt = 0.3f;

constexpr float kStageFadeSeconds = 0.5f;

Action* after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace

// Runs twice when a win turns into a loss, so each step has to bear repeating; that is why the
// shield is added only if there is none yet.
void LevelFlow::endPlay(PlayState state) {
    _level.state = state;
    _level.shake.setAccelerometerEnabled(false);
    _level.scene.unscheduleUpdate();
    _level.field->removeBoundary();
    if (!_shield) _shield = _level.addTouchShield();
    // The face that smiles or cries is the player's of this moment, which a cloud save may have changed.
    LevelSkins::ensureEmojiPlistFileAdded(SkinManager::activeEmoj()->getId());
}

void LevelFlow::gameWin() {
    // A second win is refused, and so is one with a bomb already in the bowl.
    if (!_level.isPlaying() || _level.bombInBowl) return;
    endPlay(PlayState::kWinning);
    // The truck takes a few seconds to drive away, which is time enough to decode the result that follows; it is
    // asked for after the win's own first frames.
    if (!_level.hasFurtherStage()) _level.scene.runAction(after(kAskForResultAt, [] { DoneDialog::askForPictures(); }));
    BowlStand& stand = _level.field->getStand();
    stand.removeBowlWall(0.5f);
    showFullMark();
    _level.postWin.scatterFlowers();
    _level.collector.liftVelocityLimit();

    // The load hops with the truck as it starts.
    Action* hop = sequence(moveBy(0.1f, {0, 4}), moveBy(0.07f, {0, -4}));
    // The hop rises 4 and drops 4 in 0.17 s, so after two of them the load is back at its old
    // height. It waits 1.2 s, to fall together with the truck's start.
    _level.field->getBallHolder()->runAction(sequence(delay(kTakeOffAt), repeat(hop, 2)));

    // The captured reference keeps the bowl alive until the action runs. That is at 0.1 s, so the
    // bowl is handed the remaining 1.1 s and takes off at 1.2 s from the win.
    const auto driveAway = [this, bowl = RefPtr(stand.getBowl())] {
        Sounds::playEffect(Sounds::EffectType::kFull);
        bowl->driveAway(kTakeOffAt - kCheerAt, [this] { showWinDialog(); });
    };
    // All of this hangs on the scene, where cancelWin can drop whatever is still to come with one
    // call. Fireworks are kept for the last stage.
    _level.scene.runAction(
        spawn(after(kCheerAt, driveAway),
              _level.hasFurtherStage() ? nullptr : after(kFireworksAt, [this] { _level.scene.showFireworks(); }),
              after(kCollectAt, [this] { _level.entries.checkIfCollect(); }),
              after(kMarkFadesAt, [this] { fadeAway(_fullMark, 0.7f); })));
}

void LevelFlow::showFullMark() {
    Node* percent = _level.field->getStand().getPercentLabel();
    // Put under the label's own parent, so that the label's position can be copied as it is.
    _fullMark = orrin::makeSprite(percent->getParent(), "game/img_100.png");
    fadeOutAndRemove(percent, 0.1f);
    if (!_fullMark) return;
    _fullMark->setPosition(percent->getPosition());
    _fullMark->setOpacity(0);
    _fullMark->runAction(sequence(fadeIn(kFadeSeconds), call(shortVibrate)));
}

void LevelFlow::showWinDialog() {
    // The call comes from the bowl, not from the scene's actions. If the level has been lost in
    // the meantime, the win must not be carried through.
    if (_level.state != PlayState::kWinning) return;
    _level.state = PlayState::kPostWin;
    _level.bombInBowl = false;
    if (_level.shouldShowAd()) AdManager::shared()->show(AdPlacement::kGameFinish);

    // If the next stage cannot be loaded this is null, and the level ends as a full win instead.
    if (Puzzle* stage = _level.hasFurtherStage() ? PuzzleStore::shared()->loadNextStage(_level.puzzle) : nullptr) {
        // The finish is reported before the puzzle changes and the entry after it, so each event
        // goes out while its own stage is the current one.
        _level.analytics.reportGameFinishEvent();
        _level.puzzle = stage;
        genNextStage();
        _level.analytics.reportGameEnterEvent();
        return;
    }

    const bool firstFinish =
        _level.isChallenge() && UserData::shared()->setChallengeState(_level.puzzle->index, UserData::kChallengeWon);
    // Reported before the next line moves the player's indexes on to the following level.
    _level.analytics.reportGameWinEvents();
    updateGamePuzzleIndex();
    if (!_level.entries.getHoursRushEntry()) HoursRushManager::shared()->addPreFinishCount();
    destroyContainer();
    _level.postWin.run(firstFinish);
}

void LevelFlow::genNextStage() {
    Bowl* oldBowl = _level.field->getStand().getBowl();
    oldBowl->removeSmoke(kFadeSeconds);
    oldBowl->removeFromParent();
    fadeAway(_level.field, kStageFadeSeconds);
    // The old field is still fading, but its bodies must not meet those of the new stage. This has
    // to come before the rebuild, as it would otherwise clear the new bodies too.
    _level.world->removeAllBodies();

    // The rules run from here on, so that nothing that happens during the fade is missed. Only the player has to wait.
    _stageFadingIn = true;
    _level.rebuildGameContainer();
    _level.hud.rebuildStepPanel();
    _level.entries.finishStage();

    orrin::enableCascadeOpacityRecursively(_level.field);
    _level.field->setOpacity(0);
    // The player waits 0.9 s in all: 0.4 s of delay and 0.5 s of fading in.
    _level.field->runAction(sequence(delay(0.4f), fadeIn(kStageFadeSeconds), call([this] {
                                         _stageFadingIn = false;
                                         // The rules already ran during the fade, so the stage may
                                         // be decided by now. The shield then stays up for the
                                         // result, and neither the updates nor the start-up begin.
                                         if (!_level.isPlaying()) return;
                                         discard(_shield);
                                         _level.scene.scheduleUpdate();
                                         _level.startUp.runForNextStage();
                                     })));
}

void LevelFlow::updateGamePuzzleIndex() {
    UserData* player = UserData::shared();
    const Puzzle& puzzle = *_level.puzzle;
    if (_level.isOrdinary()) player->updateClassicIndex(player->getClassicIndex() + 1);
    // Adds one less than the number of stages: a puzzle of three moves the index on by 2.
    if (_level.isKind(PuzzleType::kStage)) player->setStageIndex(player->getStageIndex() + puzzle.stageCount - 1);
    if (_level.isBoss()) {
        player->setBossSkip(true);
        player->setBossIndex(puzzle.index + 1);
        player->setBossFinishCount(player->getBossFinishCount() + 1);
    }

    // Read after the changes above, so that this win can be part of the count; the upload likewise
    // comes after them.
    const int finished = player->getTotalFinishCount();
    Stats::setUserProperty("max_lv", finished);
    velko::setGameLevelForAd(finished);
    AccountStore::shared()->uploadDataToServer();
    if (TravelEventManager* travel = TravelEventManager::shared(); travel->shouldSyncAchievement())
        travel->syncAchievement();
}

void LevelFlow::gameOver(FailReason reason) {
    if (_level.isDecided()) return;
    // Has to come before the new actions below, since it stops everything on the scene and would
    // drop the failed dialog with the rest.
    if (_level.state == PlayState::kWinning) cancelWin();
    endPlay(PlayState::kFailed);
    _level.failReason = reason;
    _level.field->getStand().removeBowlWall(0);

    ++GameScene::_failedCount;
    _level.analytics.reportGameFailEvent();
    if (_level.isBoss()) Settings::set(Settings::kLastBossFailedLevel, _level.puzzle->index);

    // The table is indexed by the reason's value, so it must keep the order of FailReason and have
    // an entry for each. The first reason waits 1.6 + 0.55 = 2.15 s, the last only the 0.55 s
    // pause.
    const float wait = kFailDelays[static_cast<size_t>(reason)] + kPauseBeforeFailResult;
    _level.scene.runAction(sequence(after(wait, [this, reason] { showFailedDialog(reason); }), after(0.3f, [this] {
                                        if (_level.shouldShowAd() && !_level.isBoss())
                                            AdManager::shared()->show(AdPlacement::kGameFinish);
                                    })));
}

void LevelFlow::cancelWin() {
    _level.field->getStand().getBowl()->resetWinState();
    _level.field->getBallHolder()->stopAllActions();
    // Drops the steps of the win that have not run yet, such as the fireworks or the collecting.
    // Those already begun elsewhere, on the bowl, the balls, the entries and the mark, are stopped
    // one by one around it.
    _level.scene.stopAllActions();
    _level.scene.setPosition({});  // A screen shake may have been among them.
    _level.entries.stopCollecting();
    if (_fullMark) _fullMark->stopAllActions();
    fadeAway(_fullMark);
}

void LevelFlow::showFailedDialog(FailReason reason) {
    _level.bombInBowl = false;
    if (_level.isChallenge()) {
        showChallengeList(kChallengeFailed, false);
    } else {
        orrin::show<DoneDialog>(_level.puzzle->index + 1, DoneDialog::Type::kFailed, _level.isBoss(), reason);
    }
    destroyContainer();
}

// Works 0.2 s after the call, so the result can come up before the level goes. The container is
// tested only then, because another call may have taken it away in the meantime.
void LevelFlow::destroyContainer() {
    _level.scene.runAction(after(0.2f, [this] {
        if (!_level.container) return;
        _level.scene.pauseGame();
        _level.camera.stop();
        _level.hint.reset();
        _level.backdrop.outliveContainer();
        _level.hud.fadeOut();
        fadeOutTree(_level.field->getStand().getPercentLabel());  // A full truck has handed it to the scene.
        _level.container->setLocalZOrder(20);
        // Released only after the label has been fetched through it on the line before the last;
        // nothing further down may use the field.
        _level.field.reset();
        fadeAway(_level.container);
    }));
}

// Moves the player past the boss as a win would, but leaves the count of finished bosses as it
// was.
void LevelFlow::skipBonusLevel(const std::string& location) {
    _level.analytics.reportGameSkipEvent(location);
    UserData* player = UserData::shared();
    player->setBossSkip(true);
    player->setBossIndex(player->getBossIndex() + 1);
    _level.scene.restartGame(false);
}

void LevelFlow::showChallengeList(int mode, bool firstFinish) {
    GameScene::cleanGamePuzzleState();
    _level.shake.setAccelerometerEnabled(false);
    auto* list = orrin::show<DialogChallengeList>(_level.puzzle->index, mode, firstFinish);
    // Without the list there is nothing to choose from, so the scene restarts rather than leave
    // the player at a finished level.
    if (!list) return _level.scene.restartGame(false);
    list->setCallback(guarded(&_level.scene, [this](int result) {
        if (result != DialogChallengeList::kLeaveChallenges) return;
        GameScene::cleanGamePuzzleState();
        _level.scene.restartGame(false);
    }));
}

void LevelFlow::leaveFor(SceneFactory makeScene, bool toCity) {
    _level.shake.setAccelerometerEnabled(false);
    // `toCity` picks the transition and the preparation together; other scenes get an empty
    // function, meaning that there is nothing to prepare.
    LoadingLayer::leaveScene(_level.scene, std::move(makeScene), toCity,
                             toCity ? City::kTransition : "trans/trans_loading",
                             toCity ? City::prepare : std::function<bool()>());
}
