// The ways out of the result dialog.
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "game/level/scene/GameScene.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/coins/ClaimButton.h"
#include "game/results/AttRewardEntry.h"
#include "game/results/DoneDialog.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using namespace results;
using orrin::Align;
using orrin::FlatButton;
using orrin::L_STR;

namespace {

// A tap this near to the banner or to the coin counter was probably meant for that.
constexpr float kDeafBottom = 20;
constexpr float kDeafTop = 100;

void showFinger(Node* parent, Vec2 position) {
    auto* finger = orrin::make<orrin::SpineAnimation>(parent, "spine/finger_click.json");
    if (!finger) return;
    finger->setName("finger");
    finger->setPosition(position);
    // The animation is played without looping, so the action below starts it anew every 2.14 s.
    // The first press comes at once, as the wait stands after it.
    Action* press = call([finger] { finger->setAnimation(1, "finger_click", false); });
    appear(finger);
    finger->runAction(repeatForever(sequence(press, delay(2.14f))));
}

void reportSkip() {
    // Without a current level scene the skip goes unreported.
    if (GameScene* scene = GameScene::getCurrent()) scene->reportGameSkipEvent("done");
}

}  // namespace

FlatButton* DoneDialog::makeSecondLink(const std::string& textKey) {
    auto* link = orrin::make<FlatButton>(_content);
    // `hideButtons` and `enableButtons` find the buttons by name, so a link without this one would
    // stay active during a video and after leaving.
    link->setName(kSecondButton);
    styleAsLink(*link, L_STR(textKey), 40);
    link->enableUnderline();
    return link;
}

void DoneDialog::showBossFailedButton() {
    ClaimButton* retry = makeMainButton(_content, "RETRY", 350, -196);
    retry->setName(kMainButton);
    addVideoTag(*retry);
    retry->setCallBack([this] { watchVideo(AdPlacement::kBonusFailedRetry); });
    appear(retry, startBeating());

    FlatButton* skip = makeSecondLink("SKIP");
    // Skipping needs no video here, unlike on a classic level.
    skip->setCallBack([this] { giveUpBonusLevel(); });
    appearAfter(skip, 0);
}

void DoneDialog::showClassicFailedSkipButton() {
    auto* skip = orrin::make<ClaimButton>(_content);
    skip->setName(kSecondButton);
    skip->setLocalZOrder(1);
    styleAsLink(*skip, L_STR("SKIP"), 40);
    // The text, the icon and the offsets must be in place before the width is measured below.
    skip->configure([skip] {
        skip->setIcon("common/icon_ad_skip.png");
        skip->setIconOffset({-5, 0});
        skip->setLabelOffset({5, 0});
    });
    // A long word widens the button, so that all of it can be touched.
    const float width = skip->getInstinctSize().width + 10;
    // Only ever widens: a content of 240 gives a width of 250, which replaces a button of 200 but
    // leaves one of 300 alone. The underline follows the content in either case.
    skip->setContentSize({std::max(width, skip->getContentSize().width), skip->getContentSize().height});
    addUnderline(*skip, width, -24);
    skip->setCallBack([this] { watchVideo(AdPlacement::kClassicSkip); });
    appearAfter(skip, 0);
}

// Shared by the classic failure and by a win with no rewards due, so the outcome decides which
// main button is made.
void DoneDialog::showTapToContinue() {
    if (AttRewardEntry::isReady()) {
        auto* entry = orrin::make<AttRewardEntry>(_content);
        Align(entry).center({100, -160});
        appear(entry);
    }
    isFailed() ? showRetryButton() : showContinueButton();
}

void DoneDialog::showRetryButton() {
    ClaimButton* retry = makeMainButton(_content, "RETRY", 430, -194);
    retry->setName(kMainButton);
    retry->setCallBack([this] { onBtnContinueClicked(); });
    // Deaf while it fades in, so that a last tap at the level does not sweep the tip away. That is apart from being
    // disabled for a video, which may already have been asked for by then.
    retry->setTouchEnabled(false);
    appear(retry, sequence(call([retry] { retry->setTouchEnabled(true); }), startBeating(2)));
}

void DoneDialog::showContinueButton() {
    auto* button = orrin::make<FlatButton>(_content);
    button->setName(kMainButton);
    button->configure([button] {
        button->setContentSize({620, 160});
        button->setText(L_STR("TAP TO CONTINUE"), 60);
        button->enableBold();
        button->setTextColor(kBlack);
        button->enableAutoScale(620);
    });
    Align(button).center({0, -302});
    button->setCallBack([this] { onBtnContinueClicked(); });
    // Disabled until the fade has ended. Taps elsewhere are let in at that same moment, so an
    // early tap cannot skip the result.
    button->setEnabled(false);
    runBeatAnim(button, 0, 1.5f, 2, orrin::kForever);
    appear(button, call([this, button] {
               button->setEnabled(true);
               _tapAnywhereEnabled = true;
           }));
    // The finger is shown on the first level alone.
    if (_level == 1) showFinger(_content, button->getPosition() + Vec2(100, -20));
}

void DoneDialog::onTouchEnded(const Touch& touch) {
    if (!_tapAnywhereEnabled) return;
    const Rect safe = orrin::getSafeAreaRect();
    // With a safe area from 40 to 1240 and a banner of 100 at the bottom, taps count between 160
    // and 1140. A banner on top adds nothing to the lower limit, which is then 60.
    const float bottom = safe.minY() + (isBannerOnTop() ? 0 : getBannerAdHeight());
    const float y = touch.location.y;
    if (y > bottom + kDeafBottom && y < safe.maxY() - kDeafTop) leave(false);
}

void DoneDialog::watchVideo(int placementId) {
    // Disabled before the video is asked for, so that a failure reported during the call can
    // enable them again.
    enableButtons(false);
    AdManager::shared()->show(placementId);
}

void DoneDialog::onRewardReceived(int placementId) {
    // The bonus index is left as it is, so the retry does not move the player on; only the intro
    // is suppressed.
    if (placementId == AdPlacement::kBonusFailedRetry) leave(true);
    if (placementId == AdPlacement::kClassicSkip) skipClassicLevel();
}

void DoneDialog::onRewardFailed(int placementId) {
    const bool isOurs = placementId == AdPlacement::kBonusFailedRetry || placementId == AdPlacement::kClassicSkip;
    // Other placements report here too and must not touch the buttons. Once the dialog is leaving,
    // a late failure must not wake them either.
    if (isOurs && !_leaving) enableButtons(true);
}

void DoneDialog::giveUpBonusLevel() {
    // The progress is changed inside `leave`, so a repeated tap cannot raise the index twice: from
    // 6 it goes to 7 and no further.
    leave(false, [] {
        reportSkip();
        UserData* player = UserData::shared();
        player->setBossSkip(true);
        player->setBossIndex(player->getBossIndex() + 1);
        // The answer is not waited for, and its result is ignored.
        AccountStore::shared()->syncDataFromServer([](bool) {});
        AdManager::shared()->show(AdPlacement::kGameFinish);
    });
}

void DoneDialog::skipClassicLevel() {
    leave(false, [] {
        reportSkip();
        UserData* player = UserData::shared();
        // Done before the next game is chosen, so that the choice can go by the new index.
        player->updateClassicIndex(player->getClassicIndex() + 1);
        AccountStore::shared()->uploadDataToServer();
    });
}

void DoneDialog::leave(bool suppressBonusIntro, const std::function<void()>& before) {
    // Taps, buttons and video rewards can all end up here; the flag is set as it is read, so the
    // later ones do nothing.
    if (std::exchange(_leaving, true)) return;
    hideButtons();
    // Runs after the buttons are gone and before the scene switches.
    if (before) before();
    if (GameScene* scene = GameScene::getCurrent()) scene->switch2NextGame(suppressBonusIntro);
}

void DoneDialog::hideButtons() {
    shield(*this);
    // Taps anywhere are handled by the dialog itself, so retiring the buttons would not stop them.
    _tapAnywhereEnabled = false;
    for (const char* name : {kMainButton, kSecondButton}) retire(orrin::findChildById<FlatButton>(_content, name));
}

void DoneDialog::enableButtons(bool enabled) {
    for (const char* name : {kMainButton, kSecondButton}) {
        // A dialog may have just one of the two, so a name that is not found is passed over.
        if (auto* button = orrin::findChildById<FlatButton>(_content, name)) button->setEnabled(enabled);
    }
}
