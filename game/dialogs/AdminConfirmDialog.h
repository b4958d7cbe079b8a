#pragma once

#include <string>

#include "Velko/Classes/dialogs/DialogBase.h"

/// A yes-or-no question for the developers' own tools.
class AdminConfirmDialog : public orrin::DialogBase {
public:
    enum Result : int { kConfirmed = 0, kCancelled = 1 };

    /// The message is shown as given.
    bool init(std::string message);

protected:
    void makeContent() override;

private:
    std::string _message;
};
