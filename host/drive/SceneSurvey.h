#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace host {

struct SeenNode {
    engine::Node* node;
    int depth;
};

/// The nodes that show, in draw order: those of the running scene (of both, in a transition), then the overlay's.
std::vector<SeenNode> surveyScene();

/// The frontmost node on screen with this name, else of this class, else showing this text. Null during a transition,
/// when nothing takes input.
engine::Node* findTarget(const std::string& target);

/// Without namespace.
std::string classNameOf(const engine::Node& node);
/// Empty for a node that shows no text of its own.
std::string textOf(const engine::Node& node);
/// The lines in which a label or a rich text is laid out, wrapped ones included; 0 for other nodes.
int lineCountOf(const engine::Node& node);

}  // namespace host
