#pragma once

#include <optional>

#include "engine/render/Image.h"

namespace engine {

class Node;
class Texture;

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
    /// Real milliseconds of our own work: visiting the scene, batching, decoding pictures and rasterising glyphs.
    double submitMs = 0;
    /// Real milliseconds inside GL.
    double glMs = 0;
};

/// Real milliseconds that a frame on screen may spend on uploading pictures. A large one takes a few frames.
constexpr double kFrameUploadMs = 3;
/// In place of a budget: the frame waits for its pictures (`GlDevice::kUploadAll`).
constexpr double kWaitForPictures = -1;

/// Draws the running scene through the Director's view into the current context's bound framebuffer, with black bars
/// where their shapes differ. The framebuffer needs a stencil buffer and the size of the view's surface, which the
/// caller keeps as the window's; presenting it is up to the caller.
///
/// It waits for no picture: one that is not yet decoded and uploaded is left out of the frame, and is decoded on the
/// picture threads and uploaded in the frames that follow, `uploadMs` a frame. Screens avoid that by asking for their
/// pictures with `decodeAhead`, and by keeping a cover up until `arePicturesReady`. With `GlDevice::kUploadAll` it
/// waits for all of its own pictures, as the first frame does.
FrameStats drawFrame(double uploadMs = kFrameUploadMs);

/// For a program that presents frames to a screen, right after it has, in the time that it would sleep: gives GPU
/// storage to the next large picture that waits for it (`GlDevice::allocateBetweenFrames`).
void allocateBetweenFrames();

/// Does the part of drawing the running scene that needs no GL context, and is slow only the first time: it decodes
/// the pictures, each on a thread of its own, and rasterises the glyphs. The first frame then waits for no picture.
void prepareFrame();

/// Which of a tree's pictures a question is about.
enum class Reach {
    kNow,  ///< What it draws in its present state.
    /// What it may draw as it comes in: also what is transparent, out of sight, scaled to nothing or held.
    kAnyMoment,
};

/// Has the picture threads decode what the node and its visible descendants draw, for the frames to come to upload.
/// Nothing unless `setDecodingAhead` has allowed it. Main thread, like all that follows.
void decodeAhead(Node& node, Reach reach = Reach::kNow);
/// The same for one texture.
void decodeAhead(Texture* texture);
/// Whether everything that the node and its visible descendants draw is on the GPU, or would be drawn at once
/// offscreen. Always while decoding ahead is not allowed.
bool arePicturesReady(Node& node, Reach reach = Reach::kNow);
/// The same for one texture: whether it could be drawn at once.
bool isPictureReady(const Texture* texture);
/// A program that draws to a screen allows it. Without, pictures are decoded only when a frame needs them.
void setDecodingAhead(bool allowed);
bool isDecodingAhead();

/// Draws the same picture into a hidden framebuffer and waits for it. When no GL context is current, a hidden one is
/// made and kept. Nothing when that fails. Unless told otherwise, it waits for every picture, so that it is whole.
std::optional<FrameStats> drawFrameOffscreen(double uploadMs = kWaitForPictures);
/// `drawFrameOffscreen`, read back. Empty when it fails.
Image captureFrame();
/// The last frame drawn offscreen, as it was drawn. Empty when there is none.
Image readLastFrame();

/// Pictures that the frames so far have left out of their drawing, counted once a frame, but not those under a cover
/// that fills the screen (`Renderer::markCovered`).
size_t getPicturesLeftOut();

/// Frees all that the engine holds in the current context. Call it before destroying a context of your own, and draw
/// no more afterwards: pictures that were uploaded are gone.
void releaseGraphics();

}  // namespace engine
