#pragma once

#include "game/player/account/SignOfferDialog.h"

/// Suggests signing in to a guest who has come far enough to have something to lose.
class SignGuideDialog : public SignOfferDialog {
public:
    /// True once at each level that the remote list "login_guide_interval" names: asking uses the turn up.
    static bool isReady();

protected:
    void makeContent() override;
};
