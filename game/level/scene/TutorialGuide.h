#pragma once

#include "engine/scene/Node.h"
#include "game/level/scene/LevelRole.h"

/// Leads the player through the first three levels, with a face that talks and a finger that points at the next pin.
class TutorialGuide : public LevelRole {
public:
    using LevelRole::LevelRole;

    void checkToShowTutorialDesc();
    void onPinPulled();

    /// Does nothing while another text is up.
    void showTutorialLabel(const std::string& text, float delay);
    /// The face stays.
    void removeTutorialLabel();

private:
    void pointAtFirstPin();

    engine::RefPtr<engine::Node> _box;
    engine::RefPtr<engine::Node> _emoji;
};
