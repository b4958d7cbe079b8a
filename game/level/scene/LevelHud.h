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
    /// On the screen: what the title, the buttons, the step counter and the entries beside them cover.
    std::vector<engine::Rect> getCoveredRects() const;

    /// Makes, keeps or removes the step counter, as the stage at hand needs.
    void rebuildStepPanel();
    /// Puts the title where the layout has it, and the step counter below it. While the hours rush's bar is below
    /// the title, the title moves up and shares its line with the counter. Called again when the bar comes or goes.
    void placeTitle();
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
    engine::Vec2 _titleHome;  ///< Its place in the layout.
    orrin::FlatButton* _home = nullptr;
    orrin::FlatButton* _restart = nullptr;
    orrin::FlatButton* _theme = nullptr;
    engine::RefPtr<engine::Node> _stepPanel;
    engine::Label* _stepLabel = nullptr;
};
