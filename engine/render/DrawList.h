#pragma once

#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// How a batch meets the stencil buffer, in which each pixel counts the clips that it is inside of.
enum class StencilMode : uint8_t {
    kTest,   ///< Draws colour where the count is the clip's depth.
    kRaise,  ///< Adds one where the count is the depth.
    kLower,  ///< Takes one away where the count is the depth.
};

struct ClipState {
    PixelRect scissor;
    StencilMode stencilMode = StencilMode::kTest;
    uint8_t depth = 0;
    /// Pixels no more opaque than this are left out; negative keeps all.
    float alphaThreshold = -1;

    bool operator==(const ClipState&) const = default;
};

/// One draw call.
struct Batch {
    /// Null draws the vertex colours alone.
    RefPtr<Texture> texture;
    BlendFunc blend;
    ClipState clip;
    /// The batch's indices count from this vertex, which is how 16 bits reach any number of vertices.
    size_t firstVertex = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

/// A frame as plain data: what the Renderer writes and the GlDevice plays. Vertices are in world coordinates.
struct DrawList {
    /// The world from (0, 0) to `worldSize` fills `viewport`.
    Size worldSize;
    PixelRect viewport;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Batch> batches;
    /// The batches before this one lie under an opaque cover that fills the screen, and cannot be seen.
    size_t coveredBatches = 0;
};

}  // namespace engine
