/*
 * Makes the text elements of a layout, such as labels, rich text and edit boxes, and dresses flat
 * buttons. Texts go through L_STR unless the element is "verbatim", and fonts fall back to the
 * game's defaults. The labels are made with a null parent, because NodeMaker::makeNode adds the
 * finished node itself. An attribute that is absent mostly leaves the widget's own setting alone,
 * which is why so many setters are guarded.
 */
#include "Velko/Classes/layout/TextElements.h"

#include <map>

#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/NodeMaker.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"

using namespace engine;

namespace orrin {
namespace {

constexpr float kDefaultTextSize = 24;
constexpr float kDefaultRichTextSize = 12;

// The attribute normally holds what L_STR looks up; with "verbatim" it is shown as written. `key`
// lets the edit box send its placeholder through the same rule.
std::string getText(const Json& element, std::string_view key = "text") {
    const std::string text = getString(element, key);
    return getBool(element, "verbatim") ? text : L_STR(text);
}

Size getShadowOffset(const Json& element) {
    const Size offset = getSize(element, "shadowOffset");
    // A zero offset counts as missing, so even an explicit "0,0" casts the shadow two units down.
    return offset.isZero() ? Size(0, -2) : offset;
}

Label* makeInChosenFont(const Json& element) {
    const std::string text = getText(element);
    const float size = getFloat(element, "textSize", kDefaultTextSize);
    // A named font comes first, and "system", "bold" and "light" are then not looked at. After
    // that "system" goes before the game's own fonts, and "bold" before "light".
    if (hasAttribute(element, "font")) return makeTTF(nullptr, text, getString(element, "font"), size);

    const bool bold = getBool(element, "bold");
    if (getBool(element, "system")) return (bold ? makeBoldSystemLabel : makeSystemLabel)(nullptr, text, size, kWhite);
    return (bold ? makeBoldLabel : getBool(element, "light") ? makeLightLabel : makeLabel)(nullptr, text, size, kWhite);
}

void limitSize(Label* label, const Json& element) {
    const float width = getFloat(element, "width");
    // "autoScale" needs a width to scale to, so without one the label takes fixed dimensions
    // instead. With a width of 200, a text 260 wide is shrunk, while one 150 wide is left as it is
    // and never enlarged. The attribute counts by being there, whatever its value.
    if (width == 0 || !hasAttribute(element, "autoScale")) {
        label->setDimensions(width, getFloat(element, "height"));
    } else if (label->getContentSize().width > width) {
        shrinkToWidth(label, width);
    }
}

void alignText(Label* label, const Json& element) {
    const std::string align = getString(element, "textAlign");
    const bool mirrored = isRightToLeft() && getBool(element, "enableRTL");
    if (align == "center") {
        label->setHorizontalAlignment(TextHAlignment::kCenter);
    } else if (align == "left" || align == "right") {
        // Mirroring swaps the two sides: "left" is true != false, so left, in a normal layout, and
        // true != true, so right, in a mirrored one. "right" goes the other way round. Centred
        // text needs no mirroring.
        label->setHorizontalAlignment((align == "left") != mirrored ? TextHAlignment::kLeft : TextHAlignment::kRight);
    }
}

void setButtonIcon(FlatButton* button, const Json& element) {
    if (const std::string icon = getString(element, "icon"); !icon.empty()) button->setIcon(getLocalizedImage(icon));
    // Comes after setIcon, because there is nothing to flip before that. The check on getIcon
    // covers buttons without an icon.
    if (button->getIcon() && isRightToLeft() && getBool(element, "iconFlipRTL")) button->getIcon()->setFlippedX(true);
    if (hasAttribute(element, "iconColor")) button->setIconColor(getColor(element, "iconColor"));
    if (hasAttribute(element, "iconOffset")) button->setIconOffset(getVec2(element, "iconOffset"));
    if (hasAttribute(element, "iconScale")) button->setIconScale(getFloat(element, "iconScale"));
}

void setButtonText(FlatButton* button, const Json& element) {
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    // Set ahead of the text and its size.
    if (has("font")) button->setFont(getString(element, "font"));
    const auto size = static_cast<float>(getInt(element, "textSize"));
    if (has("text")) {
        // A "textSize" that is absent is passed on as 0 here. Without "text", the size alone can
        // still be changed by the branch below.
        button->setText(getText(element), size);
    } else if (has("textSize")) {
        button->setFontSize(size);
    }
    if (has("textColor")) button->setTextColor(getColor(element, "textColor"));
    if (has("clickTextColor")) button->setClickTextColor(getColor(element, "clickTextColor"));
    // On a button "textAlign" knows just "horizontal"; the "left", "center" and "right" of labels
    // have no effect here.
    if (getString(element, "textAlign") == "horizontal") button->setTextAlign(FlatButton::kTextAlign::kHorizontal);
    if (has("textMargin")) button->setTextMargin(getFloat(element, "textMargin"));
    if (has("outlineColor"))
        button->enableOutline(getColor(element, "outlineColor"), getInt(element, "outlineSize", -1));
    if (has("clickTextOutlineColor")) button->setClickTextOutlineColor(getColor(element, "clickTextOutlineColor"));
    if (has("shadowColor")) button->enableShadow(getColor(element, "shadowColor"), getShadowOffset(element));
    // "bold" wins when both are given, as it does for labels.
    if (getBool(element, "bold")) {
        button->enableBold();
    } else if (getBool(element, "light")) {
        button->enableLight();
    }
    if (getBool(element, "underline")) button->enableUnderline();
    if (has("underlineOffset")) button->setUnderlineOffset(getFloat(element, "underlineOffset"));
    if (has("textOffset")) button->setLabelOffset(getVec2(element, "textOffset"));
    if (has("autoScale")) button->enableAutoScale(getFloat(element, "width"));
}

void setButtonBackground(FlatButton* button, const Json& element) {
    // A click colour that is not given falls back to the normal one, so with "bgColor" alone the
    // button keeps its colour while pressed.
    const auto colorOr = [&](std::string_view key, std::string_view other) {
        return getColor(element, hasAttribute(element, key) ? key : other);
    };

    if (const std::string bg = getString(element, "bg"); !bg.empty())
        button->setBackground(bg, getRect(element, "bgRect"));
    // A "bgColor" rules out the tint of the background picture: with both given, "bgImgColor" is
    // ignored.
    if (hasAttribute(element, "bgColor")) {
        button->setBackgroundColor(getColor(element, "bgColor"), colorOr("bgClickColor", "bgColor"));
    } else if (hasAttribute(element, "bgImgColor")) {
        button->setBackgroundImgColor(getColor(element, "bgImgColor").rgb(),
                                      colorOr("bgImgClickColor", "bgImgColor").rgb());
    }
}

}  // namespace

Label* createLabel(const Json& element) {
    Label* label = makeInChosenFont(element);
    if (!label) return nullptr;

    // Done before the shadow and outline are added, so the width that is compared with the limit
    // is measured on the plain text.
    limitSize(label, element);
    label->setTextColor(getColor(element, "textColor"));
    if (hasAttribute(element, "shadowColor"))
        label->enableShadow(getColor(element, "shadowColor"), getShadowOffset(element));
    alignText(label, element);
    if (hasAttribute(element, "outlineColor")) {
        label->enableOutline(getColor(element, "outlineColor"), static_cast<float>(getInt(element, "outlineSize", 1)));
    }
    return label;
}

Label* createBMFontLabel(const Json& element) {
    return makeBMFontLabel(nullptr, getText(element), getString(element, "font"));
}

Node* createRichText(const Json& element) {
    const float size = getFloat(element, "fontSize");
    const std::string color = getString(element, "color");
    // A size that is missing, zero or negative becomes 12. The colour goes along as a string and
    // is used in the making of the text, which is why setCommonProps does not tint a "RichText"
    // again.
    return makeRichText(nullptr, getText(element), getFontName(element), size > 0 ? size : kDefaultRichTextSize,
                        color.empty() ? "#ffffff" : color);
}

Node* createEditBox(const Json& element) {
    using Mode = ui::EditBox::InputMode;
    static const std::map<std::string, Mode> kInputModes = {
        {"ANY", Mode::kAny},
        {"EMAIL_ADDRESS", Mode::kEmailAddress},
        {"NUMERIC", Mode::kNumeric},
        {"PHONE_NUMBER", Mode::kPhoneNumber},
        {"URL", Mode::kUrl},
        {"DECIMAL", Mode::kDecimal},
        {"SINGLE_LINE", Mode::kSingleLine},
    };
    const auto has = [&](std::string_view key) { return hasAttribute(element, key); };

    auto* box = ui::EditBox::create(getNodeSize(element));
    if (has("inputMode")) {
        const auto mode = kInputModes.find(getString(element, "inputMode"));
        // An unknown mode gives up the whole element, while a missing one keeps the box's default.
        if (mode == kInputModes.end()) return nullptr;
        box->setInputMode(mode->second);
    }
    if (has("placeHolderText")) box->setPlaceholder(getText(element, "placeHolderText"));
    if (has("textSize")) box->setFontSize(static_cast<float>(getInt(element, "textSize")));
    if (has("placeHolderTextSize"))
        box->setPlaceholderFontSize(static_cast<float>(getInt(element, "placeHolderTextSize")));
    if (has("textColor")) box->setFontColor(getColor(element, "textColor"));
    if (has("placeHolderTextColor")) box->setPlaceholderFontColor(getColor(element, "placeHolderTextColor"));
    if (has("maxLength")) box->setMaxLength(getInt(element, "maxLength"));
    // Follows the language alone; unlike labels, the box does not ask for "enableRTL".
    if (isRightToLeft()) box->setTextHorizontalAlignment(TextHAlignment::kRight);
    box->setFontName(getFontName(element));
    box->setPlaceholderFontName(getFontName(element));
    return box;
}

// A font named in the element wins over "bold", which only chooses between the two defaults.
std::string getFontName(const Json& element) {
    if (std::string font = getString(element, "font"); !font.empty()) return font;
    return getBool(element, "bold") ? defaultBoldFontName() : defaultFontName();
}

void NodeMaker::setFlatButtonProps(FlatButton* button, const Json& element) {
    // The lambda holds `button` and `element` by reference, so it has to run before this method
    // returns. The icon, text and background helpers read separate groups of attributes.
    button->configure([&] {
        setButtonIcon(button, element);
        setButtonText(button, element);
        setButtonBackground(button, element);
        if (hasAttribute(element, "clickInnerOffset"))
            button->setClickInnerOffset(getVec2(element, "clickInnerOffset"));
    });
}

}  // namespace orrin
