#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// The puzzle pieces that cover what is still missing of a postcard. They are counted from the bottom right, so a
/// picture comes to light in reading order.
namespace piece_overlay {

constexpr float kSide = 504;

/// Sizes `node`, anchors it at its centre and lays the first `count` pieces on it. A `total` of 9 is a 3 x 3 grid and
/// any other 2 x 2. `wide` lets the pieces reach a little further out, for an overlay that is scaled down.
std::vector<engine::Node*> fill(engine::Node* node, int total, int count, bool wide);

/// From the middle of the postcard to that of a piece's cell.
engine::Vec2 getCellOffset(int total, int piece);

void releaseTextures();

}  // namespace piece_overlay
