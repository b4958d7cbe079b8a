#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Node;

/// A texture that nodes are drawn into, to be shown by a sprite or read back as an image.
class RenderTexture {
public:
    /// `size` in design pixels, `density` in pixels for each of them.
    explicit RenderTexture(Size size, float density = 1);

    /// Replaces the picture with `node` and its descendants, placed as if this were its parent. The node need not be in
    /// a scene. False when no GL context can be had.
    bool render(Node& node, Color4B background = {0, 0, 0, 0});

    Texture* getTexture() const { return _texture.get(); }
    /// Empty until something has been rendered.
    Image toImage() const;

private:
    Size _size;
    RefPtr<Texture> _texture;
};

}  // namespace engine
