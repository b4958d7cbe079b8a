#pragma once

#include "game/dialogs/PageDialog.h"

/// The legal pages, the way to the store and, where the law asks for it, to the consent form.
class AboutDialog : public PageDialog {
public:
    void onExit() override;

protected:
    void makeContent() override;

private:
    void tryShowGdprBtn();
};
