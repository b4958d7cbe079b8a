// What a button is made of, and what a click does. Its layout and its looks have files of their own.

#include "Velko/Classes/widgets/FlatButton.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/io/Files.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int kContentZOrder = 1;
constexpr float kDefaultFontSize = 24;
constexpr float kMuteSeconds = 0.5f;
constexpr const char* kUnmuteKey = "unmute_click";

bool isCompleteName(const std::string& name) {
    // Only the ending counts: "play.png" is complete, while "play.jpg" is taken for a stem and
    // becomes "play.jpg_nor.png".
    return name.ends_with("png");
}

/// A stem need not have a picture for every look, so the absence of one is not worth reporting.
Scale9Sprite* makeOptionalBackground(Node* parent, const std::string& name, const Rect& capInsets) {
    const bool exists = SpriteFrameCache::get().getSpriteFrameByName(name) || files::exists(name);
    return exists ? makeScale9Sprite(parent, name, capInsets) : nullptr;
}

template <class T>
void discard(T*& child) {
    // The member is null before the child leaves the tree, so it never points at a node that the
    // removal may have destroyed.
    if (child) std::exchange(child, nullptr)->removeFromParent();
}

void switchFont(Label* label, const std::string& font) {
    if (shouldUseTTF()) {
        label->setTTFConfig({font, label->getFontSize()});
    } else {
        label->setSystemFontName(font);
    }
}

}  // namespace

FlatButton* onClick(const Node* root, std::string_view id, std::function<void()> callback) {
    auto* button = findChildById<FlatButton>(root, id);
    if (button) button->setCallBack(std::move(callback));
    return button;
}

bool FlatButton::init(const std::string& icon) {
    if (!icon.empty()) setIcon(icon);
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);
    return true;
}

void FlatButton::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (renderer.isSurveying() && isDrawnBy(renderer)) {
        // These faces are hidden in the normal look, and the pressed icon is not a child at all
        // but a picture swapped into _icon. The ordinary visit below would therefore not name
        // their textures.
        for (const Scale9Sprite* face : {_bgClick, _bgDisabled}) {
            if (face) renderer.mayDraw(face->getTexture());
        }
        const auto pressedIcon =
            _iconClickImage.empty() ? nullptr : SpriteFrameCache::get().getFrameOrFile(_iconClickImage);
        if (pressedIcon) renderer.mayDraw(pressedIcon->getTexture());
    }
    Widget::visit(renderer, parentToWorld);
}

void FlatButton::setCallBack(std::function<void()> callback) {
    setClickCallback([this, callback = std::move(callback)] {
        // A click during the mute ends here, without sound or callback.
        if (isScheduled(kUnmuteKey)) return;
        // The callback may remove the button from the scene. This reference keeps it alive until
        // muteExtraClicks has run on it.
        const RefPtr<FlatButton> alive = this;
        game().playClickSound();
        if (callback) callback();
        muteExtraClicks();
    });
}

/// The pending timer is itself the mute, so a clean-up that cancels it cannot leave the button deaf for good.
void FlatButton::muteExtraClicks() {
    scheduleOnce([] {}, kMuteSeconds, kUnmuteKey);
}

// Icon

void FlatButton::setIcon(const std::string& name, const std::string& clickName) {
    // "play" gives "play_nor.png" and "play_click.png". "play.png" is used alone and leaves the
    // pressed name empty, which showLook takes to mean that the icon never changes.
    const bool isStem = clickName.empty() && !name.empty() && !isCompleteName(name);
    _iconImage = isStem ? name + "_nor.png" : name;
    _iconClickImage = isStem ? name + "_click.png" : clickName;

    discard(_icon);
    // A selected button already has its pressed look, so its new icon starts with the pressed
    // picture if there is one.
    if (!name.empty()) _icon = Sprite::create(_selected && !_iconClickImage.empty() ? _iconClickImage : _iconImage);
    addChild(_icon, kContentZOrder);
    requestLayout();
}

void FlatButton::setIconColor(Color4B color) {
    if (_icon) _icon->setColor(color.rgb());
}

void FlatButton::setIconScale(float scale) {
    _iconScale = scale;
    requestLayout();
}

void FlatButton::setIconOffset(Vec2 offset) {
    _iconOffset = offset;
    requestLayout();
}

// Background

void FlatButton::setBackground(const std::string& name, const Rect& capInsets) {
    // Has to come before the new names are stored, because it clears both of them. After a
    // complete name, _bgClickImage thus stays empty and the button has neither a pressed nor a
    // disabled face.
    removeBackground();
    discard(_bgColorLayer);
    _bgImage = isCompleteName(name) ? name : name + "_nor.png";
    _bgNormal = makeScale9Sprite(this, _bgImage, capInsets);
    if (!isCompleteName(name)) {
        _bgClickImage = name + "_click.png";
        _bgClick = makeOptionalBackground(this, _bgClickImage, capInsets);
        _bgDisabled = makeOptionalBackground(this, name + "_disable.png", capInsets);
    }
    showBackground();
    requestLayout();
}

void FlatButton::setClickBackground(const std::string& name, const Rect& capInsets) {
    discard(_bgClick);
    _bgClickImage = name;
    _bgClick = makeScale9Sprite(this, name, capInsets);
    // The new face is a visible child until this call picks the one that fits the present state.
    showBackground();
    requestLayout();
}

void FlatButton::removeBackground() {
    removePressableBackgrounds();
    discard(_bgDisabled);
}

// Leaves _bgDisabled alone, so a button that changes from pictures to a plain colour keeps its
// disabled picture.
void FlatButton::removePressableBackgrounds() {
    discard(_bgNormal);
    discard(_bgClick);
    _bgImage.clear();
    _bgClickImage.clear();
}

void FlatButton::setBackgroundColor(Color4B normal, Color4B click) {
    removePressableBackgrounds();
    _bgColor = normal;
    _bgClickColor = click;
    // A layer from an earlier call is used again; showBackground then gives it the new colours.
    if (!_bgColorLayer) _bgColorLayer = make<LayerColor>(this, normal);
    showBackground();
    requestLayout();
}

void FlatButton::setBackgroundImgColor(Color3B normal, Color3B click) {
    // The tint belongs to the sprites that exist now. Setting a background makes new ones, so tint
    // after that.
    if (_bgNormal) _bgNormal->setColor(normal);
    if (_bgClick) _bgClick->setColor(click);
}

void FlatButton::setPadding(const Padding& padding) {
    _padding = padding;
    requestLayout();
}

// Label

void FlatButton::setText(const std::string& text, float fontSize) {
    // showLook writes this text back when a press ends. An empty one makes it leave the label's
    // string alone.
    _text = text;
    ensureLabel(text, fontSize);
}

Label* FlatButton::ensureLabel(const std::string& text, float fontSize) {
    // Label setters come through here, so they can be called before there is any text. The label
    // then exists with an empty string.
    if (!_label) {
        _label = makeLabel(nullptr, text, kDefaultFontSize);
        addChild(_label, kContentZOrder);
    }
    if (!text.empty()) _label->setString(text);
    if (fontSize > 0) _label->setFontSize(fontSize);
    requestLayout();
    return _label;
}

void FlatButton::setFont(const std::string& fontFile, float fontSize) {
    // The size has to be read before the old label is discarded. Without a label or a given size
    // the default of 24 is used.
    if (fontSize <= 0) fontSize = _label ? _label->getFontSize() : kDefaultFontSize;
    discard(_label);
    _label = makeTTF(nullptr, _text, fontFile, fontSize);
    addChild(_label, kContentZOrder);
    requestLayout();
}

void FlatButton::setFontSize(float size) {
    ensureLabel({}, size);
}

void FlatButton::setTextColor(Color4B color) {
    _textColor = _clickTextColor = color;
    // ensureLabel asks for a layout before the colour is set. Holding it until the change is done
    // lets the layout redraw the underline in the new colour.
    configure([&] { ensureLabel()->setTextColor(color); });
}

void FlatButton::enableOutline(Color4B color, int size) {
    _outlineColor = _clickTextOutlineColor = color;
    // showLook sets the outline again only for a size above 0, so with the default of -1 the
    // outline is not recoloured on a press.
    _outlineSize = size;
    configure([&] { ensureLabel()->enableOutline(color, static_cast<float>(size)); });
}

void FlatButton::enableShadow(Color4B color, Size offset) {
    configure([&] { ensureLabel()->enableShadow(color, offset); });
}

void FlatButton::enableBold() {
    configure([this] { switchFont(ensureLabel(), defaultBoldFontName()); });
}

void FlatButton::enableLight() {
    configure([this] { switchFont(ensureLabel(), defaultLightFontName()); });
}

void FlatButton::enableUnderline() {
    if (_underline) return;
    // Starts out empty. The line is drawn by the layout, through shiftContent, and only once there
    // is a label.
    _underline = DrawNode::create();
    addChild(_underline, kContentZOrder);
    requestLayout();
}

void FlatButton::setUnderlineOffset(float offset) {
    _underlineOffset = offset;
    requestLayout();
}

void FlatButton::setLabelOffset(Vec2 offset) {
    _labelOffset = offset;
    requestLayout();
}

void FlatButton::setTextMargin(float margin) {
    _textMargin = margin;
    requestLayout();
}

void FlatButton::setTextAlign(kTextAlign align) {
    if (std::exchange(_textAlign, align) != align) requestLayout();
}

void FlatButton::enableAutoScale(float width) {
    _autoScale = true;
    // Stored as given; fitContent decides at each layout what a width of 0 stands for.
    _autoScaleWidth = width;
    requestLayout();
}

}  // namespace orrin
