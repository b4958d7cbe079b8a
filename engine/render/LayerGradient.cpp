/*
 * Draws the layer's quad with a colour for each corner, mixed from the two ends by how far the
 * corner lies along the direction, and leaves the shades between to the GPU.
 */
#include "engine/render/LayerGradient.h"

#include "engine/render/Renderer.h"

namespace engine {

LayerGradient* LayerGradient::create(Color4B start, Color4B end, Vec2 direction) {
    return engine::create<LayerGradient>(start, end, direction);
}

bool LayerGradient::init(Color4B start, Color4B end, Vec2 direction) {
    _start = start;
    _end = end;
    _direction = direction;
    // White, so that the node's tint leaves both colours as given.
    return LayerColor::init(kWhite);
}

void LayerGradient::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4F start = premultiply(_start);
    const Color4F end = premultiply(_end);
    // The two corners furthest along and against the direction get the pure colours.
    const float span = std::abs(_direction.x) + std::abs(_direction.y);
    const auto colorAt = [&](Vec2 corner) {
        // Along (0, -1) the top corners get 0 and the bottom ones 1; along (1, 1) the two corners
        // off the diagonal get 0.5. A zero direction gives the start colour throughout.
        const float t = span > 0 ? (1 + corner.dot(_direction) / span) / 2 : 0;
        return Color4F(mix(start.r, end.r, t), mix(start.g, end.g, t), mix(start.b, end.b, t), mix(start.a, end.a, t))
            .toBytes();
    };

    Quad quad = Quad::make({{}, getContentSize()}, {});
    quad.bottomLeft.color = colorAt({-1, -1});
    quad.bottomRight.color = colorAt({1, -1});
    quad.topLeft.color = colorAt({-1, 1});
    quad.topRight.color = colorAt({1, 1});
    renderer.drawQuad(Paint::of(*this, nullptr, getBlendFunc()), quad, toWorld);
}

}  // namespace engine
