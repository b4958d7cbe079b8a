/*
 * Fills the shared offer with this dialog's own layout, analytics events and description shift.
 */
#include "game/player/account/SignInDialog.h"

void SignInDialog::makeContent() {
    makeOffer({.layout = "layout/sign/sign_in_dialog.xml",
               .showEvent = "SignIn_page_show",
               .closeEvent = "SignIn_page_close",
               .descriptionDrop = 68});
}
