#pragma once

#include "Velko/Classes/scenes/StatefulScene.h"

namespace orrin {
class FlatButton;
}

/// The first scene of every run, and where the game starts over after signing out or deleting the player's data. It
/// signs in and starts the update checks behind the logo, then hands over to the level scene.
class SplashScene : public orrin::StatefulScene {
public:
    bool init(orrin::SceneState* state = nullptr) override;
    orrin::SceneState* getState() override { return orrin::makeState<SplashScene>(); }

    /// Has the picture threads decode the splash's own pictures while the rest of the game launches, before the splash
    /// is built, so that its first frame waits for none of them.
    static void decodePicturesAhead();
    /// Reads the level's sprite sheets, which the splash reads anyway, and which its pictures need not wait for.
    static void readSheets();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void createContent();
    void createPrivacyTermsBtns(engine::Node* parent);
    void loadRes();
    void scheduleStartDelayed(float seconds);
    void startGame();

    /// Held, because they move into the loading layer with the rest of the picture.
    engine::RefPtr<orrin::FlatButton> _privacyButton;
    engine::RefPtr<orrin::FlatButton> _termsButton;
};
