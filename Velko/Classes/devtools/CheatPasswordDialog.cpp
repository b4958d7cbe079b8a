/*
 * Builds a panel with a password field and two buttons. CANCEL just closes it, while SAVE passes
 * the text to `save`, which sets the user default that `CheatTool::isEnabled` reads.
 */
#include "Velko/Classes/devtools/CheatPasswordDialog.h"

#include "Velko/Classes/devtools/CheatTool.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/TextField.h"
#include "Velko/Classes/widgets/Toast.h"
#include "engine/io/UserDefaults.h"

using namespace engine;

namespace orrin {

void CheatPasswordDialog::makeContent() {
    _content = createBg({662, 350});
    // Everything below is attached to the background, so without one the dialog stays bare.
    if (!_content) return;
    Align(_content).center({0, 200});  // Clear of the keyboard.

    Label* label = makeLabel(_content, "Password:", 28, {51, 51, 51, 255});
    Align(label).leftMargin(32).topMargin(60);

    auto* field = make<TextField>(_content, Size(600, 60), 28);
    field->setInputFlag(ui::EditBox::InputFlag::kPassword);
    Align(field).belowLeft(label, 0, 0);

    Align(addButton("CANCEL", [this] { dismiss(); })).leftMargin(65).bottomMargin(64);
    // The field is read when the button is pressed, so `save` gets the text as it is then.
    Align(addButton("SAVE", [this, field] { save(field->getString()); })).rightMargin(65).bottomMargin(64);
}

FlatButton* CheatPasswordDialog::addButton(const std::string& text, std::function<void()> action) {
    auto* button = make<FlatButton>(_content);
    button->setName(text);
    button->setContentSize({200, 88});
    button->setBackgroundColor({21, 101, 192, 255}, {30, 136, 229, 255});
    button->setText(text, 32);
    button->setCallBack(std::move(action));
    return button;
}

void CheatPasswordDialog::save(const std::string& password) {
    // The first test keeps an empty entry from matching an unset password. A wrong password leaves
    // the dialog open, without any message.
    if (kCheatPassword.empty() || password != kCheatPassword) return;
    UserDefaults::get().setBool(kCheatingKey, true);
    dismiss();
    Toast::show("Restart to enjoy!");
}

}  // namespace orrin
