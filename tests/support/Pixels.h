#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace test {

/// A small picture as text, top row first: R, G, B, W (white), K (black), '.' for clear and '?' for anything else.
using Art = std::vector<std::string>;

/// Each letter becomes a square of `cell` pixels.
engine::Image toImage(const Art& art, int cell = 1, float density = 1);
/// Reads the middle pixel of each square of `cell` pixels.
Art toArt(const engine::Image& image, int cell = 1);

/// Draws the node with GL onto a clear picture of `size` design pixels.
engine::Image render(engine::Node* node, engine::Size size, float density = 1);

/// The draw calls that the node takes on a 750 x 1334 screen. Needs no GL.
size_t countDrawCalls(engine::Node* node);

}  // namespace test
