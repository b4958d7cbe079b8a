#include "Velko/Classes/services/BaseUpdateDialog.h"

#include <algorithm>

#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/io/Json.h"
#include "engine/io/UserDefaults.h"
#include "engine/text/Label.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {

void BaseUpdateDialog::bindMessage(const Json& message) {
    if (Label* title = getTitleLabel()) title->setString(opt(message, "title", ""));
    if (Label* text = getMessageLabel()) text->setString(opt(message, "msg", ""));

    const int id = opt(message, "id", kNoMessageId);
    const Json& entries = optArray(message, "buttons");
    _buttonCount = static_cast<int>(entries.size());
    for (int index = 0; index < _buttonCount; ++index) {
        FlatButton* button = getButton(index);
        if (!button) continue;
        const Json& entry = entries[index];
        button->setText(opt(entry, "title", ""));
        button->setCallBack(
            [this, id, action = opt(entry, "action", ""), url = opt(entry, "url", "")] { perform(action, url, id); });
    }

    // The enter animation may already have shrunk the content.
    const float scale = _content->getScale();
    _content->setScale(1);
    updateLayout();
    _content->setScale(scale);
}

float BaseUpdateDialog::getTallestPanel(float lift, float overhang) {
    constexpr float kScreenMargin = 40;
    return getVisibleSize().height - 2 * kScreenMargin - 2 * std::max(lift, overhang - lift);
}

void BaseUpdateDialog::perform(const std::string& action, const std::string& url, int messageId) {
    if (action == "update") {
        velko::openMarket();
        notifyCallback(kUpdate);
    } else if (action == "openUrl") {
        velko::openLink(url);
        answer(kOpenUrl);
    } else if (action == "cancel") {
        dismiss();
        notifyCallback(kCancel);
    } else if (action == "skip") {
        UserDefaults::get().setInt(kSkipUpdateKey, messageId);
        answer(kSkip);
    }
}

}  // namespace orrin
