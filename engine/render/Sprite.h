#pragma once

#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the size of each picture that it is given; setting another content
/// size stretches it. Neighbours in draw order that share a texture are one draw call, so no batch node is needed.
class Sprite : public Node {
public:
    /// Empty: it has no size and draws nothing.
    static Sprite* create();
    /// The sprite frame of that name, else the picture file; null when there is neither.
    static Sprite* create(const std::string& name);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Sprite();

    using Node::init;
    bool init(const std::string& name) { return initWithFile(name); }
    bool init(Texture* texture);
    bool init(Texture* texture, const Rect& rect);
    bool init(SpriteFrame* frame);
    /// The sprite frame of that name, else the picture file.
    virtual bool initWithFile(const std::string& name);

    /// Shows the sprite frame of that name, else the picture file, else nothing.
    virtual void setSpriteFrame(const std::string& name);
    /// Null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }

    /// Shows the whole texture; null empties the sprite.
    void setTexture(Texture* texture);
    /// A sprite holds one reference to its texture, through its frame.
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }
    /// Shows this part of the texture: design pixels from its top left corner.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return _frame ? _frame->getRect() : Rect(); }

    /// Mirrors the picture inside the sprite's box. Children are not mirrored.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(BlendFunc blend) { _blend = blend; }
    BlendFunc getBlendFunc() const { return _blend; }

    /// Triangles over the opaque area, in the sprite's own space. Without a mesh in the sheet, they cover the trimmed
    /// picture.
    SpriteMesh getMesh() const;

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    /// Lays the frame out over the content size, unflipped.
    virtual void buildQuads(const SpriteFrame& frame, std::vector<Quad>& quads) const;
    /// The content size to take when the picture changes.
    virtual Size getSizeForPicture(Size pictureSize) const { return pictureSize; }
    void invalidateQuads() { _quadsValid = false; }

private:
    Vec2 flip(Vec2 point) const;

    RefPtr<SpriteFrame> _frame;
    std::vector<Quad> _quads;
    /// The same without the picture's clear cells (`ClearCells`), where it has them and they are worth leaving out.
    std::vector<Quad> _shownQuads;
    const ClearCells* _cellsLeftOut = nullptr;
    BlendFunc _blend;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _quadsValid = false;
};

}  // namespace engine
