#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& name) {
    return engine::create<Sprite>(name);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return engine::create<Sprite>(texture);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return engine::create<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::create<Sprite>(frame);
}

Sprite::Sprite() {
    Node::setAnchorPoint(kAnchorMiddle);
}

bool Sprite::init(Texture* texture) {
    return init(SpriteFrame::make(texture).get());
}

bool Sprite::init(Texture* texture, const Rect& rect) {
    return init(SpriteFrame::make(texture, rect).get());
}

bool Sprite::init(SpriteFrame* frame) {
    setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithFile(const std::string& name) {
    return init(SpriteFrameCache::get().getFrameOrFile(name).get());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::get().getFrameOrFile(name).get());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    _frame = frame;
    invalidateQuads();
    setContentSize(getSizeForPicture(frame ? frame->getOriginalSize() : Size()));
}

void Sprite::setTexture(Texture* texture) {
    setSpriteFrame(SpriteFrame::make(texture).get());
}

void Sprite::setTextureRect(const Rect& rect) {
    setSpriteFrame(SpriteFrame::make(getTexture(), rect).get());
}

void Sprite::setFlippedX(bool flipped) {
    _flippedX = flipped;
    invalidateQuads();
}

void Sprite::setFlippedY(bool flipped) {
    _flippedY = flipped;
    invalidateQuads();
}

void Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    invalidateQuads();
}

Vec2 Sprite::flip(Vec2 point) const {
    const Size size = getContentSize();
    return {_flippedX ? size.width - point.x : point.x, _flippedY ? size.height - point.y : point.y};
}

SpriteMesh Sprite::getMesh() const {
    if (!_frame || _frame->getRect().isEmpty()) return {};
    SpriteMesh mesh = _frame->getMesh();
    if (mesh.indices.empty()) {
        const Rect box(_frame->getOffset(), _frame->getRect().size);
        mesh = {{box.origin, {box.maxX(), box.minY()}, {box.minX(), box.maxY()}, {box.maxX(), box.maxY()}},
                {0, 1, 2, 2, 1, 3}};
    }
    const Size size = getContentSize();
    const Size original = _frame->getOriginalSize();
    const Affine stretch = Affine::scaling(size.width / original.width, size.height / original.height);
    for (Vec2& vertex : mesh.vertices) vertex = flip(stretch.apply(vertex));
    return mesh;
}

void Sprite::buildQuads(const SpriteFrame& frame, std::vector<Quad>& quads) const {
    if (Quad quad; frame.makeQuad({{}, frame.getOriginalSize()}, {{}, getContentSize()}, quad)) quads.push_back(quad);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!_frame || !renderer.isVisible({{}, getContentSize()}, toWorld)) return;
    if (!std::exchange(_quadsValid, true)) {
        _quads.clear();
        buildQuads(*_frame, _quads);
        for (Quad& quad : _quads) {
            for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
                corner->position = flip(corner->position);
            }
        }
    }
    renderer.drawQuads(Paint::of(*this, getTexture(), _blend), _quads, toWorld);
}

}  // namespace engine
