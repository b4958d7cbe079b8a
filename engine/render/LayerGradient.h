#pragma once

#include "engine/render/LayerColor.h"

namespace engine {

/// A colour layer that runs from one colour to another along a direction, by default from top to bottom. The node's
/// own colour and opacity tint the whole.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(Color4B start, Color4B end, Vec2 direction = {0, -1});

    bool init(Color4B start, Color4B end, Vec2 direction = {0, -1});

    void setStartColor(Color4B color) { _start = color; }
    Color4B getStartColor() const { return _start; }
    void setEndColor(Color4B color) { _end = color; }
    Color4B getEndColor() const { return _end; }
    /// From the start colour towards the end colour; (1, 1) runs from corner to corner.
    void setVector(Vec2 direction) { _direction = direction; }
    Vec2 getVector() const { return _direction; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Color4B _start;
    Color4B _end;
    Vec2 _direction;
};

}  // namespace engine
