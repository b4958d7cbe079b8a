#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"

namespace engine {

class Font;
class TextBlock;

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
};

/// UTF-8 text in one font, anchored at its centre. Its content size follows the text at once, except on an axis that
/// `setDimensions` fixes. Characters that the font lacks come from the system's fonts. The node's colour tints text,
/// outline and shadow alike.
class Label : public Node {
public:
    enum class Type { kTTF, kSystemFont, kBMFont };
    enum class Overflow {
        kNone,    ///< Text that is too tall sticks out.
        kShrink,  ///< The text is set smaller until it fits the dimensions, as far as a fifth of its size; a text that
                  ///< still does not fit is cut, and ends in an ellipsis.
    };

    /// A missing file is reported once, and the system font stands in for it.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text);
    /// `fontName` is a family, perhaps with a weight ("sans-serif-medium"), or a font file; empty is the default font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    /// Null when the ".fnt" file or its pictures cannot be read.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text);

    Label();
    ~Label() override;

    using Node::init;
    bool init(Type type, const std::string& font, float fontSize, const std::string& text);

    /// Free when the text is the same.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    Type getLabelType() const { return _type; }
    /// Makes it a TTF label.
    void setTTFConfig(const TTFConfig& config);
    TTFConfig getTTFConfig() const { return {_fontName, _fontSize}; }
    /// Makes it a system-font label.
    void setSystemFontName(const std::string& name);
    /// The font's file or name, whatever the type.
    const std::string& getFontName() const { return _fontName; }
    /// In design pixels, for every type; a bitmap font starts at its own line height. Size 0 shows nothing.
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }

    void setTextColor(Color4B color);
    Color4B getTextColor() const { return _textColor; }

    /// Lines wrap at the width. 0 leaves an axis free.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    /// Wraps like a fixed width, but the label stays as narrow as its text. 0 is no limit.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }
    /// On by default. Off, only line feeds end a line.
    void enableWrap(bool wrap);
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return _overflow; }
    /// A text wider than this, in design pixels before the node's scale, is cut and ends in an ellipsis, so that a
    /// label need not shrink out of sight. 0, the default, never cuts. `getString` keeps the whole text.
    void setEllipsisWidth(float width);
    float getEllipsisWidth() const { return _ellipsisWidth; }
    /// A text of more lines than this is cut and ends in an ellipsis, as one too wide is. 0, the default, never cuts.
    void setMaxLines(int lines);
    int getMaxLines() const { return _maxLines; }

    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, _vAlignment); }
    void setVerticalAlignment(TextVAlignment alignment) { setAlignment(_hAlignment, alignment); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    /// 0 is the font's own.
    void setLineHeight(float height);
    float getLineHeight() const;
    /// Added between lines; may be negative.
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _lineSpacing; }
    int getLineCount() const;
    /// As laid out and set, shrinking included; for tools that inspect the text.
    const TextBlock& getTextBlock() const { return *_block; }

    /// The label grows by the width on every side. With a width of 0 or less, only the colour of an outline changes.
    /// Bitmap fonts have no outline.
    void enableOutline(Color4B color, float width = -1);
    void disableOutline();
    float getOutlineSize() const { return _outlineSize; }
    Color4B getOutlineColor() const { return _outlineColor; }
    void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2});
    void disableShadow() { enableShadow({0, 0, 0, 0}, {}); }
    bool isShadowEnabled() const { return _shadowColor.a > 0; }
    Color4B getShadowColor() const { return _shadowColor; }
    Size getShadowOffset() const { return _shadowOffset; }
    void enableUnderline(bool underline = true);

    /// A box of no width, one line high, before the character that starts at this byte of the text.
    Rect getCaretRect(size_t byteOffset) const;
    /// The byte of the text whose caret is nearest to a point in the label's space.
    size_t getByteOffsetAt(Vec2 point) const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    template <class T>
    void change(T& field, const T& value);
    void setFont(Type type, const std::string& name);
    void updateLayout();
    /// Sets `text` at a share of its size, and answers the room that it takes.
    Size layOut(float scale, const std::string& text);
    /// Sets the longest beginning of the text that `fits` with an ellipsis after it, or the ellipsis alone.
    Size layOutCut(float scale, const std::function<bool(Size)>& fits);

    std::string _text;
    Type _type = Type::kSystemFont;
    std::string _fontName;
    Font* _font = nullptr;
    float _fontSize = 12;

    Size _dimensions;
    float _maxLineWidth = 0;
    float _lineHeight = 0;
    float _lineSpacing = 0;
    bool _wrap = true;
    Overflow _overflow = Overflow::kNone;
    float _ellipsisWidth = 0;
    int _maxLines = 0;
    TextHAlignment _hAlignment = TextHAlignment::kLeft;
    TextVAlignment _vAlignment = TextVAlignment::kTop;

    Color4B _textColor;
    Color4B _outlineColor{0, 0, 0, 255};
    float _outlineSize = 0;
    Color4B _shadowColor{0, 0, 0, 0};
    Size _shadowOffset;
    bool _underline = false;

    std::unique_ptr<TextBlock> _block;
    /// The block's top left corner in the label's space.
    Vec2 _blockOrigin;
};

}  // namespace engine
