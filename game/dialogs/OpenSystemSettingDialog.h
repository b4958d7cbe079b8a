#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Explains that the game may not read the gallery, and offers the way to its page in the system's settings.
class OpenSystemSettingDialog : public orrin::DialogBase {
protected:
    void makeContent() override;
};
