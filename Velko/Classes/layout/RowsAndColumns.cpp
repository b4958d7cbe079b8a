/*
 * Works out where the children of a row or column go, then sets the node's size and their
 * positions. Both directions share the same code: pointers to Size's members say which side runs
 * along the line and which across it. Measuring only fills a Line, and the two layout functions
 * turn its distances into coordinates.
 */
#include "Velko/Classes/layout/RowsAndColumns.h"

#include <utility>

#include "Velko/Classes/layout/Attributes.h"
#include "engine/io/Json.h"

using namespace engine;

namespace orrin {
namespace {

/// A row or a column, measured along itself and across.
struct Line {
    float length = 0;
    float thickness = 0;
    // Where the children's middles lie, measured across the line.
    float axis = 0;
    /// Of each child's middle from the line's start.
    std::vector<float> distances;
};

// Three children in a length of 300 get the middles 50, 150 and 250. Without children the loop
// never runs, so nothing is divided by zero.
Line divideEvenly(float length, float thickness, size_t count) {
    Line line{length, thickness, thickness / 2};
    for (size_t i = 0; i < count; ++i) line.distances.push_back(length / count * (i + 0.5f));
    return line;
}

Line pack(const Node::Children& children, float Size::*along, float Size::*across, float gap) {
    Line line;
    bool anyBefore = false;
    for (const Node* child : children) {
        const Size size = child->getContentSize();
        // A child of no length, such as an empty text, has no gap on either side, so the rest stays centred.
        if (size.*along > 0 && std::exchange(anyBefore, true)) line.length += gap;
        // Lengths 10.5 and 20 with a gap of 5: the first middle is 5.25 and the length is cut to
        // 10; the gap makes it 15, the second middle is 25 and the line ends at 35.
        line.distances.push_back(line.length + size.*along / 2);
        line.length = std::trunc(line.length + size.*along);
        line.thickness = std::max(line.thickness, std::trunc(size.*across));
    }
    line.axis = std::trunc(line.thickness / 2);
    return line;
}

Line measure(const Node* node, const Json& element, const Node::Children& children, float Size::*along,
             float Size::*across) {
    const Size size = node->getContentSize();
    if (hasAttribute(element, "size")) return divideEvenly(size.*along, size.*across, children.size());
    return pack(children, along, across, static_cast<float>(getInt(element, "marginBetween")));
}

void placeChildren(Node* node, const Json& element, const Node::Children& children, const Line& line,
                   const auto& positionAt) {
    node->setAnchorPoint(kAnchorMiddle);
    for (size_t i = 0; i < line.distances.size(); ++i) {
        const Vec2 offset = getVec2(engine::element(member(element, "children"), i), "offset");
        children[i]->setPosition(positionAt(line.distances[i]) + offset);
    }
}

}  // namespace

void layoutRow(Node* node, const Json& element) {
    layoutRow(node, element, node->getChildren());
}

void layoutRow(Node* node, const Json& element, const Node::Children& children) {
    const Line row = measure(node, element, children, &Size::width, &Size::height);
    node->setContentSize({row.length, row.thickness});
    placeChildren(node, element, children, row, [&](float distance) { return Vec2(distance, row.axis); });
}

void layoutColumn(Node* node, const Json& element) {
    layoutColumn(node, element, node->getChildren());
}

void layoutColumn(Node* node, const Json& element, const Node::Children& children) {
    const Line column = measure(node, element, children, &Size::height, &Size::width);
    node->setContentSize({column.thickness, column.length});
    // Distances run from the top but y grows upwards, so in a column 100 high a distance of 20
    // becomes y = 80.
    placeChildren(node, element, children, column,
                  [&](float distance) { return Vec2(column.axis, column.length - distance); });
}

}  // namespace orrin
