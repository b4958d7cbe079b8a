#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// Triangles over a picture's opaque area, in design pixels from the bottom left corner of the untrimmed picture.
struct SpriteMesh {
    std::vector<Vec2> vertices;
    /// Three make a triangle.
    std::vector<uint16_t> indices;
};

/// One picture inside a texture. All measures are in design pixels.
class SpriteFrame : public Ref {
public:
    /// The whole texture; null without one.
    static RefPtr<SpriteFrame> make(Texture* texture);
    static RefPtr<SpriteFrame> make(Texture* texture, const Rect& rect);

    SpriteFrame(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize, SpriteMesh mesh = {});

    Texture* getTexture() const { return _texture.get(); }
    /// Counted from the texture's top left corner.
    const Rect& getRect() const { return _rect; }
    /// The transparent margins that were trimmed from the picture's left and bottom.
    Vec2 getOffset() const { return _offset; }
    /// The size before trimming, which a sprite takes as its own.
    Size getOriginalSize() const { return _originalSize; }
    /// Empty when the sheet gives none.
    const SpriteMesh& getMesh() const { return _mesh; }

    /// The quad that shows `part` of the untrimmed picture (y up) stretched over `box`. False when all of that part
    /// was trimmed away.
    bool makeQuad(const Rect& part, const Rect& box, Quad& quad) const;

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    Vec2 _offset;
    Size _originalSize;
    SpriteMesh _mesh;
};

}  // namespace engine
