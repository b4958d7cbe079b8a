#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"
#include "engine/io/JsonFwd.h"

namespace engine {
class Label;
}

namespace orrin {

class FlatButton;

/// The user default that holds the id of the message which the player chose to skip.
inline constexpr const char* kSkipUpdateKey = "skip_update";
inline constexpr int kNoMessageId = -1;

/// A dialog that shows the server's update message and carries out its buttons' actions. A subclass builds the content
/// and hands out its labels and up to three buttons.
class BaseUpdateDialog : public DialogBase {
public:
    enum Result : int { kUpdate = 0, kOpenUrl = 1, kCancel = 2, kSkip = 3 };

    /// `message` is {"id", "title", "msg", "buttons": [{"title", "action", "url"}]}.
    virtual void bindMessage(const engine::Json& message);

    virtual engine::Label* getTitleLabel() { return nullptr; }
    virtual engine::Label* getMessageLabel() { return nullptr; }
    virtual FlatButton* getButton(int /*index*/) { return nullptr; }
    /// Called once the texts are in, with the content at full scale.
    virtual void updateLayout() {}

    /// How many buttons the bound message has.
    int getButtonCount() const { return _buttonCount; }

protected:
    /// The tallest panel that keeps a margin of the screen clear above it and below its lowest button, for a panel
    /// that is centred on the screen and then moved up by `lift`, with buttons hanging `overhang` below its lower edge.
    /// A message is fitted into what that leaves it.
    static float getTallestPanel(float lift, float overhang);

private:
    void perform(const std::string& action, const std::string& url, int messageId);

    int _buttonCount = 0;
};

}  // namespace orrin
