/*
 * Takes a level from creation to replacement by passing the steps to the collaborators in Level.
 * An init overload stores or loads the puzzle and builds the level, onEnter starts physics and
 * contacts, and the end of the transition starts play or shows a waiting screen. To leave, the
 * switch, restart and challenge methods hand the flow a function that creates the next scene. The
 * static counters are shared by successive scenes until cleanGamePuzzleState clears them.
 */
#include "game/level/scene/GameScene.h"

#include "Velko/Classes/util/PicturesAhead.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/app/LoadingLayer.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/level/objects/Bomb.h"
#include "game/level/scene/Fireworks.h"
#include "game/level/scene/Level.h"
#include "game/level/scene/WaitingScreen.h"
#include "game/level/store/PuzzleStore.h"

using namespace engine;

void GameScene::cleanGamePuzzleState() {
    _elapsed = 0;
    _restartCount = _failedCount = _shakeCount = 0;
}

GameScene* GameScene::getCurrent() {
    return dynamic_cast<GameScene*>(Director::get().getRunningScene());
}

GameScene::GameScene() : _level(std::make_unique<Level>(*this)) {}

GameScene::~GameScene() = default;

// The puzzle must be stored before the general init runs, which asks the store only when it finds
// none. A null puzzle therefore means the store's choice.
bool GameScene::init(Puzzle* puzzle) {
    _level->puzzle = puzzle;
    return init();
}

bool GameScene::init(orrin::SceneState* state, bool suppressBonusIntro) {
    if (!StatefulScene::init(state)) return false;
    setContent("game_scene");
    _level->suppressBonusIntro = suppressBonusIntro;
    if (!_level->puzzle) _level->puzzle = PuzzleStore::shared()->loadNextGame();
    MiniEventManager::shared()->checkActiveEventTimeUp();
    _level->build();
    return true;
}

orrin::SceneState* GameScene::getState() {
    return orrin::makeState<GameScene>();
}

Puzzle* GameScene::getPuzzle() const {
    return _level->puzzle;
}

int GameScene::getCurrentPuzzleId() const {
    return _level->puzzle ? _level->puzzle->id : 0;
}

// The state of a new stage is already kPlaying while it fades in, so the flow is asked as well
// before play is reported.
PlayState GameScene::getPlayState() const {
    return _level->isPlaying() && _level->flow.isStageFadingIn() ? PlayState::kPostWin : _level->state;
}

// The field can be gone once the result is shown. The flag, the physics and the pin checker are
// still stopped then, and only the bombs are left out.
void GameScene::pauseGame() {
    _level->paused = true;
    _level->world->setAutoStep(false);
    _level->moves.unschedulePinPulledChecker();
    if (!_level->field) return;
    for (Bomb* bomb : _level->field->getBombs()) bomb->pause();
}

void GameScene::catchUpWithTheClock() {
    if (_level->puzzle) _level->entries.catchUpWithTheClock();
}

void GameScene::resumeGame() {
    if (!_level->field) return;
    _level->paused = false;
    _level->world->setAutoStep(true);
    for (Bomb* bomb : _level->field->getBombs()) bomb->resume();
    _level->moves.checkAllPinPulledGameOver();
    _level->hint.checkToShowTipsForLongLevel();
}

void GameScene::switch2NextGame(bool suppressBonusIntro) {
    _level->flow.leaveFor([suppressBonusIntro] { return engine::create<GameScene>(nullptr, suppressBonusIntro); });
}

void GameScene::restartGame(bool samePuzzle) {
    // The counted pointer travels inside the function, so the puzzle outlives this scene's level.
    // A null one lets the next scene ask the store.
    const RefPtr<Puzzle> puzzle = samePuzzle ? getPuzzle() : nullptr;
    _level->flow.leaveFor([puzzle] { return engine::create<GameScene>(puzzle.get()); });
}

void GameScene::startChallenge(Puzzle* puzzle) {
    // A challenge starts its statistics from zero, whereas restartGame leaves them running.
    cleanGamePuzzleState();
    _level->flow.leaveFor([puzzle = RefPtr(puzzle)] { return engine::create<GameScene>(puzzle.get()); });
}

void GameScene::showChallengeList(int mode, bool firstFinish) {
    if (_level->isChallenge()) _level->flow.showChallengeList(mode, firstFinish);
}

void GameScene::showFireworks() {
    launchFireworks(*this);
}

void GameScene::reportGameSkipEvent(const std::string& location) {
    _level->analytics.reportGameSkipEvent(location);
}

void GameScene::onEnter() {
    StatefulScene::onEnter();
    _level->world->setAutoStep(true);
    _level->contacts.listen();
}

void GameScene::onEnterTransitionDidFinish() {
    StatefulScene::onEnterTransitionDidFinish();
    LoadingLayer::disappear();
    TextureCache::get().removeIdleTextures();
    // Bursts that come at a touch or a contact cannot wait for their pictures.
    orrin::askForPictures({"particle/color.plist", "particle/box_smoke.plist", "particle/fireworks_s.plist",
                           "particle/fireworks_s_2.plist", "particle/car_smoke.plist", "particle/car_smoke_2.plist",
                           "particle/done_flower.plist", "particle/fireworks0.plist", "particle/fireworks1.plist",
                           "particle/star_tail.plist", "spine/smoke.json"});
    if (_level->puzzle) {
        _level->startUp.run();
    } else {
        addChild(engine::create<WaitingScreen>(), WaitingScreen::kZOrder);
    }
}

void GameScene::onExit() {
    // The handlers belong to this scene's level, so the world must let go of them before the scene
    // leaves. onEnter sets them again.
    _level->world->setContactListener({});
    StatefulScene::onExit();
    _level->skins.releaseTextures();
}

void GameScene::update(float seconds) {
    // Runs only after Level::build has scheduled updates, which it does when there is a puzzle, so
    // the waiting screen adds no playing time.
    _elapsed += seconds;
}
