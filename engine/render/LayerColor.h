#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rectangle filled with the node's colour and opacity. It covers the screen unless given a size, and its position
/// is its bottom left corner whatever its anchor.
class LayerColor : public Node {
public:
    static LayerColor* create(Color4B color = {0, 0, 0, 0});
    static LayerColor* create(Color4B color, Size size);

    /// Transparent black.
    bool init();
    bool init(Color4B color);
    bool init(Color4B color, Size size);

    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    BlendFunc getBlendFunc() const { return _blend; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    BlendFunc _blend;
};

}  // namespace engine
