/*
 * Shows a message with two buttons, each of which answers the dialog with its own result.
 */
#include "game/dialogs/AdminConfirmDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/text/Label.h"

bool AdminConfirmDialog::init(std::string message) {
    // Stored before the base class is initialised, so that it is there when makeContent reads it.
    _message = std::move(message);
    return DialogBase::init(0);
}

void AdminConfirmDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "editor/dialog_confirm.xml");
    if (auto* label = orrin::findChildById<engine::Label>(_content, "message")) label->setString(_message);
    orrin::onClick(_content, "btn_ok", [this] { answer(kConfirmed); });
    orrin::onClick(_content, "btn_cancel", [this] { answer(kCancelled); });
}
