/*
 * Draws a tinted, glossy button and moves its extra parts along with a press. setStyle sets the
 * size and look, and createChildNode then makes a container of that size for a second label and
 * icon. Press changes go to the base class first and then to showSecondParts, which places the
 * container relative to a remembered rest position.
 */
#include "game/player/coins/ClaimButton.h"

#include <array>

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

// Indexed by Style, so the order must stay green, blue, orange.
constexpr std::array<Color3B, 3> kStyleColors{{{53, 171, 9}, {24, 119, 242}, {241, 130, 49}}};

/// The middle of the button's face, which stands above its lip.
constexpr Vec2 kFaceOffset{0, 12};
// Shared by the gloss of the pressed background and the shift of the content, so that both sink by
// the same amount.
constexpr float kPressDepth = 6;
constexpr const char* kGlossName = "gloss";

void addGloss(Node* background, float sink) {
    Node* gloss = background ? orrin::makeScale9Sprite(background, "voui/btn/gloss_l.png", {45, 22, 1, 100}) : nullptr;
    if (!gloss) return;
    // Lets the gloss fade together with the background it lies on.
    background->setCascadeOpacityEnabled(true);
    gloss->setName(kGlossName);
    // With the anchor at the lower left corner, the gloss covers the background once doLayout
    // gives it the same size.
    gloss->setAnchorPoint({});
    gloss->setPosition(0, -sink);
}

}  // namespace

bool ClaimButton::init() {
    return FlatButton::init();
}

void ClaimButton::setStyle(int style) {
    // Any other number falls back to green: a style of 7 reads entry 0 instead of running past the
    // array.
    const Color3B renderColor = kStyleColors[style == kBlue || style == kOrange ? style : kGreen];
    configure([&] {
        setContentSize({484, 151});
        setBackground("voui/btn/bg_l_nor.png", {45, 22, 1, 1});
        setClickBackground("voui/btn/bg_l_click.png", {45, 27, 1, 1});
        setBackgroundImgColor(renderColor, renderColor);

        addGloss(_bgNormal, 0);
        addGloss(_bgClick, kPressDepth);
        enableBold();
        setTextAlign(kTextAlign::kHorizontal);
        setFontSize(52);
        setTextColor(kWhite);
        setClickTextColor({204, 204, 204, 255});
        setClickInnerOffset({0, -kPressDepth});
        setIconOffset(kFaceOffset);
        setLabelOffset(kFaceOffset);
    });
}

/// A tint can only darken, so the shine lies on the backgrounds as a picture of its own.
void ClaimButton::doLayout() {
    // The base layout comes first, because the gloss copies the size that the backgrounds have
    // after it.
    FlatButton::doLayout();
    for (Scale9Sprite* background : {_bgNormal, _bgClick}) {
        Node* gloss = background ? background->getChildByName(kGlossName) : nullptr;
        if (gloss) gloss->setContentSize(background->getContentSize());
    }
}

Node* ClaimButton::createChildNode() {
    if (!_childNode) {
        _childNode = orrin::make<ui::Widget>(this);
        // The size is taken once and not updated by doLayout, so setStyle belongs before the first
        // call.
        _childNode->setContentSize(getContentSize());
        _childNode->setCascadeOpacityEnabled(true);
        orrin::Align(_childNode).center();
        _childRestPosition = _childNode->getPosition();
    }
    return _childNode;
}

void ClaimButton::setIcon2(const std::string& name, Vec2 offset) {
    // A second call replaces the earlier icon rather than adding another.
    if (_icon2) _icon2->removeFromParent();
    _icon2Name = name;
    _icon2 = orrin::makeSprite(createChildNode(), getIcon2Picture(false));
    orrin::Align(_icon2).center(offset);
}

std::string ClaimButton::getIcon2Picture(bool pressed) const {
    // A full picture name serves both states, while a stem such as "coin" gives "coin_nor.png" at
    // rest and "coin_click.png" when pressed.
    if (_icon2Name.ends_with("png")) return _icon2Name;
    return _icon2Name + (pressed ? "_click.png" : "_nor.png");
}

void ClaimButton::onEnter() {
    FlatButton::onEnter();
    // A child that already bears this name is adopted if createChildNode has made none.
    if (!_childNode) _childNode = getChildByName("childNode");
    // Read again on entering, since the container may have been moved after it was made.
    if (_childNode) _childRestPosition = _childNode->getPosition();
}

void ClaimButton::onPressStateChangedToNormal() {
    FlatButton::onPressStateChangedToNormal();
    // A selected button keeps its pressed look after the finger lifts.
    showSecondParts(isSelected());
}

void ClaimButton::onPressStateChangedToPressed() {
    FlatButton::onPressStateChangedToPressed();
    showSecondParts(true);
}

void ClaimButton::showSecondParts(bool pressed) {
    const Vec2 shift = pressed ? _clickInnerOffset : Vec2();
    // Set from the rest position, not added to the present one, so repeated calls can't drift:
    // with a rest y of 75 and the styled offset, a press always gives 69.
    if (_childNode) _childNode->setPosition(_childRestPosition + shift);
    if (label2) label2->setTextColor(pressed ? _clickTextColor : _textColor);
    if (_icon2) _icon2->setSpriteFrame(getIcon2Picture(pressed));
    // A plain button that fades leaves its icon where it is; this one keeps it in line with the title.
    if (_icon && fadeOnClick()) _icon->setPosition(_iconLaidOutPos + shift);
}
