#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class ClippingNode;
class Node;
}  // namespace engine

// What the postcard's dialogs and the diary's cards are built from.

/// A square that shows its children with the upper corners rounded, anchored at its centre.
engine::ClippingNode* makeCardClip(float side);
/// The same with all four corners rounded.
engine::ClippingNode* makePostcardClip(float side);

/// The lowest y that is clear of the display's cut-outs and of the banner.
float getUsableBottom();
