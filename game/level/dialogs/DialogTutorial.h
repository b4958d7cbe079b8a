#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

class TutorialDemo;

/// Explains a level's special rules: a page on press pins, a page on magnets and a page with the step limit, each only
/// if asked for. It reports 0 once: as the goal page appears, or without one, when the dialog has faded out.
class DialogTutorial : public orrin::DialogBase {
public:
    /// With a `stepGoal` above 0, the last page flies into `stepPanel` and fades that in.
    bool init(bool pressPinPage, bool magnetPage, int stepGoal, engine::Node* stepPanel);

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    void makePressPinTutorial();
    void makeMagnetTutorial();
    void makeStepOfGame();

    /// Makes `page` the content, still transparent. Answers the seconds to wait for the last page to go.
    float turnTo(engine::Node* page);
    void showDemoPage(const char* layout, TutorialDemo* demo, std::function<void()> start,
                      void (DialogTutorial::*nextPage)());
    void ringStepPanel();

    bool _pressPinPage = false;
    bool _magnetPage = false;
    int _stepGoal = 0;
    engine::RefPtr<engine::Node> _stepPanel;
};
