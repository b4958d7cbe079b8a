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
    /// Pixels of the scissor that the batch leaves alone, for an inverted clip's stencil hides them already: drawn
    /// around it in up to four bands, where software GL spends nothing on them. Empty where there is none.
    PixelRect hole;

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

/// The corners, bottom left, bottom right, top left and top right, of the upright quad that the six indices from `at`
/// in the batch draw as `Renderer::drawQuads` lays quads out; null where they draw anything else.
inline const Vertex* findUprightQuad(const DrawList& list, const Batch& batch, size_t at) {
    const uint16_t* index = &list.indices[batch.firstIndex + at];
    constexpr uint16_t kQuad[] = {0, 1, 2, 2, 1, 3};
    for (size_t i = 0; i < 6; ++i) {
        if (index[i] != index[0] + kQuad[i]) return nullptr;
    }
    const Vertex* corner = &list.vertices[batch.firstVertex + index[0]];
    const bool upright = corner[0].position.x == corner[2].position.x && corner[1].position.x == corner[3].position.x &&
                         corner[0].position.y == corner[1].position.y && corner[2].position.y == corner[3].position.y;
    return upright ? corner : nullptr;
}

}  // namespace engine
