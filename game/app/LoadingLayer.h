#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace orrin {
class SpineAnimation;
}

/// The white cover around scene changes and server waits. It closes like an iris, rides through `TransitionCustom`,
/// and opens again when the new scene calls `disappear`.
class LoadingLayer : public orrin::DialogBase {
public:
    /// Without the indicator the cover is complete at once. Answers the current layer unchanged when there is one, and
    /// null without a scene.
    static LoadingLayer* show(bool withIndicator = true, bool cityStyle = false);
    /// Covers `scene`, and once the cover has closed replaces it with what `makeScene` answers. When that is null, the
    /// cover opens again. `prepare`, if given, does some of the work of making the scene from halfway on, a step a
    /// frame, until it answers that it is done.
    static void leaveScene(engine::Node& scene, std::function<engine::Scene*()> makeScene, bool cityStyle,
                           std::string transition, std::function<bool()> prepare = {});
    /// Opens the cover, once the running scene's pictures are ready to be drawn, or at the latest after two seconds.
    static void disappear();
    /// Null from `disappear` on, though the iris is still opening.
    static LoadingLayer* getCurrent();
    /// Asks for the cover's pictures, its iris first, so that it closes at once when it is shown, and what it shows
    /// once closed grows as the iris shuts.
    static void askForPictures(bool cityStyle = false);
    /// Lets go of the city cover's own pictures unless a cover shows them: for when no city was chosen after all.
    static void releaseCityPictures();

    bool init(bool withIndicator, bool cityStyle, float delay = 0);

    /// The white sheet. What is added to it opens with the iris.
    engine::Node* getBackgroundNode() const { return _background; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

protected:
    void makeContent() override;
    void openWhenPicturesAreReady(float secondsLeft);
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void makeIndicator();
    /// Whether the iris's hole takes in the whole screen, so that nothing of the cover shows.
    bool isScreenClear() const;

    bool _withIndicator = true;
    bool _cityStyle = false;
    engine::Node* _mask = nullptr;
    /// False when the mask has no picture, and so the cover shows whole until it goes.
    bool _hasHole = false;
    engine::Node* _background = nullptr;
    engine::Sprite* _cityIcon = nullptr;
    engine::Label* _label = nullptr;
    orrin::SpineAnimation* _animation = nullptr;
};
