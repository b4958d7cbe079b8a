/*
 * Edits a line or a paragraph of UTF-8 text behind a clipping window. Keys and typed text change
 * `_text` through replace(), which moves the caret, and moveCaret() ends in refresh(), which
 * rebuilds the label and places everything anew. Text that an input method is still composing is
 * shown at the caret but is not part of `_text`. Offsets are in bytes and must lie on character
 * boundaries. A click begins editing, and onFocusLost() undoes what beginEditing() set up and
 * reports the end.
 */
#include "engine/ui/EditBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

constexpr float kPadding = 6;
constexpr float kDefaultFontSize = 28;
constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 0.5f;
constexpr const char* kBlinkKey = "blink";
constexpr Color4B kDefaultPlaceholderColor{166, 166, 166, 255};
constexpr std::string_view kMask = "\u2022";
constexpr int kBeforeAllNodes = -1;  // A listener priority.

// UTF-8 marks every byte of a character after its first with the top bits 10.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Steps over one whole character and stays put at the end. In "aé", three bytes long, offset 1
// leads to 3.
size_t nextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && continuesCharacter(text[offset])) ++offset;
    return offset;
}

// The reverse: in "aé" offset 3 leads back to 1, and 0 stays 0.
size_t previousCharacter(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && continuesCharacter(text[offset])) --offset;
    return offset;
}

// Counts the bytes that start a character: "aé" has three bytes, one of them a continuation, so
// two characters.
int countCharacters(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, continuesCharacter));
}

}  // namespace

EditBox* EditBox::create(Size size) {
    return engine::create<EditBox>(size);
}

bool EditBox::init(Size size) {
    _window = Layout::create();
    _window->setClippingEnabled(true);
    _window->setCascadeOpacityEnabled(true);
    addChild(_window);

    _label = Label::createWithSystemFont("", "", kDefaultFontSize);
    _placeholder = Label::createWithSystemFont("", "", kDefaultFontSize);
    _placeholder->setTextColor(kDefaultPlaceholderColor);
    _caret = LayerColor::create(kWhite, {kCaretWidth, 0});
    _caret->setVisible(false);
    for (Node* part : std::initializer_list<Node*>{_placeholder, _label, _caret}) {
        // place() and refresh() reckon from lower left corners.
        part->setAnchorPoint({0, 0});
        _window->addChild(part);
    }

    setCascadeOpacityEnabled(true);
    // Runs refresh(), which uses the label, the placeholder and the caret, so it has to follow
    // their creation.
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

// Settings

void EditBox::setText(const std::string& text) {
    // Taken as given: neither the input mode nor the length limit applies, and the delegate is not
    // told.
    _text = text;
    _composition.clear();
    moveCaret(_text.size());
}

void EditBox::setPlaceholder(const std::string& text) {
    _placeholder->setString(text);
    refresh();
}

const std::string& EditBox::getPlaceholder() const {
    return _placeholder->getString();
}

void EditBox::setInputMode(InputMode mode) {
    _mode = mode;
    refresh();
}

void EditBox::setInputFlag(InputFlag flag) {
    _flag = flag;
    refresh();
}

void EditBox::setFontName(const std::string& font) {
    _label->setSystemFontName(font);
    refresh();
}

void EditBox::setFontSize(float size) {
    _label->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color4B color) {
    _label->setTextColor(color);
    _caret->setColor(color.rgb());
}

void EditBox::setPlaceholderFontName(const std::string& font) {
    _placeholder->setSystemFontName(font);
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    _placeholder->setFontSize(size);
    refresh();
}

void EditBox::setPlaceholderFontColor(Color4B color) {
    _placeholder->setTextColor(color);
}

void EditBox::setTextHorizontalAlignment(TextHAlignment alignment) {
    _alignment = alignment;
    refresh();
}

void EditBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    _window->setContentSize(size);
    refresh();
}

// Focus

void EditBox::onTouchEnded(const Touch& touch) {
    // Read before the base class handles the touch and can change it.
    const bool clicked = isHighlighted();
    Widget::onTouchEnded(touch);
    if (!clicked || !isRunning()) return;

    // Asked before beginEditing() takes the focus, so the click that starts editing puts the caret
    // at the end. Later clicks point into the text only while the label shows exactly `_text`: a
    // composition or a mask would shift the offsets.
    const bool pointsAtText = hasFocus() && _composition.empty() && _flag == InputFlag::kPlain;
    beginEditing();
    moveCaret(pointsAtText ? _label->getByteOffsetAt(_label->convertToNodeSpace(touch.location)) : _text.size());
}

void EditBox::beginEditing() {
    // A second call neither adds another listener nor tells the delegate again.
    if (hasFocus()) return;
    takeFocus();
    _outsideTouches = listen<TouchListener>(kBeforeAllNodes);
    _outsideTouches->onBegan = [this](const Touch& touch) {
        // A touch inside is left to onTouchEnded(), which moves the caret.
        if (!hitTest(touch.location)) dropFocus();
        return false;
    };
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::onFocusLost() {
    EventDispatcher::get().remove(std::exchange(_outsideTouches, nullptr));
    unschedule(kBlinkKey);
    _caret->setVisible(false);
    _composition.clear();
    refresh();

    // Reset as it is read, so that a return key counts for this ending alone.
    const auto action = std::exchange(_endAction, EditBoxDelegate::EndAction::kFocusLost);
    if (_delegate) _delegate->editBoxEditingDidEndWithAction(this, action);
    // The delegate is looked up again, as the call before may have changed it.
    if (_delegate && action == EditBoxDelegate::EndAction::kReturn) _delegate->editBoxReturn(this);
}

void EditBox::onExit() {
    // Comes first, so that editing is wound up before the base class handles the exit.
    dropFocus();
    Widget::onExit();
}

// Editing

bool EditBox::accepts(std::string_view character) const {
    // The lists are plain ASCII, so a character of several bytes is never found in them.
    const auto isOneOf = [&](std::string_view allowed) { return allowed.find(character) != std::string_view::npos; };
    const bool isControl = static_cast<unsigned char>(character[0]) < ' ';
    switch (_mode) {
        // A line feed passes in this mode alone; the default below refuses it with the other
        // control characters.
        case InputMode::kAny: return !isControl || character == "\n";
        case InputMode::kNumeric: return isOneOf("0123456789-");
        case InputMode::kDecimal: return isOneOf("0123456789-.,");
        case InputMode::kPhoneNumber: return isOneOf("0123456789+-()*# ");
        default: return !isControl;
    }
}

void EditBox::insertText(const std::string& text) {
    std::string accepted;
    int length = countCharacters(_text);
    // A negative limit is none. Refused characters do not use it up: with "123" in a numeric box
    // limited to 5, inserting "4a56" adds "45" and drops the rest.
    for (size_t start = 0, end = 0; start < text.size() && (_maxLength < 0 || length < _maxLength); start = end) {
        end = nextCharacter(text, start);
        const std::string_view character = std::string_view(text).substr(start, end - start);
        if (!accepts(character)) continue;
        accepted += character;
        ++length;
    }
    // Cleared before replace() refreshes the label, or the composition would show beside the text
    // that it became.
    _composition.clear();
    // Called even when nothing was accepted, as the label must still lose the composition.
    replace(_caretOffset, _caretOffset, accepted);
}

void EditBox::setComposition(const std::string& text) {
    _composition = text;
    refresh();
}

void EditBox::pressKey(EditKey key) {
    if (!_composition.empty()) return;  // The keys are the input method's.
    switch (key) {
        // At the start of the text both offsets are 0, so nothing is removed or reported.
        case EditKey::kBackspace: return replace(previousCharacter(_text, _caretOffset), _caretOffset, "");
        case EditKey::kDelete: return replace(_caretOffset, nextCharacter(_text, _caretOffset), "");
        case EditKey::kLeft: return moveCaret(previousCharacter(_text, _caretOffset));
        case EditKey::kRight: return moveCaret(nextCharacter(_text, _caretOffset));
        case EditKey::kHome: return moveCaret(0);
        case EditKey::kEnd: return moveCaret(_text.size());
        case EditKey::kReturn:
            if (isMultiline()) return insertText("\n");
            // Set before the focus goes, because onFocusLost() reads it.
            _endAction = EditBoxDelegate::EndAction::kReturn;
            return dropFocus();
    }
}

// Swaps the bytes from `from` up to `to` for `text` and puts the caret after them. Backspace at
// offset 3 of "aéb" removes bytes 1 and 2 and leaves the caret at 1.
void EditBox::replace(size_t from, size_t to, const std::string& text) {
    _text.replace(from, to - from, text);
    moveCaret(from + text.size());
    const bool changed = from != to || !text.empty();
    // Told last, when text, caret and label agree. It gets a copy, which stays as it is if the
    // delegate sets the text anew.
    if (changed && _delegate) _delegate->editBoxTextChanged(this, std::string(_text));
}

void EditBox::moveCaret(size_t byteOffset) {
    // Kept without focus, too; only showing and blinking wait for it.
    _caretOffset = std::min(byteOffset, _text.size());
    refresh();
    if (!hasFocus()) return;
    // Visible at once in its new place, whatever phase the blinking was in.
    _caret->setVisible(true);
    schedule([this](float) { _caret->setVisible(!_caret->isVisible()); }, kBlinkSeconds, kBlinkKey);
}

// Look

std::string EditBox::toShown(std::string_view text) const {
    if (_flag == InputFlag::kPlain) return std::string(text);
    std::string masked;
    // One bullet for each character, not for each byte.
    for (int count = countCharacters(text); count > 0; --count) masked += kMask;
    return masked;
}

void EditBox::refresh() {
    // Masked apart from the rest so that its size is the caret's offset in the label. With "ab"
    // masked and the caret at 1, that is 3, the bytes of one bullet.
    const std::string beforeCaret = toShown(_text.substr(0, _caretOffset) + _composition);
    _label->setString(beforeCaret + toShown(_text.substr(_caretOffset)));
    // Judged by what is shown, so a composition hides the placeholder as well.
    _placeholder->setVisible(_label->getString().empty());
    for (Label* label : {_label, _placeholder}) {
        // Only multiline text gets a width to wrap at. Set before the caret is measured, since
        // wrapping moves it.
        label->setDimensions(isMultiline() ? getContentSize().width - 2 * kPadding : 0, 0);
        label->setHorizontalAlignment(_alignment);
    }

    const Rect caret = _label->getCaretRect(beforeCaret.size());
    // Without focus the beginning of the text is kept in sight.
    place(*_label, hasFocus() ? caret : _label->getCaretRect(0));
    place(*_placeholder, _placeholder->getCaretRect(0));
    _caret->setContentSize({kCaretWidth, caret.size.height});
    // Follows place(), whose result it builds on, and centres the caret on the gap between
    // characters.
    _caret->setPosition(_label->getPosition() + caret.origin - Vec2(kCaretWidth / 2, 0));
}

void EditBox::place(Label& label, const Rect& keepInSight) const {
    const Size box = getContentSize();
    if (isMultiline()) {
        // Hangs the first line just under the top edge, but lifts the text when the caret's line
        // would sink below the bottom padding. In a box 100 high, with text 200 high, that is -106
        // for a caret on the first line and 6 for one whose line ends at 0.
        const float hanging = box.height - kPadding - label.getCaretRect(0).maxY();
        return label.setPosition(kPadding, std::max(hanging, kPadding - keepInSight.minY()));
    }
    // Zero for text wider than the box, which then starts at the left padding whatever its
    // alignment.
    const float spare = std::max(box.width - 2 * kPadding - label.getContentSize().width, 0.0f);
    const float share = _alignment == TextHAlignment::kLeft ? 0 : _alignment == TextHAlignment::kRight ? 1 : 0.5f;
    // Slides the text left as far as the caret needs. In a box 200 wide, with text 300 wide and
    // the caret at its end, the label goes to -106 and the caret to 194, just inside the padding.
    label.setPosition(std::min(kPadding + spare * share, box.width - kPadding - keepInSight.maxX()),
                      box.height / 2 - keepInSight.center().y);
}

}  // namespace engine::ui
