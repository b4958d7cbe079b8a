#pragma once

#include <compare>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

/// What the GlDevice and the warm-up set alike for a batch. A driver builds code of its own for each combination of the
/// program, the stencil, the blend and how the picture is sampled, so the warm-up has to set them as the device does.
namespace engine::gl {

/// The sprite shader and where its uniforms are.
struct Program {
    unsigned name = 0;
    int projection = -1;
    int threshold = -1;
};

/// The one that discards what its threshold leaves out, or the plain one. Logs why, where it does not build.
Program linkProgram(bool alphaTest);

/// Whether pictures can have smaller copies: GL ES 2 needs a way to cap the levels of a picture that is not square.
bool canMipmap();

/// A byte offset into the bound buffer, as GL takes it.
const void* bufferOffset(size_t bytes);
/// Gives the heap's free memory back to the system, where the heap can.
void returnFreedMemory();

/// Enables the attributes of `Vertex`, read from the bound array buffer.
void enableVertexAttributes();
/// Points the attributes at the vertex `first` of the bound array buffer.
void pointAtVertex(size_t first);

/// For the bound texture, which has just been made: pictures with `levels` levels, the largest first; with one of
/// them, or with `mipmapped` false, it has no smaller copies to sample.
void setSampling(bool mipmapped, int levels);
void setWrap(TextureWrap u, TextureWrap v);
/// Colour writes, the stencil test and what it does to the stencil buffer.
void setStencil(const ClipState& clip);
void setBlend(BlendFunc blend);

/// How a batch's texture is sampled, as the driver's code has it.
struct TextureState {
    Texture::Kind kind = Texture::Kind::kPicture;
    /// Of the largest level on the GPU.
    bool powerOfTwoWidth = false;
    bool powerOfTwoHeight = false;
    /// On the GPU, of a picture: drivers build other code for other numbers. One for masks and targets, which have no
    /// smaller copies.
    int levels = 1;
    TextureWrap wrapU = TextureWrap::kClamp;
    TextureWrap wrapV = TextureWrap::kClamp;

    auto operator<=>(const TextureState&) const = default;
};

/// What a batch sets beside its vertices, its uniforms and its picture's texels.
struct DrawState {
    bool alphaTest = false;
    /// Of `StencilMode`, where a test at depth 0 is none at all.
    enum class Stencil : uint8_t { kNone, kTest, kRaise, kLower } stencil = Stencil::kNone;
    TextureState texture;
    BlendFunc blend;

    auto operator<=>(const DrawState&) const = default;
};

DrawState::Stencil toStencil(const ClipState& clip);

/// Every state that the program can draw with, into the framebuffer that is bound, those that a launch draws first: the
/// batches that the Renderer makes can take no other, with the blends that the program's nodes are given
/// (`Application::getBlendsDrawn`), the first of them first.
std::vector<DrawState> everyDrawState(std::span<const BlendFunc> blends);

}  // namespace engine::gl
