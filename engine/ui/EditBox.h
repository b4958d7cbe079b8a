#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/TextAlignment.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class EditBox;
class Layout;

class EditBoxDelegate {
public:
    enum class EndAction { kFocusLost, kReturn };

    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    /// The player has changed the text; `EditBox::setText` is not reported.
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEndWithAction(EditBox* /*box*/, EndAction /*action*/) {}
    /// Follows the end of editing, when the return key ended it.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

/// A field of UTF-8 text with no background of its own. A click gives it the keyboard; the return key or a touch
/// elsewhere takes that away.
class EditBox : public Widget, public TextInput {
public:
    /// Only kAny wraps and takes line breaks. The numeric modes drop the characters that do not belong in them.
    enum class InputMode { kAny, kEmailAddress, kNumeric, kPhoneNumber, kUrl, kDecimal, kSingleLine };
    enum class InputFlag { kPassword, kPlain };

    static constexpr int kNoLimit = -1;

    static EditBox* create(Size size);
    bool init(Size size);

    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }

    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    /// Shown while there is no text.
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const;

    /// kSingleLine and kPlain by default.
    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return _mode; }
    void setInputFlag(InputFlag flag);
    /// How many characters can be typed, or kNoLimit.
    void setMaxLength(int characters) { _maxLength = characters; }
    int getMaxLength() const { return _maxLength; }

    /// A font is a file or a system font's name.
    void setFontName(const std::string& font);
    void setFontSize(float size);
    void setFontColor(Color4B color);
    void setPlaceholderFontName(const std::string& font);
    void setPlaceholderFontSize(float size);
    void setPlaceholderFontColor(Color4B color);
    void setTextHorizontalAlignment(TextHAlignment alignment);

    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    void pressKey(EditKey key) override;
    Rect getInputArea() const override { return getWorldBoundingBox(); }

    void setContentSize(Size size) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

protected:
    void onFocusLost() override;

private:
    bool isMultiline() const { return _mode == InputMode::kAny; }
    bool accepts(std::string_view character) const;
    void beginEditing();
    void replace(size_t from, size_t to, const std::string& text);
    void moveCaret(size_t byteOffset);
    /// The text as it is shown, masked if need be.
    std::string toShown(std::string_view text) const;
    void refresh();
    void place(Label& label, const Rect& keepInSight) const;

    EditBoxDelegate* _delegate = nullptr;
    Layout* _window = nullptr;  ///< Cuts off the text that has been scrolled away.
    Label* _label = nullptr;
    Label* _placeholder = nullptr;
    Node* _caret = nullptr;
    RefPtr<TouchListener> _outsideTouches;

    std::string _text;
    std::string _composition;
    size_t _caretOffset = 0;  ///< In bytes.
    InputMode _mode = InputMode::kSingleLine;
    InputFlag _flag = InputFlag::kPlain;
    TextHAlignment _alignment = TextHAlignment::kLeft;
    int _maxLength = kNoLimit;
    EditBoxDelegate::EndAction _endAction = EditBoxDelegate::EndAction::kFocusLost;
};

}  // namespace engine::ui
