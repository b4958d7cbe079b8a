#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Keeps a tree that joins a running scene off the screen until every picture that it may draw as it comes in is on
/// the GPU, so that no frame shows it in part. Meanwhile it is held (`Node::setHeld`): its actions and timers wait, so
/// an enter animation starts, and runs its whole length, once the tree is shown. Everything else on screen goes on.
///
/// Only a program that decodes ahead waits at all (`setDecodingAhead`); for the others pictures are ready at once.
class PictureGate {
public:
    /// However long the pictures take, a tree is shown after this much of the game's time, in seconds.
    static constexpr float kMostSeconds = 2;

    static PictureGate& get();

    /// Called when the node first joins a running scene. Holds it unless its pictures are ready; asks for them.
    void admit(Node& node);
    /// Once a frame, before actions and timers: lets go of the trees whose pictures are ready.
    void tick(float seconds);

    size_t getWaitingCount() const { return _waiting.size(); }

private:
    struct Waiting {
        WeakPtr<Node> node;
        float seconds = 0;
    };

    std::vector<Waiting> _waiting;
};

}  // namespace engine
