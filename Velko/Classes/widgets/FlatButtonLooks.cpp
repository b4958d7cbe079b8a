// How a button looks when it is pressed, selected or disabled, and how it calls for attention.

#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"

using namespace engine;

namespace orrin {
namespace {

// 102 of 255 is 40 percent.
constexpr uint8_t kPressedOpacity = 102;
constexpr int kBeatTag = 20;

constexpr int kClickMaskZOrder = 999;
constexpr const char* kClickTintName = "clipping_mask";

constexpr int kFlashZOrder = 1000;
constexpr const char* kFlashName = "flashlight";
constexpr float kFlashSecondsPerPixel = 0.0008f;

// The stencil needs sprites of its own, since the originals have to stay children of the button. A
// picture that could not be made is left out.
void addCopy(Node* stencil, Sprite* copy, const Sprite* original) {
    if (!copy) return;
    copy->setAnchorPoint(original->getAnchorPoint());
    copy->setContentSize(original->getContentSize());
    copy->setScale(original->getScaleX(), original->getScaleY());
    copy->setPosition(original->getPosition());
    stencil->addChild(copy);
}

/// A face whose picture has yet to reach the GPU gives way to the normal one for now, and is asked for.
bool isReadyToShow(Scale9Sprite& face) {
    if (arePicturesReady(face, Reach::kAnyMoment)) return true;
    decodeAhead(face, Reach::kAnyMoment);
    return false;
}

bool isReadyToShow(const SpriteFrame& picture) {
    if (isPictureReady(picture.getTexture())) return true;
    decodeAhead(picture.getTexture());
    return false;
}

}  // namespace

void FlatButton::setSelected(bool selected) {
    // The flag changes before the handlers run, because onPressStateChangedToNormal reads it to
    // tell whether the pressed look must stay.
    if (std::exchange(_selected, selected) == selected) return;
    if (selected) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

bool FlatButton::fadeOnClick() const {
    // Anything else that marks a press turns the fade off. For the icon the name alone decides,
    // whether or not its picture can be found.
    return !_bgClick && _iconClickImage.empty() && !_bgColorLayer && !_clickMask;
}

void FlatButton::onPressStateChangedToNormal() {
    // The end of a touch arrives here too, and must not take the pressed look from a selected
    // button.
    if (_selected) return onPressStateChangedToPressed();
    showLook(false);
}

void FlatButton::onPressStateChangedToPressed() {
    showLook(true);
}

void FlatButton::onPressStateChangedToDisabled() {
    // Only the background changes. Icon, label and _looksPressed stay as they were.
    showBackground();
}

void FlatButton::showLook(bool pressed) {
    _looksPressed = pressed;
    if (fadeOnClick()) setOpacity(pressed ? kPressedOpacity : 255);
    if (_clickMask) _clickMask->setVisible(pressed);
    showBackground();

    if (_icon && !_iconClickImage.empty()) {
        const auto picture = SpriteFrameCache::get().getFrameOrFile(pressed ? _iconClickImage : _iconImage);
        // Only the picture is swapped, so _icon stays the same node and keeps its place. If the
        // picture is not ready, the icon keeps the one it has until a later change of look.
        if (picture && isReadyToShow(*picture)) _icon->setSpriteFrame(picture.get());
    }
    if (_label) {
        // Without a text for the wanted look, the label keeps its present string.
        if (const std::string& text = pressed ? _clickText : _text; !text.empty()) _label->setString(text);
        _label->setTextColor(pressed ? _clickTextColor : _textColor);
        if (_outlineSize > 0) {
            _label->enableOutline(pressed ? _clickTextOutlineColor : _outlineColor, static_cast<float>(_outlineSize));
        }
    }
    shiftContent();
}

/// Always from the laid-out places, so that any number of presses shifts the content only once.
void FlatButton::shiftContent() {
    // With a place of (50, 20) and an offset of (0, -4), each press gives (50, 16) and each
    // release (50, 20). The icon of a button that fades is not moved; its label is.
    const Vec2 shift = _looksPressed ? _clickInnerOffset : Vec2();
    if (_icon && !fadeOnClick()) _icon->setPosition(_iconLaidOutPos + shift);
    if (!_label) return;
    _label->setPosition(_labelLaidOutPos + shift);
    // Has to follow the move, since the line is drawn from the label's present position.
    drawUnderLine(_label->getTextColor());
}

void FlatButton::showBackground() {
    // Disabled goes before pressed, and pressed before normal. A look without a face of its own
    // falls through to the next.
    Scale9Sprite* wanted = _bgDisabled && !isBright() ? _bgDisabled : _bgClick && _looksPressed ? _bgClick : _bgNormal;
    // The comparison comes first because wanted is null when the button has no normal face. Any
    // other choice is known to exist and can be asked whether it is ready.
    const Scale9Sprite* shown = wanted == _bgNormal || isReadyToShow(*wanted) ? wanted : _bgNormal;
    for (Scale9Sprite* background : {_bgNormal, _bgClick, _bgDisabled}) {
        if (background) background->setVisible(background == shown);
    }
    if (_bgColorLayer) {
        const Color4B color = _looksPressed ? _bgClickColor : _bgColor;
        _bgColorLayer->setColor(color.rgb());
        _bgColorLayer->setOpacity(color.a);
    }
}

void FlatButton::enableBtnClickMask(Color4B color) {
    if (!_clickMask) {
        _clickMask = ClippingNode::create();
        _clickMask->setAlphaThreshold(0.9f);
        _clickMask->setVisible(false);
        // Added under a name, by which ensureClickMask finds it again to resize it.
        _clickMask->addChild(LayerColor::create(color), 0, kClickTintName);
        addChild(_clickMask, kClickMaskZOrder);
    }
    // The mask has no stencil yet. The layout builds it, as _clickMask is now set.
    requestLayout();
}

void FlatButton::ensureClickMask() {
    Node* stencil = Node::create();
    // The mask shows only while the button looks pressed, so the pressed face gives the shape if
    // there is one.
    if (const Scale9Sprite* background = _bgClick ? _bgClick : _bgNormal) {
        addCopy(stencil, Scale9Sprite::create(_bgClick ? _bgClickImage : _bgImage, background->getCapInsets()),
                background);
    }
    if (_icon) addCopy(stencil, Sprite::create(_iconImage), _icon);

    _clickMask->setStencil(stencil);
    _clickMask->setContentSize(getContentSize());
    _clickMask->getChildByName(kClickTintName)->setContentSize(getContentSize());
}

void FlatButton::enableAnimate() {
    // One pulse lasts 0.33 seconds. Two of them with the pauses before and after make a round of
    // 2.66 seconds.
    auto* pulse = sequence(scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0.95f), scaleTo(0.03f, 1));
    runAction(repeatForever(sequence(delay(0.5f), repeat(pulse, 2), delay(1.5f))));
}

void FlatButton::runBeatAnim(float pause, int times) {
    // A new call replaces a beat that is still running, so that two never scale the button at
    // once.
    stopActionByTag(kBeatTag);
    runAction(repeatTimes(doubleBeatAction(getScale(), pause), times), kBeatTag);
}

void FlatButton::runFlashAnim(const std::string& image, float pause, int times) {
    // The background gives the shape, or else the icon. A button with neither gets no flash.
    Sprite* stencil = _bgNormal ? Scale9Sprite::create(_bgImage, _bgNormal->getCapInsets())
                      : _icon   ? Sprite::create(_iconImage)
                                : nullptr;
    if (!stencil) return;
    stencil->setContentSize(getContentSize());
    stencil->setPosition(getCenter(this));
    // While a sweep's node is there, only its stencil is renewed. The running sweep keeps its own
    // picture, pause and count.
    if (auto* sweeping = getChildByName<ClippingNode>(kFlashName)) return sweeping->setStencil(stencil);

    Sprite* light = Sprite::create(image);
    if (!light) return;
    auto* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->setCascadeOpacityEnabled(true);
    clip->addChild(light);
    addChild(clip, kFlashZOrder, kFlashName);

    const Vec2 start(-light->getContentSize().width, getCenter(this).y);
    // A light 50 wide over an unscaled button 200 wide starts at -50 and travels 300, to 250, in
    // 0.24 seconds. It begins and ends outside the button.
    const float distance = getScaledSize(this).width - 2 * start.x;
    light->setPosition(start);
    auto* sweep = moveBy(distance * kFlashSecondsPerPixel, {distance, 0});
    // The light goes back to its start before the pause, so it waits there out of sight.
    light->runAction(repeatTimes(sequence(sweep, place(start), delay(pause)), times));
}

}  // namespace orrin
