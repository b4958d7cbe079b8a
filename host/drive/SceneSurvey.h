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
struct TextSize {
    /// The label's font size, or a rich text's largest, in design pixels, before any shrinking or scaling. 0 for a
    /// node without text.
    float asSet = 0;
    /// The share of that at which the node draws it, as a label shrinks it to its dimensions and its own scale does.
    float shrink = 1;
};
TextSize textSizeOf(const engine::Node& node);
/// The lines in which a text is laid out, each without the line feed that ends it; none for a node without text.
std::vector<std::string> lineTextsOf(const engine::Node& node);

}  // namespace host
