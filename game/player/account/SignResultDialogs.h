#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

/// Behind every dialog about the account.
inline constexpr uint8_t kSignBackdropOpacity = 204;

/// Tells how an attempt to sign in ended. Its one button reports 0 and closes it.
class SignResultDialog : public orrin::DialogBase {
protected:
    explicit SignResultDialog(const char* layout);
    void makeContent() override;

private:
    const char* const _layout;
};

class SignSuccessDialog : public SignResultDialog {
public:
    SignSuccessDialog() : SignResultDialog("layout/sign/sign_succ_dialog.xml") {}
};

class SignErrorDialog : public SignResultDialog {
public:
    SignErrorDialog() : SignResultDialog("layout/sign/sign_error_dialog.xml") {}
};
