#pragma once

#include "Velko/Classes/widgets/FlatButton.h"

namespace voui {

/// Makes the screen, less its cut-outs and the banner, one button with a beating "TAP TO CONTINUE".
class ContinueButton : public orrin::FlatButton {
public:
    bool init();
};

}  // namespace voui
