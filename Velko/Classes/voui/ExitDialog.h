#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace voui {

/// Asks whether to leave the game, and ends the program if so. It reports no result.
class ExitDialog : public orrin::DialogBase {
protected:
    void makeContent() override;
};

}  // namespace voui
