/*
 * Draws one picture as a grid of up to nine pieces. sliceAxis cuts each axis into cap, centre and
 * cap; buildQuads pairs the rows with the columns and asks the frame for a quad for each pair.
 * Sprite::draw calls buildQuads when its quads are out of date, so a change of the insets only has
 * to mark them so.
 */
#include "engine/render/Scale9Sprite.h"

#include <array>

namespace engine {
namespace {

/// One of the three stretches of an axis: where it lies in the picture, and where in the box.
struct Slice {
    float sourceFrom, sourceTo;
    float boxFrom, boxTo;
};

std::array<Slice, 3> sliceAxis(float sourceLength, float centreFrom, float centreTo, float boxLength, float texel) {
    // The end is clamped from the clamped start, so a centre that lies outside the picture becomes
    // empty, never negative.
    centreFrom = std::clamp(centreFrom, 0.0f, sourceLength);
    centreTo = std::clamp(centreTo, centreFrom, sourceLength);
    const float caps = sourceLength - (centreTo - centreFrom);
    // The caps shrink only when together they outgrow the box. Take a length of 30 with its centre
    // from 10 to 20: a box of 60 puts the inner edges at 10 and 50, while a box of 10 halves the
    // caps, both edges meet at 5, and makeQuad refuses the empty centre.
    const float capScale = caps > boxLength ? boxLength / caps : 1;
    const float boxFrom = centreFrom * capScale;
    const float boxTo = boxLength - (sourceLength - centreTo) * capScale;

    // A stretched centre is read from the middle of its outer texels; otherwise filtering would smear the caps across
    // it. One that is a texel wide or less becomes a sliver.
    const float middle = (centreFrom + centreTo) / 2;
    const float inset = boxLength > sourceLength ? texel / 2 : 0;
    // At density 2, a stretched centre from 10 to 20 is read from 10.25 to 19.75.
    const float reach = std::max(centreTo - middle - inset, texel / 64);
    return {{{0, centreFrom, 0, boxFrom},
             {middle - reach, middle + reach, boxFrom, boxTo},
             {centreTo, sourceLength, boxTo, boxLength}}};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    return engine::create<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& name, const Rect& capInsets) {
    return engine::create<Scale9Sprite>(name, capInsets);
}

bool Scale9Sprite::init(const std::string& name, const Rect& capInsets) {
    _capInsets = capInsets;
    return initWithFile(name);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    invalidateQuads();
}

Size Scale9Sprite::getOriginalSize() const {
    return getSpriteFrame() ? getSpriteFrame()->getOriginalSize() : Size();
}

Size Scale9Sprite::getSizeForPicture(Size pictureSize) const {
    return getContentSize().isZero() ? pictureSize : getContentSize();
}

void Scale9Sprite::buildQuads(const SpriteFrame& frame, std::vector<Quad>& quads) const {
    const Size box = getContentSize();
    if (box.width <= 0 || box.height <= 0) return;
    const Size source = frame.getOriginalSize();
    const Rect centre = _capInsets == Rect() ? Rect(source.toVec2() / 3, source / 3) : _capInsets;
    const float texel = 1 / frame.getTexture()->getDensity();

    const auto columns = sliceAxis(source.width, centre.minX(), centre.maxX(), box.width, texel);
    // Insets count from the top but quads from the bottom: in a picture 30 high, insets from 5 to
    // 20 become a centre from 10 to 25.
    const auto rows =
        sliceAxis(source.height, source.height - centre.maxY(), source.height - centre.minY(), box.height, texel);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            const Rect part = Rect::between({column.sourceFrom, row.sourceFrom}, {column.sourceTo, row.sourceTo});
            const Rect target = Rect::between({column.boxFrom, row.boxFrom}, {column.boxTo, row.boxTo});
            if (Quad quad; frame.makeQuad(part, target, quad)) quads.push_back(quad);
        }
    }
}

}  // namespace engine
