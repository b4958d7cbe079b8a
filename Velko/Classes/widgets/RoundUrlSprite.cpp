/*
 * A web address goes through displayUrl and loadImage to the loader, whose answer reaches
 * showTexture and replaces the picture or placeholder. Both of those are built by
 * createRoundSprite, which clips a sprite with a drawn circle. _url names the picture wanted now,
 * and answers for other addresses are turned away. The border is a separate child above them, made
 * once both its image and its width have been set.
 */
#include "Velko/Classes/widgets/RoundUrlSprite.h"

#include "Velko/Classes/cache/UrlImageLoader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace orrin {
namespace {

constexpr float kOverlap = 2;
constexpr int kBorderZOrder = 1;

}  // namespace

RoundUrlSprite* RoundUrlSprite::create(Size size, const std::string& url) {
    return engine::create<RoundUrlSprite>(size, url);
}

RoundUrlSprite::~RoundUrlSprite() {
    clearTextureCache();
}

bool RoundUrlSprite::init(Size size, const std::string& url) {
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    displayUrl(url);
    return true;
}

void RoundUrlSprite::displayUrl(const std::string& url) {
    // Stored even when empty: nothing is loaded then, but an answer still under way no longer
    // matches and is not shown.
    _url = url;
    if (!url.empty()) loadImage(url);
}

void RoundUrlSprite::loadImage(const std::string& url) {
    const auto answer = [this, url](Texture* texture, const std::string&) {
        // Requests can be answered after the address has changed. Such a texture is handed back
        // instead of replacing the newer choice.
        if (url != _url) return UrlImageLoader::releaseTexture(texture);
        if (texture) showTexture(texture);
    };
    UrlImageLoader::getInstance()->loadTexture(url, guarded(this, answer));
}

void RoundUrlSprite::showTexture(Texture* texture) {
    // The same texture can arrive again, and it must not be released just before it is shown.
    if (texture != _texture) clearTextureCache();
    _texture = texture;
    removeChild(_picture);
    // The pointer is cleared along with the child, as it would otherwise point to a removed node.
    removeChild(std::exchange(_placeHolder, nullptr));
    _picture = createRoundSprite(Sprite::createWithTexture(texture));
    addChild(_picture);
}

void RoundUrlSprite::setPlaceHolder(const std::string& name) {
    if (_picture) return;
    removeChild(_placeHolder);
    _placeHolder = createRoundSprite(Sprite::create(name));
    addChild(_placeHolder);
}

ClippingNode* RoundUrlSprite::createRoundSprite(Sprite* sprite) const {
    if (!sprite) return nullptr;
    const Size box = getContentSize() + Size(2 * kOverlap, 2 * kOverlap);
    const Size picture = sprite->getContentSize();
    sprite->setScale(std::min(box.width / picture.width, box.height / picture.height));
    sprite->setPosition(box.center());

    // A node of 100 by 100 has a box of 104, so the circle has a radius of 52 and 104 segments.
    // Only the width counts here, so the circle matches the box only for a square node.
    const float radius = box.width / 2;
    auto* circle = DrawNode::create();
    circle->drawSolidCircle({radius, radius}, radius, 0, 2 * static_cast<int>(radius), Color4F());

    auto* clip = ClippingNode::create(circle);
    // It only passes on what reaches it, so this node's own setting decides whether the picture fades.
    clip->setCascadeOpacityEnabled(true);
    clip->addChild(sprite);
    // The box is larger than the node by the overlap on both sides, and this shift centres it
    // again.
    clip->setPosition(-kOverlap, -kOverlap);
    return clip;
}

void RoundUrlSprite::setBorderRes(const std::string& name) {
    _borderImage = name;
    // The two border setters can come in either order. While the width is still 0, the name is
    // only kept for setBorderWidth to use.
    if (_borderWidth > 0) createBorder();
}

void RoundUrlSprite::setBorderWidth(float width) {
    _borderWidth = width;
    if (_border) {
        scaleBorder();
    } else {
        createBorder();
    }
}

void RoundUrlSprite::createBorder() {
    if (_borderImage.empty()) return;
    removeChild(_border);
    _border = Sprite::create(_borderImage);
    // After a failed load _border is null, so the next setBorderWidth tries to create it again.
    if (!_border) return;
    _border->setPosition(getContentSize().center());
    addChild(_border, kBorderZOrder);
    scaleBorder();
}

void RoundUrlSprite::scaleBorder() {
    // Needs a border to exist. For a node 100 wide, a width of 4 and an image 54 wide, the scale
    // is 108 / 54 = 2.
    _border->setScale((getContentSize().width + 2 * _borderWidth) / _border->getContentSize().width);
}

void RoundUrlSprite::clearTextureCache() {
    UrlImageLoader::releaseTexture(_texture);
}

}  // namespace orrin
