/*
 * Shows a picture from a web address or a local sprite frame, scaled to a target size, with a
 * placeholder and indicators for loading and failure. Every load ends in `setState`, which picks
 * the matching show method. `_url` names the web picture wanted now, and answers for other
 * addresses are turned away. Textures from the loader are given back when replaced, when they
 * arrive too late and when the sprite is destroyed. The overlays are children of the scaled
 * sprite, so their scale has to offset its own.
 */
#include "Velko/Classes/widgets/UrlSprite.h"

#include "Velko/Classes/cache/UrlImageLoader.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;

namespace orrin {
namespace {

constexpr float kDegreesPerSecond = 180;
/// A quick failure would otherwise make the indicator flicker.
constexpr float kFailureDelay = 0.5f;
constexpr int kIndicatorZOrder = 1;

bool isWebAddress(const std::string& text) {
    return text.starts_with("http");
}

/// Also calls off a change that the node is still waiting to make.
void showNow(Node* node, bool visible) {
    if (!node) return;
    // Also ends the spin of the loading indicator, so an action meant to last must be started
    // after this call.
    node->stopAllActions();
    node->setVisible(visible);
}

}  // namespace

UrlSprite* UrlSprite::create(Size size, const std::string& url) {
    return engine::create<UrlSprite>(size, url);
}

UrlSprite::~UrlSprite() {
    UrlImageLoader::releaseTexture(getTexture());
}

bool UrlSprite::init(Size size, const std::string& url) {
    _targetSize = size;
    setContentSize(size);
    if (!url.empty()) loadImage(url);
    return true;
}

void UrlSprite::setUrl(const std::string& url) {
    // An address already loading or shown is not requested again. A failure clears `_url`, so the
    // same address can then be retried.
    if (url.empty() || url == _url) return;
    if (isWebAddress(url)) {
        loadImage(url);
    } else {
        loadLocalImage(url);
    }
}

void UrlSprite::loadImage(const std::string& url) {
    _url = url;
    setState(LoadState::kLoading);
    const auto answer = [this, url](Texture* texture, const std::string& path) {
        // If B is requested while A is loading, A's answer no longer matches `_url`: its texture
        // goes back and the picture and state stay untouched.
        if (url != _url) return UrlImageLoader::releaseTexture(texture);
        if (texture) return showTexture(texture, path);
        _url.clear();
        setState(LoadState::kFailed);
    };
    UrlImageLoader::getInstance()->loadTexture(url, guarded(this, answer));
}

void UrlSprite::showTexture(Texture* texture, const std::string& path) {
    // The old texture is released only when a different one replaces it; if the same one comes
    // back, it stays in use.
    if (texture != getTexture()) UrlImageLoader::releaseTexture(getTexture());
    setTexture(texture);
    _shownPath = path;
    setState(LoadState::kLoaded);
}

void UrlSprite::loadLocalImage(const std::string& path) {
    UrlImageLoader::releaseTexture(getTexture());
    // An empty `_url` makes a web answer still under way count as outdated, and sends `showLoaded`
    // down its local branch.
    _url.clear();
    _shownPath = path;
    setState(LoadState::kLoaded);
}

void UrlSprite::setState(LoadState state) {
    _state = state;
    switch (state) {
        case LoadState::kLoading: return showLoading();
        case LoadState::kLoaded: return showLoaded();
        default: return showFaided();
    }
}

void UrlSprite::setPlaceHolder(const std::string& name) {
    if (_state == LoadState::kLoaded) return;
    removeChild(std::exchange(_placeHolder, nullptr));
    setSpriteFrame(name);
    // The node keeps the scale of an earlier picture, so the size is divided by it: for a target
    // of 100 at scale 0.5 it is 200, which appears as 100.
    setContentSize(_targetSize / _pictureScale);
    centerOverlays();
}

void UrlSprite::setScale9PlaceHolder(const std::string& name, const Rect& capInsets) {
    removeChild(_placeHolder);
    _placeHolder = makeScale9Sprite(this, name, capInsets);
    if (!_placeHolder) return;
    _placeHolder->setContentSize(_targetSize);
    _placeHolder->setVisible(_state != LoadState::kLoaded);
    centerOverlays();
}

void UrlSprite::showLoading() {
    prepareIndicator(_loadingNode, _loadingImage);
    showNow(_placeHolder, true);
    showNow(_failedNode, false);
    showNow(_loadingNode, true);
    // Started after `showNow`, which would stop it. Repeated loads don't add up their spins,
    // because the earlier one was stopped there.
    if (_loadingNode) _loadingNode->runAction(repeatForever(rotateBy(1, kDegreesPerSecond)));
}

void UrlSprite::showLoaded() {
    // A web picture was already set as the texture by `showTexture`; a local one is set here from
    // its name.
    if (!isWebAddress(_url) && !_shownPath.empty()) setSpriteFrame(_shownPath);
    // For a target of 100 by 100 and a picture of 200 by 50 the ratios are 0.5 and 2. Fitting uses
    // 0.5 and shows 100 by 25; filling uses 2 and shows 400 by 100. An empty picture or a zero
    // target leaves the scale alone, which also avoids dividing by zero.
    if (const Size picture = getContentSize(); !getTextureRect().isEmpty() && !_targetSize.isZero()) {
        const float across = _targetSize.width / picture.width;
        const float up = _targetSize.height / picture.height;
        _pictureScale = _fill ? std::max(across, up) : std::min(across, up);
        setScale(_pictureScale);
    }
    for (Node* overlay : std::initializer_list<Node*>{_placeHolder, _loadingNode, _failedNode}) showNow(overlay, false);
}

void UrlSprite::showFaided() {
    prepareIndicator(_failedNode, _failedImage);
    showNow(_placeHolder, true);
    showNow(_failedNode, false);
    // The failure sign appears at the moment the loading indicator goes, so the two swap. A new
    // load within that half second cancels both changes through `showNow`.
    if (_failedNode) _failedNode->runAction(sequence(delay(kFailureDelay), showSelf()));
    if (_loadingNode) {
        _loadingNode->runAction(sequence(delay(kFailureDelay), call([this] { showNow(_loadingNode, false); })));
    }
}

// Takes the pointer by reference, so that the sprite made on first use is stored in the caller's
// member and reused later. With an empty name, none is made and an existing one keeps its picture.
void UrlSprite::prepareIndicator(Sprite*& indicator, const std::string& name) {
    if (!name.empty() && indicator) indicator->setSpriteFrame(name);
    if (!name.empty() && !indicator) {
        indicator = Sprite::create(name);
        addChild(indicator, kIndicatorZOrder);
    }
    centerOverlays();
}

/// They keep their own size over an earlier picture, however that was scaled.
void UrlSprite::centerOverlays() {
    for (Node* overlay : std::initializer_list<Node*>{_placeHolder, _loadingNode, _failedNode}) {
        if (!overlay) continue;
        Align(overlay).center();
        // Cancels the parent's scale: at 0.5 the overlay gets 2, for a net scale of 1. The check
        // guards the division.
        if (_pictureScale > 0) overlay->setScale(1 / _pictureScale);
    }
}

}  // namespace orrin
