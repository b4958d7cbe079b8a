#pragma once

#include "game/player/account/SignOfferDialog.h"

/// The offer to sign in, as the settings open it for a guest.
class SignInDialog : public SignOfferDialog {
protected:
    void makeContent() override;
};
