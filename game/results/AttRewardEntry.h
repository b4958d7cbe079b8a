#pragma once

#include "Velko/Classes/widgets/FlatButton.h"

/// The little gift on the result dialog that stands for the tracking-permission reward.
class AttRewardEntry : public orrin::FlatButton {
public:
    /// Android has no such permission to ask for.
    static bool isReady() { return false; }

    bool init();
};
