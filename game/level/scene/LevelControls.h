#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "game/level/scene/LevelRole.h"

/// What the level's buttons do. They act only while the level is being played, and it rests while their dialog is open.
class LevelControls : public LevelRole {
public:
    using LevelRole::LevelRole;

    void onBtnHomeClicked();
    /// On bonus and challenge levels the button quits instead.
    void onBtnRestartClicked();
    void onBtnThemeClicked();

private:
    void onHomeChoice(int choice);
    void showSettings();
    void afterClosing(engine::Node* dialog, std::function<void()> action);
    void openChallenges();
    void askToQuitChallenge();
    void enterCity();
};
