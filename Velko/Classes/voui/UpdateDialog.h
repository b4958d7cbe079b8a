#pragma once

#include "Velko/Classes/services/BaseUpdateDialog.h"

namespace voui {

/// The library's own look for the server's update message. The panel grows with the text as far as the screen allows,
/// and a longer text scrolls; a third button is a link below it.
class UpdateDialog : public orrin::BaseUpdateDialog {
public:
    engine::Label* getTitleLabel() override;
    engine::Label* getMessageLabel() override;
    /// Makes the button and adds it to the content, with its index as its tag.
    orrin::FlatButton* getButton(int index) override;
    void updateLayout() override;

protected:
    void makeContent() override;

private:
    void placeButtons();
};

}  // namespace voui
