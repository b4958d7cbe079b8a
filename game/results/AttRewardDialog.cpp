/*
 * Explains the tracking permission and leads to a reward of 100 coins, which a stored flag limits
 * to one time. The OK button goes to agree(), which moves on to the reward unless tracking is
 * denied; with `_rewardOnly` the entrance opens the reward by itself. Once the coin dialog reports
 * back, this one closes.
 */
#include "game/results/AttRewardDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/io/Json.h"
#include "game/level/objects/Effects.h"
#include "game/player/Settings.h"
#include "game/player/coins/CoinRewardClaimDialog.h"
#include "game/results/ResultStyle.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr int kCoins = 100;
constexpr float kBackdropFadeSeconds = 0.1f;

void reportAnswer(const char* event) {
    // The stored count starts at 0, so the first answer is reported as 1. The count itself is not
    // changed here.
    Stats::onEvent(event, {{"count", Settings::getInt(Settings::kShowAttRewardCount, 0) + 1}});
}

}  // namespace

bool AttRewardDialog::init(bool rewardOnly) {
    // Set before the base class starts up, so that makeContent() and the entrance find the right
    // value whenever they run.
    _rewardOnly = rewardOnly;
    return DialogBase::init(0);
}

void AttRewardDialog::makeContent() {
    Stats::onEvent("ATT_exp_show");
    _content = orrin::makeNodeWithXml(nullptr, "layout/att_reward_dialog.xml");
    if (Node* explanation = orrin::findChildById(_content, "dialog_content")) explanation->setVisible(!_rewardOnly);
    orrin::onClick(_content, "btn_ok", [this] { agree(); });
    orrin::onClick(_content, "btn_close", [this] {
        reportAnswer("ATT_exp_click_no");
        dismiss();
    });
}

void AttRewardDialog::agree() {
    if (!velko::isAdTrackingDenied()) return giveReward();
    // The dialog stays open meanwhile, so a player who returns with the permission granted can
    // press OK again and reach giveReward().
    velko::openSetting();
    reportAnswer("ATT_exp_click_sure");
}

void AttRewardDialog::giveReward() {
    if (Settings::getBool(Settings::kHasGetAttReward, false)) return dismiss();
    Stats::onEvent("Att_reward_show");
    // Stored before the coin dialog opens, so a second call, or a launch after a kill, finds it
    // set and just dismisses.
    Settings::set(Settings::kHasGetAttReward, true);
    if (auto* reward = orrin::show<CoinRewardClaimDialog>(kCoins)) {
        reward->setCallback(guarded(this, [this](int) {
            Stats::onEvent("Att_reward_claim");
            dismiss();
        }));
    }
}

void AttRewardDialog::showEnterAnimation(float wait) {
    setOpacity(0);
    runAction(sequence(delay(wait), _rewardOnly ? call([this] { giveReward(); }) : nullptr,
                       fadeTo(kBackdropFadeSeconds, _bgOpacity)));
    _content->setOpacity(0);
    _content->runAction(sequence(delay(wait), fadeIn(kFadeSeconds)));
}

void AttRewardDialog::showExitAnimation() {
    fadeOutAndRemove(this, kBackdropFadeSeconds);
}

void AttRewardDialog::onExit() {
    DialogBase::onExit();
    results::releaseTextures({"res/img_setting_en.png"});
}
