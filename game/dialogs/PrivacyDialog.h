#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Asks for consent to the privacy policy and the terms, for a market in which the splash's links are not enough.
class PrivacyDialog : public orrin::DialogBase {
protected:
    void makeContent() override;

private:
    void addText(float width);
    void addAcceptButton();
};
