#pragma once

namespace engine {
class Node;
}

namespace orrin {

class EasterEggTrigger {
public:
    EasterEggTrigger() = delete;

    /// Hides the easter egg behind `threshold` touches of `node`, until that leaves the scene. Takes over the node's
    /// exit callback. Does nothing while the egg hides behind another node.
    static void startTrigger(engine::Node* node, int threshold);
};

}  // namespace orrin
