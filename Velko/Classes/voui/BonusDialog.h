#pragma once

#include <string>

#include "Velko/Classes/dialogs/DialogBase.h"

namespace voui {

/// Shows a reward and its amount. The claim button reports 0; paying the reward is up to the opener.
class BonusDialog : public orrin::DialogBase {
public:
    /// Without its picture, the dialog shows the amount alone.
    bool init(const std::string& picture, int amount);

protected:
    void makeContent() override;

private:
    std::string _picture;
    int _amount = 0;
};

}  // namespace voui
