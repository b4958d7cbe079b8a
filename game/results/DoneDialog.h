#pragma once

#include <functional>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "game/level/scene/PlayState.h"
#include "game/level/scene/StepChain.h"
#include "game/player/LevelMessage.h"
#include "game/results/ListensToAds.h"

class GiftSlider;
class ProgressCard;
struct CoinGift;

/// The result of a level, won or failed, and the rewards that a win has earned. It is never dismissed: every way out
/// moves on to the next level scene, and the dialog goes with this one.
class DoneDialog : public ListensToAds<orrin::DialogBase> {
public:
    enum class Type { kWon, kFailed };

    /// `level` counts from 1. A win must have been stored already. False outside a level scene.
    bool init(int level, Type type, bool isBonus, FailReason failReason = FailReason::kGrayBall, float delay = 0);

    /// Whether the player stands at one of the levels at which they are asked for a rating, and has yet to give one.
    static bool rateUsReady();
    /// Asks for what a won level's result shows, so that it comes whole once the truck has gone.
    static void askForPictures();
    static void checkRateUsDialog();

    void onExit() override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;

private:
    static constexpr const char* kMainButton = "FlatButton1";
    static constexpr const char* kSecondButton = "FlatButton2";

    /// The rewards that this win has made due.
    struct DialogState {
        bool gift = false;
        /// The base of the coin gift of a bonus level or a completed group; 0 when it has none to offer.
        int coins = 0;
        bool luckyDraw = false;
    };

    bool isFailed() const { return _type == Type::kFailed; }
    bool isClassicWin() const { return !isFailed() && !_isBonus; }
    bool isGroupComplete() const { return _levelMessage.groupPos == _levelMessage.groupSize; }
    bool hasSkinAhead() const { return _levelMessage.skinId >= 0; }
    /// What stands under the title: on a won classic level the whole header, such as "¡NIVEL 12 COMPLETADO!".
    std::string levelText() const;
    engine::Node* find(std::string_view name) const;
    void after(float seconds, std::function<void()> step);

    // What it shows
    void initDialogState();
    void makeFailedContent();
    void makeTip();
    void makeProgress();
    void makeWinFlags();
    void showProgressTo();

    // The ways out (DoneDialogButtons.cpp)
    void showBossFailedButton();
    void showClassicFailedSkipButton();
    void showTapToContinue();
    void showRetryButton();
    void showContinueButton();
    orrin::FlatButton* makeSecondLink(const std::string& textKey);
    void onBtnContinueClicked() { leave(false); }
    void watchVideo(int placementId);
    void giveUpBonusLevel();
    void skipClassicLevel();
    /// Only the first call counts. `before` is what this way out does to the player's progress.
    void leave(bool suppressBonusIntro, const std::function<void()>& before = {});
    /// Nothing on the dialog can be touched after this.
    void hideButtons();
    void enableButtons(bool enabled);

    // The rewards (DoneDialogRewards.cpp)
    /// The base of this win's coin gift, from the remote configuration; 0 when there is none to offer.
    int readGiftCoins() const;
    void showBonusGift();
    bool canShowDialog() const { return _dialogState.gift || _dialogState.luckyDraw; }
    void showDialogs();
    void checkGift(const NextStep& next);
    void revealGift(engine::Vec2 cardPosition, const NextStep& next);
    /// `paid` runs when the coins have been seen to land.
    void offerCoins(const CoinGift& gift, engine::Node* coins, std::function<void(GiftSlider&)> paid);
    void showThemeApplyButtons(const NextStep& next);
    void checkLuckyDraw(const NextStep& next);

    DialogState _dialogState;
    bool _isBonus = false;
    bool _tapAnywhereEnabled = false;
    bool _leaving = false;
    int _level = 1;
    FailReason _failReason = FailReason::kGrayBall;
    Type _type = Type::kWon;
    LevelMessage _levelMessage;
    ProgressCard* _coinCard = nullptr;
    ProgressCard* _skinCard = nullptr;
};
