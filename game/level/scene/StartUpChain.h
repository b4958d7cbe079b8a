#pragma once

#include "game/level/scene/LevelRole.h"
#include "game/level/scene/StepChain.h"

/// What happens between the level's arrival on the screen and the player's first move, one dialog at a time.
class StartUpChain : public LevelRole {
public:
    using LevelRole::LevelRole;

    void run();
    /// A further stage has faded in. It gets none of the dialogs.
    void runForNextStage();

private:
    void checkToShowLuckyTicket(const NextStep& next);
    void checkToShowDialogsOnStartUp(const NextStep& next);
    void checkBossLevelDialog(const NextStep& next);
    void checkToShowDialogTutorial(const NextStep& next);
    void checkToShowHoursRushWelcome(const NextStep& next);
    void checkToChampionWelcome(const NextStep& next);
};
