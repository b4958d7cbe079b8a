#pragma once

#include "engine/scene/Node.h"
#include "game/level/scene/LevelRole.h"

namespace engine {
class Label;
}
namespace orrin {
class FlatButton;
}

/// The top of the screen: the level's title, its three buttons and the step counter.
class LevelHud : public LevelRole {
public:
    using LevelRole::LevelRole;

    void build();
    engine::Node* getButtonGroup() const { return _group; }
    engine::Label* getLevelLabel() const { return _title; }
    /// Null on a level without a step limit.
    engine::Node* getStepPanel() const { return _stepPanel; }

    /// False on the very first levels.
    bool hasButtons() const;

    /// Makes, keeps or removes the step counter, as the stage at hand needs.
    void rebuildStepPanel();
    /// Below the title, or beside it while the hours rush is there.
    void placeStepPanel();
    void updateLabelSteps();
    void updateLabelColor();
    void updateThemeNewIcon();

    void fadeOutButtons();
    /// Fades everything, in front of the level as that fades too.
    void fadeOut();

private:
    void showTitle();
    void wireButtons();

    engine::Node* _group = nullptr;
    engine::Label* _title = nullptr;
    orrin::FlatButton* _home = nullptr;
    orrin::FlatButton* _restart = nullptr;
    orrin::FlatButton* _theme = nullptr;
    engine::RefPtr<engine::Node> _stepPanel;
    engine::Label* _stepLabel = nullptr;
};
