/*
 * Describes a picture inside a texture and maps parts of it, as it was before trimming, to quads.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::make(Texture* texture) {
    return texture ? make(texture, {{}, texture->getContentSize()}) : nullptr;
}

RefPtr<SpriteFrame> SpriteFrame::make(Texture* texture, const Rect& rect) {
    return texture ? makeRef<SpriteFrame>(texture, rect, Vec2(), rect.size) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, Vec2 offset, Size originalSize, SpriteMesh mesh)
    : _texture(texture), _rect(rect), _offset(offset), _originalSize(originalSize), _mesh(std::move(mesh)) {}

bool SpriteFrame::makeQuad(const Rect& part, const Rect& box, Quad& quad) const {
    const Rect kept = part.intersection({_offset, _rect.size});
    if (kept.isEmpty() || box.isEmpty()) return false;

    const Affine toBox = Affine::translation(box.origin) *
                         Affine::scaling(box.size.width / part.size.width, box.size.height / part.size.height) *
                         Affine::translation(-part.origin);
    // The texture counts down while the picture counts up. With a rectangle from 300 to 350 and a
    // bottom margin of 20, the part from 0 to 50 keeps 20 to 50, whose top lies at 350 - 30 = 320,
    // so it reads 320 to 350.
    const Vec2 topLeft(_rect.minX() + kept.minX() - _offset.x, _rect.maxY() - (kept.maxY() - _offset.y));
    // Untrimmed pieces take the box as it is, so that neighbouring pieces meet without a crack.
    quad = Quad::make(kept == part ? box : toBox.apply(kept), _texture->toUv({topLeft, kept.size}));
    return true;
}

}  // namespace engine
