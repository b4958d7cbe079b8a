/*
 * Asks for confirmation, then signs out and restarts the game from its splash scene. Neither
 * button calls `answer`, so no result is reported from here.
 */
#include "game/player/account/SignOutDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/scene/Director.h"
#include "game/app/SplashScene.h"
#include "game/player/account/AccountStore.h"
#include "game/player/account/SignResultDialogs.h"
#include "game/services/AdManager.h"

SignOutDialog::SignOutDialog() {
    _bgOpacity = kSignBackdropOpacity;
}

void SignOutDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/sign/sign_out_dialog.xml");
    orrin::onClick(_content, "btn_later", [this] {
        Stats::onEvent("Sign_out_page_close");
        dismiss();
    });
    // The order matters: the splash scene is created only after the sign-out, so it starts without
    // the old account. The dialog isn't dismissed, as the running scene is replaced.
    orrin::onClick(_content, "btn_sign_out", [] {
        Stats::onEvent("Sign_out_click");
        AccountStore::shared()->signOutByUser();
        AdManager::shared()->hideBanner();
        engine::Director::get().replaceScene(engine::create<SplashScene>());
    });
    Stats::onEvent("Sign_out_page_show");
}
