#pragma once

#include "game/dialogs/PageDialog.h"

/// The three switches, and the way to the language list, the account, feedback, the about page and deleting one's
/// data. It reports no result.
class SettingDialog : public PageDialog {
protected:
    void makeContent() override;

private:
    void toggleSound();
    void toggleMusic();
    void toggleVibration();
    void updateSoundBtn();
    void updateMusicBtn();
    void updateVibrateBtn();
    void updateSignBtn();

    orrin::FlatButton* _soundButton = nullptr;
    orrin::FlatButton* _musicButton = nullptr;
    orrin::FlatButton* _vibrateButton = nullptr;
};
