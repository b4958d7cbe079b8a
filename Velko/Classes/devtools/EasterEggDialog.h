/*
 * Declares a dialog and the two texts that its `makeContent` puts on the card.
 */
#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace orrin {

inline constexpr const char* kEasterEggLogo = "DRAVEL";
inline constexpr const char* kEasterEggPoem = "Every little ball gets home";

/// The studio's calling card.
class EasterEggDialog : public DialogBase {
protected:
    void makeContent() override;
};

}  // namespace orrin
