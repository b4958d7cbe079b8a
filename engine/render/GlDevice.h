#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlStates.h"

namespace engine {

class Stopwatch;

/// With the warm-up (GlWarmUp.h) and the states that the two share (GlStates.h), the only code that calls OpenGL ES:
/// it owns the shaders, buffers and texture names, and plays draw lists.
class GlDevice : public std::enable_shared_from_this<GlDevice> {
public:
    /// Smaller copies kept of each picture. More would blur neighbours in a sheet into each other.
    static constexpr int kMipLevels = 3;

    /// The device of the current context, which is a hidden one of our own if there was none. Null when that fails.
    static GlDevice* open();
    static GlDevice* getIfOpen();
    static void close();

    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    /// What `play` may spend on uploading pictures, in real milliseconds, before it stops until the next list.
    static constexpr double kUploadAll = -1;

    /// Clears the whole target to a straight-alpha colour and draws. A null target is the bound framebuffer.
    ///
    /// Pictures go to the GPU first, those of the list before those decoded ahead, the largest first, for as long as
    /// `uploadMs` lasts; at least a slice of one goes in every list. A picture that is not yet decoded or whole on the
    /// GPU is left out, and so are its batches: the list waits for no decoding. With `kUploadAll` it waits for the
    /// list's pictures, uploads them and no others.
    ///
    /// A picture that was uploaded for a smaller screen than this one is decoded again with the levels that it left
    /// out, a few at a time and the list's first, and goes on being drawn as it was until they are whole on the GPU.
    /// With `kUploadAll` the list's own get theirs before it is drawn.
    ///
    /// Software GL spends on every pixel that a batch covers, so `play` leaves out what changes nothing: batches whose
    /// scissor is empty, the pixels of a batch's hole, and a stencil's last changes that no batch reads. A first clip
    /// that raises the stencil over the whole viewport has the clear do it, and so does a first batch that paints the
    /// whole target in one opaque colour, where the viewport is all of the target (the clear also fills the bars
    /// around a smaller one): the clear takes its colour.
    void play(const DrawList& list, Texture* target, Color4B background, double uploadMs = kUploadAll);
    /// In pixels, of the bound framebuffer that a null target is, as the window's surface has it now: all that the
    /// clear fills. Until it is told, no batch's colour is taken for the clear there.
    void setSurfaceSize(int width, int height) { _surface = {0, 0, width, height}; }
    /// Waits until all that was played has been drawn.
    void finish();
    /// What has been drawn into a target texture.
    Image read(Texture& target);

    /// Right after a frame has been presented, in the time that the program would sleep: gives GPU storage to the
    /// largest level of the next picture that waits for it. Once a program calls this, `play` leaves that to it for
    /// large pictures, for a driver may clear their storage in one call that takes longer than a frame's budget (for
    /// software GL some 4 ms a million texels, their mipmaps with them); here that takes the sleep's time first.
    void allocateBetweenFrames();

    /// Called by a dying texture, at any time. Its name is freed with the next list.
    void discard(const Texture& texture);

    size_t getTextureBytes() const { return _textureBytes; }
    /// Real milliseconds that `play` has waited for the picture threads so far, which is not GL's doing.
    double getDecodeMs() const { return _decodeMs; }
    /// Pictures that the lists played so far have had to leave out, each counted once a list, leaving out those that
    /// lay under a cover (`DrawList::coveredBatches`).
    size_t getPicturesLeftOut() const { return _picturesLeftOut; }

    /// From now on, notes each state that the lists draw with, which costs every batch a search.
    void recordDrawStates() { _recordsDrawStates = true; }
    /// Each state that the lists played since `recordDrawStates` have drawn with, in order.
    const std::vector<gl::DrawState>& getDrawStates() const { return _drawStates; }

private:
    void bind(Texture& texture);
    /// Masks and targets whole; pictures begun, if they are decoded.
    void upload(Texture& texture);
    /// Goes on with a picture's upload until it is whole or the stopwatch passes `untilMs`. Whether it is whole.
    bool uploadSlices(Texture& texture, const Stopwatch& stopwatch, double untilMs);
    /// Of the level that its upload has come to.
    void allocateStorage(Texture& texture);
    /// Both kinds of uploads, within the budget.
    void uploadPictures(const DrawList& list, double uploadMs);
    /// Answers the framebuffer that was bound before.
    unsigned bindTarget(Texture& target);
    void applyClip(const ClipState& clip, const DrawList& list, const Texture* target);
    void countLeftOut(const DrawList& list);
    /// Of a texture on the GPU.
    static gl::TextureState textureStateOf(const Texture& texture);
    void noteDrawState(const gl::DrawState& state);
    /// Gives pictures uploaded for a smaller screen the levels that this one samples.
    void sharpen(const DrawList& list, bool waits);
    /// Takes the finer levels into the picture once they are whole on the GPU. Whether it needs nothing more.
    bool takeFinerLevels(Texture& texture);

    gl::Program _plain;
    /// Apart from the plain one, because a shader that can discard is slower everywhere.
    gl::Program _alphaTest;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
    PixelRect _stencilSize;
    PixelRect _surface;
    bool _canMipmap = false;
    /// Whether the program calls `allocateBetweenFrames`, and the pictures that `play` has left to it.
    bool _allocatesBetweenFrames = false;
    std::vector<WeakPtr<Texture>> _awaitingStorage;
    /// Pictures on the GPU without some of their finest levels, which a larger screen may want from their files.
    std::vector<WeakPtr<Texture>> _coarse;

    RefPtr<Texture> _white;
    std::vector<unsigned> _discarded;
    size_t _textureBytes = 0;
    double _decodeMs = 0;
    size_t _picturesLeftOut = 0;
    bool _recordsDrawStates = false;
    std::vector<gl::DrawState> _drawStates;
};

}  // namespace engine
