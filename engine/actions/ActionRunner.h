#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// Steps the actions of all nodes. The nodes own their actions; this only remembers who has any.
class ActionRunner {
public:
    static ActionRunner& get();

    void enlist(Node& node);
    void tick(float seconds);

private:
    struct Due {
        RefPtr<Node> node;
        RefPtr<Action> action;
    };

    std::vector<WeakPtr<Node>> _nodes;
    std::vector<Due> _due;  ///< Empty between ticks; a member only to keep its capacity.
};

}  // namespace engine
