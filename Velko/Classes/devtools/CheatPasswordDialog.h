#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace orrin {

/// Asks for `kCheatPassword`. It is for developers, and so not translated.
class CheatPasswordDialog : public DialogBase {
protected:
    void makeContent() override;

private:
    FlatButton* addButton(const std::string& text, std::function<void()> action);
    void save(const std::string& password);
};

}  // namespace orrin
