#include "Velko/Classes/services/BaseUpdateDialog.h"

#include <algorithm>
#include <cstring>

#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/io/Json.h"
#include "engine/io/UserDefaults.h"
#include "engine/text/Label.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

// The texts come from the server, and may be anything: a title of hundreds of line breaks would stand far off the
// screen. Each is cut to a few lines, and ends in an ellipsis. The dialogs have room for a title of one line.
constexpr int kMostTitleLines = 1;
constexpr int kMostMessageLines = 40;
constexpr const char* kBlanks = " \t\r\n\v\f";
/// What a button shows whose text has nothing to see: the mark of a text that is cut.
constexpr const char* kBlankButton = "\u2026";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// A button has one line: each run of blanks and line breaks is one space.
std::string oneLine(const std::string& text) {
    std::string line;
    for (const char letter : trimmed(text)) {
        const bool blank = std::strchr(kBlanks, letter) != nullptr;
        if (!blank) {
            line += letter;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    return line.empty() ? kBlankButton : line;
}

void setText(Label* label, const std::string& text, int mostLines) {
    if (!label) return;
    label->setMaxLines(mostLines);
    label->setString(trimmed(text));
}

}  // namespace

void BaseUpdateDialog::bindMessage(const Json& message) {
    setText(getTitleLabel(), opt(message, "title", ""), kMostTitleLines);
    setText(getMessageLabel(), opt(message, "msg", ""), kMostMessageLines);

    const int id = opt(message, "id", kNoMessageId);
    const Json& entries = optArray(message, "buttons");
    _buttonCount = static_cast<int>(entries.size());
    for (int index = 0; index < _buttonCount; ++index) {
        FlatButton* button = getButton(index);
        if (!button) continue;
        const Json& entry = entries[index];
        button->setText(oneLine(opt(entry, "title", "")));
        button->getLabel()->setMaxLines(1);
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
