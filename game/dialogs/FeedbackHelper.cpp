/*
 * Supplies the shared feedback form with the game's own reasons, look, messages and player data.
 * The form asks through the overridden methods. The property methods gather counters from the
 * player's data, settings, skins and ads into "key:value" texts joined by semicolons, read afresh
 * on each call. The show methods answer the form's errors and progress with toasts, a dialog or
 * the loading layer.
 */
#include "game/dialogs/FeedbackHelper.h"

#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/TextUtils.h"
#include "Velko/Classes/widgets/Toast.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Immortal.h"
#include "engine/io/Json.h"
#include "game/app/LoadingLayer.h"
#include "game/dialogs/Backdrops.h"
#include "game/dialogs/OpenSystemSettingDialog.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/scene/GameScene.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/skins/SkinManager.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

/// Also their string keys.
const std::vector<std::string> kReasons = {"Too many ads", "Crash/Freeze/Bugs", "Difficult to play", "Others"};

/// Most languages need a second line for the question at the top of the form.
double getFormHeight(int language) {
    return language == orrin::kEnglish ? 1140 : language == orrin::kJapanese ? 1170 : 1200;
}

// No skin is reported as 0, so the field is never left out.
int idOf(const Skin* skin) {
    return skin ? skin->getId() : 0;
}

void showToast(const char* key) {
    // The key is looked up at each call, so the toast is in the language of the moment.
    orrin::Toast::show(orrin::L_STR(key), {0, 240});
}

}  // namespace

FeedbackHelper* FeedbackHelper::shared() {
    // Made on the first call; later calls return the same helper.
    static Immortal<FeedbackHelper> instance;
    return instance.get();
}

std::string FeedbackHelper::formatDate(std::time_t time) {
    std::tm local = {};
    char text[64];
    // The length comes from strftime, so a time that cannot be converted gives an empty string
    // instead of unset characters.
    return {text, localtime_r(&time, &local) ? std::strftime(text, sizeof text, "%F %X", &local) : 0};
}

Json FeedbackHelper::getSkinConfig() const {
    // Layout parameters are texts, so English gives "1140.000000".
    return {{"height", orrin::to_string("%f", getFormHeight(orrin::getLang()))}};
}

uint8_t FeedbackHelper::getBgOpacity() const {
    return backdrop::kDim;
}

const std::vector<std::string>& FeedbackHelper::getOptions() const {
    return kReasons;
}

// The labels keep the order of getOptions, so one index names the same reason in both lists. They
// are built at each call and so follow a change of language.
std::vector<std::string> FeedbackHelper::getLSTROptions() const {
    std::vector<std::string> labels;
    for (const std::string& reason : kReasons) labels.push_back(orrin::L_STR(reason));
    return labels;
}

// A run of "key:value;" fields, each closed by its own semicolon, so that fields can be added in
// any place. Several values under one key are parted by commas, which makes their order part of
// the format.
std::string FeedbackHelper::getStatusProperties() const {
    const UserData& user = *UserData::shared();
    std::string status =
        format("max_lv:%d;bonuslevel_info:%d,%d;lt_lv_count:%d;coins_count:%d;lt_coins_use:%d;",
               user.getTotalFinishCount(), user.getBossEnterCount(), user.getBossFinishCount(),
               user.getClassicEnterCount() + user.getBossEnterCount(), user.getCoins(), user.getCoinsUse());
    // Only a running level has a puzzle, so elsewhere the whole field is missing.
    if (const GameScene* level = GameScene::getCurrent()) status += format("PuzzleId:%d;", level->getCurrentPuzzleId());
    // The dialog flag prints as 0 or 1, followed by the ids of the active ball and pin.
    status += format("lt_theme_info:%d,%d,%d;", Settings::getBool(Settings::kThemeDialogEnter, false),
                     idOf(SkinManager::activeBall()), idOf(SkinManager::activePin()));
    status += format("lt_pics_count:%zu;", TravelEventManager::shared()->getAchievements().size());
    // The setting is true until the first click, hence the negation: a player who never clicked
    // sends 0. The building info follows the digit directly, with no separator added here.
    status += format("lt_build_info:%d%s;", !Settings::getBool(Settings::kBuildingBtnFirstClick, true),
                     user.getBuildingFeedbackInfo().c_str());
    return status + format("challenge_info:%d,%d;", user.getChallengeEnterCount(), user.getChallengeFinishCount());
}

std::string FeedbackHelper::getValueProperties() const {
    return format("top30_count:%d;lt_ad_value:%f", velko::getAdTop30Count(), velko::getAdLTV());
}

std::string FeedbackHelper::getTimeProperties() const {
    // The time is that of the call, in the device's time zone. Counters that were never stored are
    // sent as 0.
    return format("last_open_time:%s;streak_login_days:%d;max_streak_login_days:%d;lt_login_days:%d",
                  formatDate(clock::now()).c_str(), Settings::getInt(Settings::kContinueLoginDays, 0),
                  Settings::getInt(Settings::kMaxContinueLoginDays, 0), Settings::getInt(Settings::kLoginDays, 0));
}

std::string FeedbackHelper::getFirstInstallVersion() const {
    return Settings::getString(Settings::kFirstInstallVersion);
}

std::string FeedbackHelper::getToken() const {
    return AccountStore::shared()->getToken();
}

void FeedbackHelper::showErrorNoOption() {
    showToast("FEED_BACK_NO_OPTION");
}

void FeedbackHelper::showErrorNoEmail() {
    showToast("FEED_BACK_EMAIL_PLACE_HOLDER");
}

void FeedbackHelper::showErrorNoPermission() {
    // A toast could not lead anywhere; this dialog has a button to the system's settings.
    orrin::show<OpenSystemSettingDialog>();
}

void FeedbackHelper::showThanks() {
    showToast("FEED_BACK_THANKS");
}

void FeedbackHelper::showLoadingLayer(bool show) {
    if (show) {
        LoadingLayer::show(true, false);
    } else {
        LoadingLayer::disappear();
    }
}
