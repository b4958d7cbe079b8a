/*
 * Decides when a guest is asked to sign in, and fills the dialog that asks. The check weighs the
 * player's level, counted from 1, against a remote list and against the last level that got a yes,
 * which is kept in the settings.
 */
#include "game/player/account/SignGuideDialog.h"

#include <algorithm>
#include <cstdlib>

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/text/Label.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "platform/bridge/Velko.h"

namespace {

int currentLevelNumber() {
    return UserData::shared()->getClassicIndex() + 1;
}

}  // namespace

bool SignGuideDialog::isReady() {
    const int level = currentLevelNumber();
    // With "5,10" in the list, a guest at level 5 gets true and 5 is stored; the next call stops
    // here, since 5 <= 5.
    if (!AccountStore::shared()->isGuest() || level <= Settings::getInt(Settings::kLastSignGuideLevel, 0)) return false;

    // Junk in the list reads as 0, which is no level.
    const auto namesLevel = [level](const std::string& part) {
        return std::strtol(part.c_str(), nullptr, 10) == level;
    };
    // Leaving before the store below means that an unlisted level uses up nothing.
    if (std::ranges::none_of(orrin::split(velko::getStringConfig("login_guide_interval"), ','), namesLevel))
        return false;

    Settings::set(Settings::kLastSignGuideLevel, level);
    return true;
}

void SignGuideDialog::makeContent() {
    makeOffer({.layout = "layout/sign/sign_guide_dialog.xml",
               .showEvent = "Sign_Notice_show",
               .closeEvent = "Sign_Notice_close",
               .descriptionDrop = 62});
    // Must follow makeOffer, which sets `_content`.
    if (auto* description = orrin::findChildById<engine::Label>(_content, "label_desc")) {
        description->setString(orrin::L_FMT("SIGN_GUIDE_DESC", currentLevelNumber()));
    }
}
