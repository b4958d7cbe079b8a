/*
 * Shows a layout with one button, which the success and error dialogs share.
 */
#include "game/player/account/SignResultDialogs.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"

// Only the pointer is kept until makeContent reads it, so `layout` must outlive the dialog, as a
// string literal does.
SignResultDialog::SignResultDialog(const char* layout) : _layout(layout) {
    _bgOpacity = kSignBackdropOpacity;
}

void SignResultDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, _layout);
    orrin::onClick(_content, "btn_ok", [this] { answer(0); });
}
