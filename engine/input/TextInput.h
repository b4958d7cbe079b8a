#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kReturn };

/// Something that can be typed into. At most one has the keyboard; the host shows its input method for that one.
class TextInput {
public:
    static TextInput* getFocused() { return _focused; }

    virtual ~TextInput() {
        if (hasFocus()) _focused = nullptr;
    }

    bool hasFocus() const { return _focused == this; }
    void takeFocus() {
        if (hasFocus()) return;
        if (_focused) _focused->dropFocus();
        _focused = this;
    }
    void dropFocus() {
        if (!hasFocus()) return;
        _focused = nullptr;
        onFocusLost();
    }

    /// Typed, committed or pasted UTF-8.
    virtual void insertText(const std::string& text) = 0;
    /// What the input method is still composing; empty when it has finished.
    virtual void setComposition(const std::string& text) = 0;
    virtual void pressKey(EditKey key) = 0;
    /// In world coordinates, so that the input method can place its candidates beside it.
    virtual Rect getInputArea() const = 0;

protected:
    virtual void onFocusLost() {}

private:
    static inline TextInput* _focused = nullptr;
};

}  // namespace engine
