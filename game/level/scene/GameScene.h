#pragma once

#include <memory>
#include <string>

#include "Velko/Classes/scenes/StatefulScene.h"
#include "game/level/scene/PlayState.h"

class Puzzle;
struct Level;

/// The screen on which one level is played. The next level, a restart and a challenge each get a new scene; only the
/// stages of a multi-stage level share one. This class is the face that the rest of the game sees: the work is done by
/// the collaborators in `Level`.
class GameScene : public orrin::StatefulScene {
public:
    // Statistics of the level at hand. They outlive the scene, so that a restarted level keeps counting.
    static inline float _elapsed = 0;  ///< Seconds.
    static inline int _restartCount = 0;
    static inline int _failedCount = 0;
    static inline int _shakeCount = 0;
    static void cleanGamePuzzleState();

    /// Null while another scene or a transition runs.
    static GameScene* getCurrent();

    GameScene();
    ~GameScene() override;

    /// These three play whichever level the store offers next; the state is not used.
    bool init() { return init(nullptr, false); }
    bool init(orrin::SceneState* state) override { return init(state, false); }
    bool init(orrin::SceneState* state, bool suppressBonusIntro);
    bool init(Puzzle* puzzle);
    orrin::SceneState* getState() override;

    /// Null when the store had no level to offer.
    Puzzle* getPuzzle() const;
    int getCurrentPuzzleId() const;
    /// A further stage counts as `kPostWin` until it has faded in.
    PlayState getPlayState() const;
    Level& getLevel() const { return *_level; }

    /// For the time that a dialog covers the level.
    void pauseGame();
    void resumeGame();
    /// Back from the background: the entries of the events that have moved on meanwhile are made again.
    void catchUpWithTheClock();

    // Each of these closes the loading layer over the screen and then replaces the scene.
    void switch2NextGame(bool suppressBonusIntro);
    /// With `samePuzzle` false the store chooses afresh, which after an unfinished classic level is that level again.
    void restartGame(bool samePuzzle);
    void startChallenge(Puzzle* puzzle);

    /// Does nothing unless this is a challenge level. `mode` is 1 failed, 2 won or 3 quit.
    void showChallengeList(int mode, bool firstFinish);
    void showFireworks();
    /// `location` names the place where the player chose to skip.
    void reportGameSkipEvent(const std::string& location);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;

private:
    std::unique_ptr<Level> _level;
};
