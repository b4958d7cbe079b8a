#pragma once

#include <optional>

#include "engine/render/Image.h"

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
    /// Real milliseconds of our own work: visiting the scene, batching, decoding pictures and rasterising glyphs.
    double submitMs = 0;
    /// Real milliseconds inside GL.
    double glMs = 0;
};

/// Draws the running scene through the Director's view into the current context's bound framebuffer, with black bars
/// where their shapes differ. The framebuffer needs a stencil buffer; presenting it is up to the caller.
FrameStats drawFrame();

/// Does the part of drawing the running scene that needs no GL context, and is slow only the first time: it decodes
/// the pictures, each on a thread of its own, and rasterises the glyphs.
void prepareFrame();

/// Draws the same picture into a hidden framebuffer and waits for it. When no GL context is current, a hidden one is
/// made and kept. Nothing when that fails.
std::optional<FrameStats> drawFrameOffscreen();
/// `drawFrameOffscreen`, read back. Empty when it fails.
Image captureFrame();

/// Frees all that the engine holds in the current context. Call it before destroying a context of your own, and draw
/// no more afterwards: pictures that were uploaded are gone.
void releaseGraphics();

}  // namespace engine
