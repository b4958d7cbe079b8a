#pragma once

#include "engine/scene/Scene.h"
#include "game/level/scene/LevelRole.h"
#include "game/level/scene/PlayState.h"

/// The level's course from the moment that it is won or lost until the next scene takes over.
class LevelFlow : public LevelRole {
public:
    using LevelRole::LevelRole;
    using SceneFactory = std::function<engine::Scene*()>;

    /// How a challenge level ended, as the challenge list knows it.
    enum ChallengeMode : int { kChallengeFailed = 1, kChallengeWon = 2, kChallengeQuit = 3 };

    void gameWin();
    /// The first failure counts. It also takes back a win, as long as the truck is still on the screen.
    void gameOver(FailReason reason);
    bool isStageFadingIn() const { return _stageFadingIn; }

    void skipBonusLevel(const std::string& location);
    void showChallengeList(int mode, bool firstFinish);
    /// Closes the loading layer over the screen, and only then builds the next scene, where no one sees the hitch.
    void leaveFor(SceneFactory makeScene, bool toCity = false);

private:
    /// What a win and a failure share: the level stops listening, counting time and fencing the balls in.
    void endPlay(PlayState state);
    void showFullMark();
    void cancelWin();
    void showWinDialog();
    void genNextStage();
    void updateGamePuzzleIndex();
    void showFailedDialog(FailReason reason);
    void destroyContainer();

    engine::RefPtr<engine::Node> _shield;
    engine::RefPtr<engine::Node> _fullMark;
    bool _stageFadingIn = false;
};
