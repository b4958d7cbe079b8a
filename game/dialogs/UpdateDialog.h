#pragma once

#include "Velko/Classes/services/BaseUpdateDialog.h"

/// The server's update message under the logo. The panel grows with the text as far as the screen allows, and a longer
/// text scrolls; a third button hangs below the panel as a link.
class UpdateDialog : public orrin::BaseUpdateDialog {
public:
    UpdateDialog();

    engine::Label* getTitleLabel() override;
    engine::Label* getMessageLabel() override;
    /// Makes the button, and tags it with its index.
    orrin::FlatButton* getButton(int index) override;
    void updateLayout() override;
    void onExit() override;

protected:
    void makeContent() override;
};
