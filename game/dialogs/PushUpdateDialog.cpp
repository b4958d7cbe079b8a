/*
 * Asks for an update over a dark backdrop and reports what the player does. The close button
 * dismisses the dialog, while the update button opens the store and leaves the dialog open behind
 * it.
 */
#include "game/dialogs/PushUpdateDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/TextureCache.h"
#include "game/dialogs/Backdrops.h"
#include "game/dialogs/StorePage.h"

PushUpdateDialog::PushUpdateDialog() {
    // Set in the constructor and so ahead of init, as the backdrop needs.
    _bgOpacity = backdrop::kDark;
}

void PushUpdateDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/push_update_dialog.xml");
    orrin::onClick(_content, "btn_close", [this] {
        dismiss();
        Stats::onEvent("Push_popup_close");
    });
    orrin::onClick(_content, "btn_update", [] {
        Stats::onEvent("Push_popup_update");
        openStorePage();
    });
    Stats::onEvent("Push_popup_show");
}

void PushUpdateDialog::onExit() {
    DialogBase::onExit();
    // The picture serves this dialog, so its texture is dropped from the cache on exit.
    engine::TextureCache::get().removeTextureForKey("res/img_update.png");
}
