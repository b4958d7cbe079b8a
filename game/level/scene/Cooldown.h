#pragma once

#include "engine/scene/Node.h"

/// Lets something happen at most once in a span of frame time, by a timer on a node.
struct Cooldown {
    const char* timer;
    float seconds;

    /// False while the last turn is still cooling down.
    bool tryStart(engine::Node& node) const {
        if (node.isScheduled(timer)) return false;
        node.scheduleOnce([] {}, seconds, timer);
        return true;
    }
};
