#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// The two questions before all of the player's data is deleted. Open the first; it asks the second, and reports once
/// for both.
class DeleteDataDialog : public orrin::DialogBase {
public:
    enum Step : int { kExplain = 0, kConfirm = 1 };
    enum Result : int { kConfirmed = 0, kCancelled = 1 };

    bool init(int step);

protected:
    void makeContent() override;

private:
    void askAgain();
    void hideDialog();

    int _step = kExplain;
};
