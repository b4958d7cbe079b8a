/*
 * Fills the about page from its layout and wires its buttons to the web pages, the store and the
 * consent form. The layout is loaded first, because tryShowGdprBtn looks for its parts inside it.
 */
#include "game/dialogs/AboutDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/TextureCache.h"
#include "game/dialogs/StorePage.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using orrin::findChildById;
using orrin::onClick;

void AboutDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/about_dialog.xml");
    onClick(_content, "btn_back", [this] { dismiss(); });
    onClick(_content, "btn_term", [] { velko::openLink(orrin::kTermsUrl); });
    onClick(_content, "btn_privacy", [] { velko::openLink(orrin::kPrivacyUrl); });
    onClick(_content, "btn_update", [] {
        openStorePage();
        Stats::onEvent("About_update_click");
    });
    tryShowGdprBtn();
    Stats::onEvent("About_dialog_show");
}

// Where GDPR applies, the button gets its action. Elsewhere the button and its line are hidden,
// and a part that the layout lacks is passed over.
void AboutDialog::tryShowGdprBtn() {
    if (velko::isSubjectToGDPR()) {
        onClick(_content, "btn_personal", [] { velko::showGdprDialog(true); });
        return;
    }
    for (const char* id : {"btn_personal", "personal_line"}) {
        if (Node* part = findChildById(_content, id)) part->setVisible(false);
    }
}

void AboutDialog::onExit() {
    PageDialog::onExit();
    // The logo belongs to this page, so its texture leaves the cache with it.
    TextureCache::get().removeTextureForKey("res/logo_about.png");
}
