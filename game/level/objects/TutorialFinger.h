#pragma once

#include "Velko/Classes/widgets/SpineAnimation.h"

namespace engine {
class ActionInterval;
}

/// The hand that shows where to touch, with its fingertip at the node's position. It starts transparent.
class TutorialFinger : public orrin::SpineAnimation {
public:
    bool init();

    // The opening and the close of every gesture, for this node to run.
    engine::ActionInterval* appearAndPress();
    static engine::ActionInterval* vanish();
};
