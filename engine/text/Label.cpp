/*
 * Keeps a text with its style and limits, and lays it out anew whenever one of them changes.
 * Setters store their value and end in updateLayout, which has layOut pass text and style to the
 * TextBlock, shrinks or cuts the text until it fits, and sets the content size. Drawing and caret
 * queries use the layout that the block was left with, moved by _blockOrigin.
 */
#include "engine/text/Label.h"

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Shrinking goes in steps of this share, and no further than the smallest.
constexpr float kShrinkStep = 0.04f;
constexpr float kSmallestShrink = 0.2f;
constexpr const char* kEllipsis = "\u2026";

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return engine::create<Label>(Type::kTTF, fontFile, fontSize, text);
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text) {
    return createWithTTF(text, config.fontFilePath, config.fontSize);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    return engine::create<Label>(Type::kSystemFont, fontName, fontSize, text);
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text) {
    const Font* font = FontLibrary::get().getBitmapFont(fontFile);
    return font ? engine::create<Label>(Type::kBMFont, fontFile, font->getOwnSize(), text) : nullptr;
}

Label::Label() : _block(std::make_unique<TextBlock>()) {
    Node::setAnchorPoint(kAnchorMiddle);
    _block->set({}, {});
}

// Defined here, where TextBlock is complete, as the unique_ptr needs that to delete it.
Label::~Label() = default;

// Stores the text and size directly, so that the layout in setFont is the only one. A missing
// bitmap font is a failure; with the other types the label is made even if no font was found.
bool Label::init(Type type, const std::string& font, float fontSize, const std::string& text) {
    _text = text;
    _fontSize = fontSize;
    setFont(type, font);
    return _font || type != Type::kBMFont;
}

// Setting a value that is already there costs no layout. Colours come this way too, because they
// are part of the style that layOut gives to the block.
template <class T>
void Label::change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    updateLayout();
}

void Label::setString(const std::string& text) {
    change(_text, text);
}

void Label::setFont(Type type, const std::string& name) {
    _type = type;
    _fontName = name;
    _font = type == Type::kBMFont ? FontLibrary::get().getBitmapFont(name) : FontLibrary::get().getFont(name);
    updateLayout();
}

void Label::setTTFConfig(const TTFConfig& config) {
    // Stored without a layout of its own, since setFont lays out in any case.
    _fontSize = config.fontSize;
    setFont(Type::kTTF, config.fontFilePath);
}

void Label::setSystemFontName(const std::string& name) {
    setFont(Type::kSystemFont, name);
}

void Label::setFontSize(float size) {
    change(_fontSize, size);
}

void Label::setTextColor(Color4B color) {
    change(_textColor, color);
}

void Label::setDimensions(float width, float height) {
    change(_dimensions, {width, height});
}

void Label::setMaxLineWidth(float width) {
    change(_maxLineWidth, width);
}

void Label::enableWrap(bool wrap) {
    change(_wrap, wrap);
}

void Label::setOverflow(Overflow overflow) {
    change(_overflow, overflow);
}

void Label::setEllipsisWidth(float width) {
    change(_ellipsisWidth, width);
}

void Label::setMaxLines(int lines) {
    change(_maxLines, lines);
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    change(_hAlignment, horizontal);
    change(_vAlignment, vertical);
}

void Label::setLineHeight(float height) {
    change(_lineHeight, height);
}

float Label::getLineHeight() const {
    // Measured on the first line as laid out, so it can differ from the height given to
    // setLineHeight.
    return _block->getLayout().lines.front().box.size.height;
}

void Label::setLineSpacing(float spacing) {
    change(_lineSpacing, spacing);
}

int Label::getLineCount() const {
    return _text.empty() ? 0 : int(_block->getLayout().lines.size());
}

void Label::enableOutline(Color4B color, float width) {
    _outlineColor = color;
    // A bitmap font takes no outline, as BitmapFont::getImage has no picture to give for one.
    if (width > 0 && _type != Type::kBMFont) _outlineSize = width;
    updateLayout();
}

void Label::disableOutline() {
    change(_outlineSize, 0.0f);
}

void Label::enableShadow(Color4B color, Size offset) {
    _shadowColor = color;
    _shadowOffset = offset;
    updateLayout();
}

void Label::enableUnderline(bool underline) {
    change(_underline, underline);
}

Size Label::layOut(float scale, const std::string& text) {
    // The scale applies to font size, line height and line spacing; the outline, the shadow and
    // the limits keep their size.
    TextStyle style{_font,         _fontSize * scale,      _textColor,  _outlineSize,
                    _outlineColor, _shadowOffset.toVec2(), _shadowColor};
    if (_underline) style.underline();

    const float margins = 2 * _outlineSize;
    // The outline needs room on both sides: with an outline of 2, a width of 100 leaves 96 for the
    // text. A width of 0 means no limit, so a narrow but real one stops at 1 and does not turn
    // into that.
    const auto inside = [margins](float width) { return width > 0 ? std::max(width - margins, 1.0f) : 0; };
    const float wrapWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
    _block->set({{text, style}}, {.wrapWidth = _wrap ? inside(wrapWidth) : 0,
                                  .boxWidth = inside(_dimensions.width),
                                  .alignment = _hAlignment,
                                  .lineHeight = _lineHeight * scale,
                                  .lineSpacing = _lineSpacing * scale});
    return _block->getLayout().size + Size(margins, margins);
}

Size Label::layOutCut(float scale, const std::function<bool(Size)>& fits) {
    std::vector<size_t> ends;  // Where each character ends, in bytes.
    // Cuts must fall between characters, not inside one: in UTF-8 an "a" followed by an "é" ends
    // at bytes 1 and 3.
    for (size_t at = 0; at < _text.size();) {
        decodeUtf8(_text, at);
        ends.push_back(at);
    }
    const auto cut = [&](size_t characters) {
        std::string text = _text.substr(0, characters > 0 ? ends[characters - 1] : 0);
        // Blanks before the ellipsis go. If nothing else is left, find_last_not_of gives npos,
        // which plus 1 is 0, and the whole text is erased.
        text.erase(text.find_last_not_of(" \t\n") + 1);
        return text + kEllipsis;
    };
    // The whole text is known not to fit; the ellipsis alone is shown whether it fits or not.
    size_t fitting = 0, tooMany = ends.size();
    // Halves the range between a count that fits and one that does not. With 10 characters of
    // which 6 fit, it tries 5, 7 and 6, then stops at 6 and 7. This counts on a longer cut never
    // fitting where a shorter one fails.
    while (tooMany - fitting > 1) {
        const size_t middle = fitting + (tooMany - fitting) / 2;
        (fits(layOut(scale, cut(middle))) ? fitting : tooMany) = middle;
    }
    // The block holds whichever cut was tried last, so the chosen one is laid out again.
    return layOut(scale, cut(fitting));
}

void Label::updateLayout() {
    // Besides the size passed in, this reads the block's current layout, so it must be called
    // right after the layOut that it judges. Width and height count only when shrinking; the
    // ellipsis width and the line limit count in every mode.
    const auto fits = [this](Size size) {
        if (_ellipsisWidth > 0 && size.width > _ellipsisWidth) return false;
        if (_maxLines > 0 && std::ssize(_block->getLayout().lines) > _maxLines) return false;
        return _overflow != Overflow::kShrink ||
               ((_dimensions.width <= 0 || size.width <= _dimensions.width) &&
                (_dimensions.height <= 0 || size.height <= _dimensions.height) && !_block->getLayout().cutsWord);
    };
    float scale = 1;
    Size taken = layOut(scale, _text);
    while (_overflow == Overflow::kShrink && !fits(taken) && scale > kSmallestShrink)
        taken = layOut(scale -= kShrinkStep, _text);
    // When even the smallest scale does not fit, the text is cut at that scale.
    if (!fits(taken) && !_text.empty()) taken = layOutCut(scale, fits);

    // Whole design pixels, which keeps what is laid out around a label on whole pixels too.
    const Size own =
        _block->getLayout().glyphs.empty() ? Size() : Size(std::ceil(taken.width), std::ceil(taken.height));
    const Size size(_dimensions.width > 0 ? _dimensions.width : own.width,
                    _dimensions.height > 0 ? _dimensions.height : own.height);
    // The height left over is split by the vertical alignment. In a label 100 high, with 40 taken
    // and an outline of 2, a share of one half gives 100 - 2 - 30 = 68.
    _blockOrigin = {_outlineSize, size.height - _outlineSize - (size.height - taken.height) * shareBefore(_vAlignment)};
    setContentSize(size);
}

Rect Label::getCaretRect(size_t byteOffset) const {
    // The layout knows nothing of the label's margins and alignment, so _blockOrigin is added here
    // and taken off again in getByteOffsetAt.
    const Rect caret = _block->getLayout().getCaretRect(byteOffset);
    return {caret.origin + _blockOrigin, caret.size};
}

size_t Label::getByteOffsetAt(Vec2 point) const {
    return _block->getLayout().getByteOffsetAt(point - _blockOrigin);
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    _block->draw(renderer, Paint::of(*this).tint, toWorld * Affine::translation(_blockOrigin));
}

}  // namespace engine
