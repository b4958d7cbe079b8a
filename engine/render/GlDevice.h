#pragma once

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The only code that calls OpenGL ES: it owns the shaders, buffers and texture names, and plays draw lists.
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

    /// Clears the whole target to a straight-alpha colour and draws. A null target is the bound framebuffer.
    void play(const DrawList& list, Texture* target, Color4B background);
    /// Waits until all that was played has been drawn.
    void finish();
    /// What has been drawn into a target texture.
    Image read(Texture& target);

    /// Called by a dying texture, at any time. Its name is freed with the next list.
    void discard(const Texture& texture);

    size_t getTextureBytes() const { return _textureBytes; }
    /// Real milliseconds spent decoding pictures so far. It happens during `play`, but is not GL's doing.
    double getDecodeMs() const { return _decodeMs; }

private:
    struct Program {
        unsigned name = 0;
        int projection = -1;
        int threshold = -1;
    };

    static Program link(const char* defines);

    void bind(Texture& texture);
    void upload(Texture& texture);
    /// Answers the framebuffer that was bound before.
    unsigned bindTarget(Texture& target);
    void applyClip(const ClipState& clip, const DrawList& list, const Texture* target);

    Program _plain;
    /// Apart from the plain one, because a shader that can discard is slower everywhere.
    Program _alphaTest;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
    PixelRect _stencilSize;
    bool _canMipmap = false;

    RefPtr<Texture> _white;
    std::vector<unsigned> _discarded;
    size_t _textureBytes = 0;
    double _decodeMs = 0;
};

}  // namespace engine
