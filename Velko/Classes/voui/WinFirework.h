#pragma once

#include "engine/scene/Node.h"

namespace voui {

/// Confetti shot from both sides of the screen. The node stays, empty, once it has all fallen.
class WinFirework : public engine::Node {
public:
    /// On the running scene, or the incoming one during a transition; nothing happens without either.
    static void show();

    bool init();
};

}  // namespace voui
