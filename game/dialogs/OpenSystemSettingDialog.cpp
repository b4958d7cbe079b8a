/*
 * Offers a way to the system's settings when a permission is missing. Either button closes the
 * dialog, so it is not in the way when the player returns.
 */
#include "game/dialogs/OpenSystemSettingDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "platform/bridge/Velko.h"

void OpenSystemSettingDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/permission_dialog.xml");
    orrin::onClick(_content, "btn_close", [this] { dismiss(); });
    orrin::onClick(_content, "btn_setting", [this] {
        velko::openSetting();
        dismiss();
    });
}
