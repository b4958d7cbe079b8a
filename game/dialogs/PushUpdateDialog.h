#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Asks the player to update; what a notification's "openMarket" link opens.
class PushUpdateDialog : public orrin::DialogBase {
public:
    PushUpdateDialog();

    void onExit() override;

protected:
    void makeContent() override;
};
