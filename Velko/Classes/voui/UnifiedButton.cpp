/*
 * Dresses FlatButton in one of six colours, with the picture, the offsets and the font size chosen
 * by height. The longer init() forms run the plain one first and then override its defaults. A new
 * size leads to updateBackground(), which ends by applying the stored colour, so a colour chosen
 * earlier survives a resize. The ad tag is a child sprite that is placed again after a resize and
 * follows the press state.
 */
#include "Velko/Classes/voui/UnifiedButton.h"

#include <array>

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "engine/render/Sprite.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

// `word` is what the "style" attribute of a layout element is compared with; `color` tints the
// background.
struct Style {
    std::string_view word;
    Color3B color;
};

/// In the order of ColorStyle.
constexpr std::array<Style, 6> kStyles = {{
    {"green", {53, 171, 9}},
    {"blue", {23, 119, 241}},
    {"orange", {241, 129, 49}},
    {"black", {61, 61, 61}},
    {"pink", {235, 63, 121}},
    {"red", {211, 64, 60}},
}};

struct Background {
    const char* stem;
    Rect capInsets;
    float sink;  ///< How far the face goes down while pressed.
    float lift;  ///< From the button's middle up to that of its face.
};

constexpr Background kSmallBackground{"voui/btn/bg_s", {15, 24, 4, 2}, 4, 4};
constexpr Background kLargeBackground{"voui/btn/bg_l", {48, 32, 2, 3}, 6, 12};

constexpr Color3B kPressedTextColor{204, 204, 204};
constexpr float kTextInset = 30;

constexpr const char* kAdLabel = "voui/btn/label_ad_nor.png";
constexpr const char* kAdLabelPressed = "voui/btn/label_ad_click.png";
constexpr Vec2 kAdLabelInset{22, 3};
constexpr int kAdLabelZOrder = 20;

}  // namespace

bool UnifiedButton::init() {
    FlatButton::init();
    configure([this] {
        setContentSize({100, HEIGHT_BIG});
        setColorStyle(ColorStyle::kGreen);
        setTextAlign(kTextAlign::kHorizontal);
        setTextColor(kWhite);
        setClickTextColor(kPressedTextColor);
        enableBold();
    });
    return true;
}

bool UnifiedButton::init(ColorStyle style, Size size) {
    init();
    setColorStyle(style);
    setContentSize(size);
    // The text may take the width less 30 on either side: a button 300 wide leaves it 240.
    enableAutoScale(size.width - 2 * kTextInset);
    return true;
}

bool UnifiedButton::init(const Json& element) {
    init();
    configure([&] {
        if (const std::string icon = getString(element, "icon"); !icon.empty()) setIcon(getLocalizedImage(icon));
        if (hasAttribute(element, "text")) setText(L_STR(getString(element, "text")));

        const auto style = std::ranges::find(kStyles, getString(element, "style"), &Style::word);
        // The position in the table doubles as the enum value: "orange" is found at 2, which is
        // kOrange. A word that is not in the table leaves the green from init().
        if (style != kStyles.end()) setColorStyle(static_cast<ColorStyle>(style - kStyles.begin()));

        if (hasAttribute(element, "outlineColor")) {
            enableOutline(orrin::getColor(element, "outlineColor"), getInt(element, "outlineSize", -1));
        }
    });
    return true;
}

void UnifiedButton::setColorStyle(ColorStyle style) {
    // at() throws for a value outside the table, so a new ColorStyle needs its row in kStyles.
    _bgColor = kStyles.at(static_cast<size_t>(style)).color;
    updateBackgroundColor();
}

void UnifiedButton::disableShadow(bool disable) {
    _shadowDisabled = disable;
    updateBackground();
}

void UnifiedButton::setContentSize(Size size) {
    // An unchanged size skips all the work below, which is why disableShadow() calls
    // updateBackground() itself.
    if (size == getContentSize()) return;
    configure([&] {
        FlatButton::setContentSize(size);
        updateBackground();
        // A height up to 60 gets 32, one from 156 up gets 52, and those between, such as
        // HEIGHT_MEDIUM, get 42. The shadow setting plays no part here.
        setFontSize(size.height <= HEIGHT_SMALL ? 32 : size.height >= HEIGHT_BIG ? 52 : 42);
    });
    alignAdLabel();
}

void UnifiedButton::updateBackground() {
    // Without its shadow, a button 116 high takes the small picture and offsets but keeps its font
    // size of 42.
    const bool small = _shadowDisabled || getContentSize().height <= HEIGHT_SMALL;
    const Background& background = small ? kSmallBackground : kLargeBackground;
    configure([&] {
        setBackground(background.stem, background.capInsets);
        setClickInnerOffset({0, -background.sink});
        setIconOffset({0, background.lift});
        setLabelOffset({0, background.lift});
    });
    updateBackgroundColor();
}

void UnifiedButton::updateBackgroundColor() {
    setBackgroundImgColor(_bgColor.rgb(), _bgColor.rgb());
}

void UnifiedButton::showAdLabel(bool show) {
    // Made on first use; hiding a tag that was never shown creates nothing.
    if (show && !_adLabel) {
        _adLabel = Sprite::create(kAdLabel);
        addChild(_adLabel, kAdLabelZOrder);
        alignAdLabel();
    }
    if (_adLabel) _adLabel->setVisible(show);
}

void UnifiedButton::alignAdLabel() {
    if (!_adLabel) return;
    const Vec2 topRight = getContentSize().toVec2() - kAdLabelInset;
    // On a button of 400 x 156 the tag sits at (378, 153), or at (22, 153) in a right-to-left
    // language.
    _adLabel->setPosition(isRightToLeft() ? kAdLabelInset.x : topRight.x, topRight.y);
}

void UnifiedButton::showAdLabelLook(bool pressed) {
    if (!_adLabel) return;
    _adLabel->setSpriteFrame(pressed ? kAdLabelPressed : kAdLabel);
    // Back to the resting place first, so that the press offset is added once and does not pile up
    // over repeated calls.
    alignAdLabel();
    if (pressed) _adLabel->setPosition(_adLabel->getPosition() + _clickInnerOffset);
}

void UnifiedButton::onPressStateChangedToNormal() {
    FlatButton::onPressStateChangedToNormal();
    // A selected button keeps the pressed tag after it is let go.
    showAdLabelLook(isSelected());
}

void UnifiedButton::onPressStateChangedToPressed() {
    FlatButton::onPressStateChangedToPressed();
    showAdLabelLook(true);
}

}  // namespace voui
