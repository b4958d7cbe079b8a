#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    /// Premultiplied by its alpha; multiplies the texel.
    Color4B color;
    /// (0, 0) is the picture's top left corner and (1, 1) its bottom right.
    Vec2 uv;
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// `box` shows the part `uv` of a texture. The box has y up and the texture y down, so the picture stands upright.
    static Quad make(const Rect& box, const Rect& uv, Color4B color = kWhite) {
        return {{{box.minX(), box.minY()}, color, {uv.minX(), uv.maxY()}},
                {{box.maxX(), box.minY()}, color, {uv.maxX(), uv.maxY()}},
                {{box.minX(), box.maxY()}, color, {uv.minX(), uv.minY()}},
                {{box.maxX(), box.maxY()}, color, {uv.maxX(), uv.minY()}}};
    }
};

constexpr Color4B modulate(Color4B a, Color4B b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b), modulate(a.a, b.a)};
}

constexpr Color4B premultiply(Color4B color) {
    return modulate(color, {color.a, color.a, color.a, 255});
}

}  // namespace engine
