#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Asks before signing out, which clears this device's progress and starts the game over. Reports nothing.
class SignOutDialog : public orrin::DialogBase {
public:
    SignOutDialog();

protected:
    void makeContent() override;
};
