#pragma once

#include "engine/core/Ref.h"
#include "game/level/scene/LevelRole.h"

namespace orrin {
class SpineAnimation;
}

/// On a long level, points at the highest balls when the player has left them alone for a while.
class HintArrow : public LevelRole {
public:
    using LevelRole::LevelRole;

    void reset();
    /// The hint waits for the player's first move.
    void noteMove();
    /// Takes the arrow away and starts the wait again.
    void checkToShowTipsForLongLevel();
    void cancelWait();

private:
    void show();

    engine::RefPtr<orrin::SpineAnimation> _arrow;
    bool _moved = false;
};
