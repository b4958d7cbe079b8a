/*
 * Puts an edit box behind a small interface: the setters and `getString` forward to it, while
 * changes come back through the delegate methods. `init` creates both children, so it must run
 * before the forwarding methods are used.
 */
#pragma once

#include "engine/ui/EditBox.h"

namespace engine {
class DrawNode;
}

namespace orrin {

/// A one-line text input in a thin frame, anchored at its middle.
class TextField : public engine::Node, public engine::ui::EditBoxDelegate {
public:
    using TextCallback = std::function<void(const std::string& text)>;

    bool init(engine::Size size, float fontSize = 28);

    // Like the other forwarding methods, it dereferences `_editBox` without a check, and that is
    // null until `init`.
    void setInputMode(engine::ui::EditBox::InputMode mode) { _editBox->setInputMode(mode); }
    void setInputFlag(engine::ui::EditBox::InputFlag flag) { _editBox->setInputFlag(flag); }
    void setString(const std::string& text) { _editBox->setText(text); }
    const std::string& getString() const { return _editBox->getText(); }

    void setOutlineColor(engine::Color4B color);
    void setFontColor(engine::Color4B color) { _editBox->setFontColor(color); }

    /// Hears what the player types, not `setString`.
    void setTextChangedCallback(TextCallback callback) { _onTextChanged = std::move(callback); }

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;

private:
    engine::ui::EditBox* _editBox = nullptr;
    engine::DrawNode* _frame = nullptr;
    // May stay empty: it is tested before each call.
    TextCallback _onTextChanged;
};

}  // namespace orrin
