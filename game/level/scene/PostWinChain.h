#pragma once

#include "engine/scene/Node.h"
#include "game/level/scene/LevelRole.h"
#include "game/level/scene/StepChain.h"

/// What follows a finished level: the rewards that the win has earned, one dialog at a time, and then its result.
class PostWinChain : public LevelRole {
public:
    using LevelRole::LevelRole;

    /// Starts the petals falling behind the sky, so that the air is full of them when a dialog takes them over.
    void scatterFlowers();
    /// `firstFinish` is true for a challenge that has never been won before.
    void run(bool firstFinish);

private:
    void checkToShowWinDialogs(const NextStep& next);
    void checkToShowChampionReward(const NextStep& next);
    void checkToShowTravelReward(const NextStep& next);
    void checkToShowFirstWin(const NextStep& next);
    void showResult(bool firstFinish);

    engine::RefPtr<engine::Node> _flowers;  ///< Null on challenge levels.
};
