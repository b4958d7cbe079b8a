#pragma once

#include "engine/render/Sprite.h"

/// A sprite that can change between a loose picture file and a sheet's frame, and that knows the sheet of the group
/// it is in.
class LiveSprite : public engine::Sprite {
public:
    /// Each is null without a picture.
    static LiveSprite* createWithTexture(engine::Texture* texture);
    static LiveSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
    static LiveSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    bool initWithFile(const std::string& name) override;
    const std::string& getFileName() const { return _fileName; }

    using Sprite::setSpriteFrame;
    /// Unlike a plain sprite, it prefers a file of that name to a frame.
    void setSpriteFrame(const std::string& name) override;

    /// Null outside a group.
    void setBatchTexture(engine::Texture* texture) { _batchTexture = texture; }
    /// Whether the frame lies in the group's sheet, so that showing it would cost no further draw call.
    bool checkSpriteFrameInBatch(const std::string& name) const;

    using Sprite::addChild;
    void addChild(engine::Node* child, int z) override;
    void removeFromParent(bool cleanup = true) override;

private:
    std::string _fileName;
    engine::WeakPtr<engine::Texture> _batchTexture;
};

namespace orrin {

/// Groups live sprites that share one sheet.
class LiveSpriteBatchNode : public engine::Node {
public:
    /// `name` is any frame of the sheet, or a picture file. False when there is neither.
    bool init(const std::string& name);

    bool checkSpriteFrameInBatch(const std::string& name) const;

    using Node::addChild;
    void addChild(engine::Node* child, int z) override;

private:
    engine::WeakPtr<engine::Texture> _texture;
};

}  // namespace orrin
