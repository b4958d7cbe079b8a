/*
 * Makes plain and rich-text labels and changes their face, size and fit. The makers that take a
 * default font go through `makeInFont`, which chooses the kind of label, and all plain makers end
 * in `finish`, which colours and attaches it. The rich-text makers lead to the overload with
 * `Defaults`, where named styles become font tags. The functions that change a label look at its
 * type first, since a face is set differently for each kind.
 */
#include "Velko/Classes/text/Labels.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/core/Format.h"

using namespace engine;

namespace orrin {
namespace {

constexpr const char* kLinkColor = "#437aee";
constexpr float kFitStep = 2;

// Passes a failed creation on as null, before anything is coloured or attached. With a null
// `parent` the label is returned unattached, and the caller has to add it somewhere.
Label* finish(Label* label, Node* parent, Color4B color) {
    if (!label) return nullptr;
    label->setTextColor(color);
    if (parent) parent->addChild(label);
    return label;
}

/// `font` is a file or a system font's name, as the default font functions answer it.
Label* makeInFont(Node* parent, const std::string& text, const std::string& font, float size, Color4B color) {
    // The suffix alone tells a file from a system font's name, so a default font function must
    // answer a file name that ends in ".ttf" to get a TrueType label.
    if (font.ends_with(".ttf")) return makeTTF(parent, text, font, size, color);
    return finish(Label::createWithSystemFont(text, font, size), parent, color);
}

// Changes the face within the label's own kind: a system label stays one even where new labels
// would use a file. The TrueType configuration includes a size, so the current one is passed along
// to keep it. A bitmap-font label matches neither test.
void setFace(Label* label, const std::string& ttfFont, const std::string& systemFont) {
    if (!label) return;
    if (label->getLabelType() == Label::Type::kTTF) label->setTTFConfig({ttfFont, label->getFontSize()});
    if (label->getLabelType() == Label::Type::kSystemFont) label->setSystemFontName(systemFont);
}

// Also false for null, which spares `setFontSize` and `getFontSize` a check of their own.
bool isScalable(const Label* label) {
    return label && label->getLabelType() != Label::Type::kBMFont;
}

// Writes only the attributes that are set: a style with just the colour "#ff0000" gives "<font
// color='#ff0000'>". An empty style still gives "<font>", so that the closing tag has a partner.
std::string openingTag(const RichTextStyle& style) {
    std::string tag = "<font";
    if (!style.fontFace.empty()) tag += format(" face='%s'", style.fontFace.c_str());
    if (style.fontSize > 0) tag += format(" size='%f'", style.fontSize);
    if (!style.color.empty()) tag += format(" color='%s'", style.color.c_str());
    return tag + ">";
}

}  // namespace

Label* makeLabel(Node* parent, const std::string& text, float size, Color4B color) {
    return makeInFont(parent, text, defaultFontName(), size, color);
}

Label* makeBoldLabel(Node* parent, const std::string& text, float size, Color4B color) {
    return makeInFont(parent, text, defaultBoldFontName(), size, color);
}

Label* makeLightLabel(Node* parent, const std::string& text, float size, Color4B color) {
    return makeInFont(parent, text, defaultLightFontName(), size, color);
}

Label* makeSystemLabel(Node* parent, const std::string& text, float size, Color4B color) {
    return makeInFont(parent, text, defaultSystemFont(), size, color);
}

Label* makeBoldSystemLabel(Node* parent, const std::string& text, float size, Color4B color) {
    return makeInFont(parent, text, defaultSystemBoldFont(), size, color);
}

Label* makeTTF(Node* parent, const std::string& text, const std::string& font, float size, Color4B color) {
    const std::string file = font.ends_with(".ttf") ? font : "fonts/" + font + ".ttf";
    return finish(Label::createWithTTF(text, file, size), parent, color);
}

Label* makeBMFontLabel(Node* parent, const std::string& text, const std::string& fontFile) {
    return finish(Label::createWithBMFont(fontFile, text), parent, kWhite);
}

// Sets the whole face and does not add to it, so `setBold` and `setLight` do not combine: the
// later call decides.
void setBold(Label* label, bool bold) {
    setFace(label, bold ? defaultBoldFontName() : defaultFontName(),
            bold ? defaultSystemBoldFont() : defaultSystemFont());
}

// The light and regular names are the same at present, so either value of `light` gives the
// regular face and ends bold.
void setLight(Label* label, bool light) {
    setFace(label, light ? defaultLightFontName() : defaultFontName(),
            light ? defaultSystemLightFont() : defaultSystemFont());
}

void setFontSize(Label* label, float size) {
    if (isScalable(label)) label->setFontSize(size);
}

float getFontSize(const Label* label) {
    return isScalable(label) ? label->getFontSize() : 0;
}

void scaleToFit(Label* label, Size box, float minFontSize) {
    if (!label) return;
    const auto overflows = [&] {
        return label->getContentSize().width > box.width || label->getContentSize().height > box.height;
    };

    // Only the width is fixed. The height is left open so that it grows with the wrapped lines,
    // which is what `overflows` then measures.
    label->setDimensions(box.width, 0);
    // From size 25 with a minimum of 20 this tries 23, 21 and 20; `std::max` keeps the last step
    // from passing the minimum. A bitmap-font label reads as size 0, so with a minimum of zero or
    // more it goes straight to scaling.
    for (float size = getFontSize(label); overflows() && size > minFontSize;) {
        size = std::max(size - kFitStep, minFontSize);
        setFontSize(label, size);
        // The line height is lowered along with the font size, so that the lines move closer
        // together as the letters shrink.
        if (label->getLabelType() == Label::Type::kTTF) label->setLineHeight(size);
    }
    if (overflows()) {
        const Size content = label->getContentSize();
        // The smaller ratio makes both sides fit: content of 200 by 120 in a box of 200 by 60
        // gives min(1, 0.5), so 0.5.
        label->setScale(std::min(box.width / content.width, box.height / content.height));
    }
}

RichText* makeRichText(Node* parent, const std::string& text, const std::string& fontFace, float fontSize,
                       const std::string& color) {
    // The colour is put round the text as a tag, while face and size become defaults. The named
    // `RichTextStyle` selects the overload that builds those defaults.
    return makeRichText(parent, openingTag({.color = color}) + text + "</font>", RichTextStyle{fontFace, fontSize});
}

RichText* makeRichText(Node* parent, const std::string& text, const RichText::Defaults& defaults,
                       const RichTextStyles& styles) {
    std::string markup = text;
    for (const auto& [name, style] : styles) {
        // With a style "prize" coloured "#ff0000", "<prize>5</prize>" becomes "<font
        // color='#ff0000'>5</font>". Only the exact tag is replaced, so one written with
        // attributes or in other case stays as it is.
        replaceAll(markup, "<" + name + ">", openingTag(style));
        replaceAll(markup, "</" + name + ">", "</font>");
    }
    auto* richText = make<RichText>(parent, markup, defaults);
    if (richText) richText->setHorizontalAlignment(TextHAlignment::kCenter);
    return richText;
}

RichText* makeRichText(Node* parent, const std::string& text, const RichTextStyle& style,
                       const RichTextStyles& styles) {
    RichText::Defaults defaults{{RichText::kFontFace, style.fontFace}, {RichText::kLinkColor, kLinkColor}};
    // Size and colour are entered only when set, so an unset one is absent from the defaults and
    // not passed as zero or an empty string.
    if (style.fontSize > 0) defaults[RichText::kFontSize] = std::to_string(style.fontSize);
    if (!style.color.empty()) defaults[RichText::kFontColor] = style.color;
    return makeRichText(parent, text, defaults, styles);
}

}  // namespace orrin
