/*
 * Runs the settings page: switches for sound, music and vibration, and ways to the other dialogs.
 * A switch stores the new value first, then redraws itself and reports from what was stored, so
 * the picture and the event agree with the setting. The sign-in and deletion flows are free
 * functions that hold no pointer to the dialog, so they can finish after it has closed.
 */
#include "game/dialogs/SettingDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/devtools/EasterEggTrigger.h"
#include "Velko/Classes/feedback/FeedbackDialog.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/app/LoadingLayer.h"
#include "game/app/Sounds.h"
#include "game/app/SplashScene.h"
#include "game/dialogs/AboutDialog.h"
#include "game/dialogs/DeleteDataDialog.h"
#include "game/dialogs/FeedbackHelper.h"
#include "game/dialogs/LanguageList.h"
#include "game/level/scene/GameScene.h"
#include "game/player/Settings.h"
#include "game/player/account/AccountStore.h"
#include "game/player/account/SignInDialog.h"
#include "game/player/account/SignOutDialog.h"
#include "game/services/AdManager.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using orrin::findChildById;
using orrin::onClick;

namespace {

constexpr const char* kSwitchOn = "setting/switch_on.png";
constexpr const char* kSwitchOff = "setting/switch_off.png";
// Touches on the version label that set off the hidden trigger.
constexpr int kEasterEggTouches = 10;

// Title and note are string keys, translated when the row is shown; the icon is a sprite frame's
// name.
struct SignRow {
    const char* title;
    const char* note;
    const char* icon;
};

constexpr SignRow kGuestRow{"Sign in", "Save your records", "setting/icon_arrow.png"};
constexpr SignRow kSignedInRow{"Signed in", "Your records are saved", "setting/icon_sign_out.png"};

bool isSoundOn() {
    // Sound counts as on until a choice is stored, so a new player's first tap turns it off.
    return Settings::getBool(Settings::kSoundOn, true);
}

void showSwitch(const Node* button, bool on) {
    if (auto* toggle = findChildById<Sprite>(button, "ic_switch")) toggle->setSpriteFrame(on ? kSwitchOn : kSwitchOff);
}

// Guests are offered the sign-in and the others the sign-out, so one button serves both.
void signInOrOut() {
    if (!AccountStore::shared()->isGuest()) {
        Stats::onEvent("Setting_signout_click");
        orrin::show<SignOutDialog>();
        return;
    }
    Stats::onEvent("Setting_signin_click");
    auto* offer = orrin::show<SignInDialog>();
    if (!offer) return;
    offer->setCallback([](int result) {
        // The cloud save may have replaced the progress, so the level is chosen anew.
        GameScene* level = GameScene::getCurrent();
        // The level is looked up when the answer comes, not when the offer opens, since it may
        // have changed or ended by then. Any other result leaves the level as it is.
        if (result == SignInDialog::kSignedIn && level) level->restartGame(false);
    });
}

// The data goes first, so that the new splash scene starts without the old player's. Banner and
// music are dealt with here because they are not part of the scene being replaced.
void startAfresh() {
    AccountStore::shared()->clearData();
    AdManager::shared()->hideBanner();
    Sounds::playBackgroundMusic(Sounds::DEFAULT_MUSIC);
    Director::get().replaceScene(create<SplashScene>());
}

/// The device forgets the player only once the server has; and then it does, whichever dialogs are still open.
void deletePlayerData() {
    // The callback captures nothing, so it does not matter which dialogs are gone by then. On
    // failure the local data stays and only the loading layer goes.
    orrin::NetworkUtils::DELETE("user", [](bool ok, const std::string& /*body*/) {
        if (ok) startAfresh();
        LoadingLayer::disappear();
    });
    LoadingLayer::show(true, false);
}

void askToDeleteData() {
    auto* question = orrin::show<DeleteDataDialog>(DeleteDataDialog::kExplain);
    if (!question) return;
    // One answer covers both questions, as the first dialog passes on the second's. Anything but
    // kConfirmed deletes nothing.
    question->setCallback([](int answer) {
        if (answer == DeleteDataDialog::kConfirmed) deletePlayerData();
    });
}

}  // namespace

void SettingDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/setting_dialog.xml");
    onClick(_content, "btn_back", [this] { dismiss(); });
    // The three buttons are kept because the update methods look for the switch picture inside
    // them; they must be set before those methods run below.
    _soundButton = onClick(_content, "btn_sound", [this] { toggleSound(); });
    _musicButton = onClick(_content, "btn_music", [this] { toggleMusic(); });
    _vibrateButton = onClick(_content, "btn_vibrate", [this] { toggleVibration(); });
    onClick(_content, "btn_lang", [] { orrin::show<LanguageList>(); });
    onClick(_content, "btn_feedback", [] { orrin::show<orrin::FeedbackDialog>(FeedbackHelper::shared()); });
    onClick(_content, "btn_about", [] { orrin::show<AboutDialog>(); });
    onClick(_content, "btn_sign", signInOrOut);
    onClick(_content, "btn_delete", askToDeleteData);

    updateSoundBtn();
    updateMusicBtn();
    updateVibrateBtn();
    updateSignBtn();
    orrin::EasterEggTrigger::startTrigger(findChildById<Label>(_content, "version"), kEasterEggTouches);
    Stats::onEvent("Setting_dialog_show");
}

// When sound is on, a tap stores false, shows switch_off.png and sends "Setting_sound_off".
void SettingDialog::toggleSound() {
    Settings::set(Settings::kSoundOn, !isSoundOn());
    updateSoundBtn();
    Stats::onEvent(isSoundOn() ? "Setting_sound_on" : "Setting_sound_off");
}

void SettingDialog::toggleMusic() {
    Settings::setMusicOn(!Settings::isMusicOn());
    updateMusicBtn();
    Stats::onEvent(Settings::isMusicOn() ? "Setting_music_on" : "Setting_music_off");
}

void SettingDialog::toggleVibration() {
    Settings::setVibrateOn(!Settings::isVibrateOn());
    updateVibrateBtn();
    // Turning vibration on gives a sample at once; turning it off stays still.
    if (Settings::isVibrateOn()) velko::vibrate();
    Stats::onEvent(Settings::isVibrateOn() ? "Setting_vibrate_on" : "Setting_vibrate_off");
}

void SettingDialog::updateSoundBtn() {
    showSwitch(_soundButton, isSoundOn());
}

void SettingDialog::updateMusicBtn() {
    showSwitch(_musicButton, Settings::isMusicOn());
}

void SettingDialog::updateVibrateBtn() {
    showSwitch(_vibrateButton, Settings::isVibrateOn());
}

void SettingDialog::updateSignBtn() {
    // Picks all three parts as one row, so that title, note and icon cannot disagree. Each is set
    // only if the layout has it.
    const SignRow& row = AccountStore::shared()->isGuest() ? kGuestRow : kSignedInRow;
    if (auto* title = findChildById<Label>(_content, "label_sign_1")) title->setString(orrin::L_STR(row.title));
    if (auto* note = findChildById<Label>(_content, "label_sign_2")) note->setString(orrin::L_STR(row.note));
    if (auto* icon = findChildById<Sprite>(_content, "icon_sign")) icon->setSpriteFrame(row.icon);
}
