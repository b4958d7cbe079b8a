#pragma once

#include <functional>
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

    /// While one lives, the trees that join the screen are gathered, and when the outermost ends they come as one:
    /// if any of them waits for a picture, all of them wait, and all are shown in the same frame. So the rows that a
    /// list brings in together show together, and a page is never seen with some of its cards. Main thread, on the
    /// stack.
    class Together {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
    };

    static PictureGate& get();

    /// Called when the node first joins a running scene, and by whoever brings back one that has been seen but may
    /// now draw other pictures (a list's reused row). Holds it unless its pictures are ready; asks for them.
    void admit(Node& node);
    /// Once a frame, before actions and timers: lets go of the trees whose pictures are ready, and then runs what
    /// waited for them.
    void tick(float seconds);

    /// Runs `then` once no tree at or under `node` waits for its pictures: at once when none does, else in the tick
    /// that lets the last of them go, before that frame is drawn. So a change that brings a tree on screen, such as
    /// turning to a page built out of sight, can wait until the tree is whole. Dropped when the node leaves the
    /// scene first.
    void afterWaiting(Node& node, std::function<void()> then);

    size_t getWaitingCount() const { return _waiting.size(); }

private:
    /// Trees that are let go together.
    struct Waiting {
        std::vector<WeakPtr<Node>> nodes;
        float seconds = 0;
    };
    struct After {
        WeakPtr<Node> node;
        std::function<void()> then;
    };

    bool waitsUnder(const Node& node) const;

    std::vector<Waiting> _waiting;
    std::vector<After> _after;
    /// Of the `Together` scopes alive, and what joined the screen in them.
    int _gathering = 0;
    std::vector<WeakPtr<Node>> _gathered;
};

}  // namespace engine
