/*
 * Holds nodes that join the screen until their pictures are ready, and runs callbacks that depend
 * on them. `admit` either starts a wait of its own for a node or, inside a `Together` scope,
 * leaves the decision to the end of the outermost scope. Each `tick` then releases whole groups
 * from `_waiting` before it looks at `_after`, so a callback can run in the tick that frees its
 * tree.
 */
#include "engine/scene/PictureGate.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Frame.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool isReady(Node& node) {
    return arePicturesReady(node, Reach::kAnyMoment);
}

bool isUnder(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (at == &root) return true;
    }
    return false;
}

}  // namespace

PictureGate::Together::Together() {
    ++get()._gathering;
}

PictureGate::Together::~Together() {
    PictureGate& gate = get();
    if (--gate._gathering > 0) return;
    std::vector<WeakPtr<Node>> gathered = std::exchange(gate._gathered, {});
    // Nodes that died or left the scene within the scope drop out here. If none remain, the test
    // below holds for the empty list and no group is made.
    std::erase_if(gathered, [](const WeakPtr<Node>& node) { return !node || !node->isRunning(); });
    // One that is ready waits with the rest, so that none shows before the others.
    if (std::ranges::all_of(gathered, [](const WeakPtr<Node>& node) { return isReady(*node); })) return;
    for (const WeakPtr<Node>& node : gathered) {
        decodeAhead(*node, Reach::kAnyMoment);
        node->setHeld(true);
    }
    gate._waiting.push_back({std::move(gathered)});
}

PictureGate& PictureGate::get() {
    static Immortal<PictureGate> instance;
    return *instance;
}

void PictureGate::admit(Node& node) {
    if (!isDecodingAhead() || node.isHeld()) return;
    if (_gathering > 0) {
        // A node can be admitted twice in one scope, for instance when it is added and then
        // admitted by hand; it is listed once.
        if (std::ranges::find(_gathered, &node, &WeakPtr<Node>::get) == _gathered.end()) _gathered.emplace_back(&node);
        return;
    }
    if (isReady(node)) return;
    decodeAhead(node, Reach::kAnyMoment);
    node.setHeld(true);
    _waiting.push_back({{&node}});
}

void PictureGate::tick(float seconds) {
    // Each is looked at as the frame after its last upload begins, and so is drawn in the frame that follows.
    std::erase_if(_waiting, [seconds](Waiting& waiting) {
        // Must come first, as the steps below dereference each node. A group whose nodes have all
        // died counts as ready and is removed.
        std::erase_if(waiting.nodes, [](const WeakPtr<Node>& node) { return !node; });
        waiting.seconds += seconds;
        // Counted from the seconds passed to `tick`: with steps of 0.5 the fourth reaches 2 and
        // releases the group, ready or not.
        const bool late = waiting.seconds >= kMostSeconds;
        // A node that has left the scene counts as ready, so it does not hold up the rest of its
        // group.
        const auto ready = [](const WeakPtr<Node>& node) { return !node->isRunning() || isReady(*node); };
        if (!late && !std::ranges::all_of(waiting.nodes, ready)) return false;
        if (late) {
            log::info("A screen is shown after %.1f s without all of its pictures", double(waiting.seconds));
        } else if (!waiting.nodes.empty()) {
            log::debug("A screen waited %.3f s for its pictures", double(waiting.seconds));
        }
        for (const WeakPtr<Node>& node : waiting.nodes) node->setHeld(false);
        return true;
    });

    // What runs may bring more to wait, and more to run after it.
    std::vector<std::function<void()>> due;
    std::erase_if(_after, [&](After& after) {
        const bool gone = !after.node || !after.node->isRunning();
        if (!gone && waitsUnder(*after.node)) return false;
        if (!gone) due.push_back(std::move(after.then));
        return true;
    });
    // Run only after the walk over `_after` is done, because a callback that calls `afterWaiting`
    // may append to that list.
    for (const auto& then : due) then();
}

void PictureGate::afterWaiting(Node& node, std::function<void()> then) {
    // Trees gathered by a `Together` scope that is still open do not count yet; they enter
    // `_waiting` when the outermost one ends.
    if (!waitsUnder(node)) return then();
    _after.push_back({&node, std::move(then)});
}

bool PictureGate::waitsUnder(const Node& root) const {
    return std::ranges::any_of(_waiting, [&root](const Waiting& waiting) {
        return std::ranges::any_of(waiting.nodes,
                                   [&root](const WeakPtr<Node>& node) { return node && isUnder(*node, root); });
    });
}

}  // namespace engine
