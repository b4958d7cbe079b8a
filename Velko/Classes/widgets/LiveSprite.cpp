/*
 * Sprites here take their picture from a loose file or a cached frame, and learn a group's sheet
 * when they are added to it. The batch node finds the sheet in init and hands it to live sprites
 * in addChild, and those hand it on to live sprites added to them. Both answer
 * checkSpriteFrameInBatch by comparing a frame's texture with that sheet.
 */
#include "Velko/Classes/widgets/LiveSprite.h"

#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

bool isFrameOf(const Texture* texture, const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::get().getSpriteFrameByName(name);
    // An unknown name gives false, as does a frame from another sheet.
    return frame && frame->getTexture() == texture;
}

void joinGroup(Node* child, Texture* texture) {
    if (auto* sprite = dynamic_cast<LiveSprite*>(child)) sprite->setBatchTexture(texture);
}

}  // namespace

LiveSprite* LiveSprite::createWithTexture(Texture* texture) {
    return texture ? engine::create<LiveSprite>(texture) : nullptr;
}

LiveSprite* LiveSprite::createWithTexture(Texture* texture, const Rect& rect) {
    return texture ? engine::create<LiveSprite>(texture, rect) : nullptr;
}

LiveSprite* LiveSprite::createWithSpriteFrame(SpriteFrame* frame) {
    return frame ? engine::create<LiveSprite>(frame) : nullptr;
}

bool LiveSprite::initWithFile(const std::string& name) {
    _fileName = name;
    return Sprite::initWithFile(name);
}

void LiveSprite::setSpriteFrame(const std::string& name) {
    // If the file exists but yields no texture, the name is still tried as a frame.
    if (Texture* loose = files::exists(name) ? TextureCache::get().addImage(name) : nullptr) {
        setTexture(loose);
    } else {
        Sprite::setSpriteFrame(name);
    }
}

bool LiveSprite::checkSpriteFrameInBatch(const std::string& name) const {
    return isFrameOf(_batchTexture, name);
}

void LiveSprite::addChild(Node* child, int z) {
    // The sheet is passed on only at this moment. Children added before this sprite joined a group
    // do not receive it later, because setBatchTexture does not descend.
    joinGroup(child, _batchTexture);
    Sprite::addChild(child, z);
}

void LiveSprite::removeFromParent(bool cleanup) {
    // Outside its group the sprite must not go on answering for the old sheet.
    _batchTexture.reset();
    Sprite::removeFromParent(cleanup);
}

namespace orrin {

bool LiveSpriteBatchNode::init(const std::string& name) {
    const RefPtr<SpriteFrame> frame = SpriteFrameCache::get().getFrameOrFile(name);
    // Only a weak pointer is kept, so this node does not itself keep the sheet's texture alive.
    // Init must come before addChild, or the children are handed a null sheet.
    if (frame) _texture = frame->getTexture();
    return frame != nullptr;
}

bool LiveSpriteBatchNode::checkSpriteFrameInBatch(const std::string& name) const {
    return isFrameOf(_texture, name);
}

void LiveSpriteBatchNode::addChild(Node* child, int z) {
    joinGroup(child, _texture);
    Node::addChild(child, z);
}

}  // namespace orrin
