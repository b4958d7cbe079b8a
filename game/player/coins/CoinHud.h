#pragma once

#include <list>
#include <string>
#include <utility>

#include "Velko/Classes/voui/CoinHudProtocol.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "game/player/CoinChangedListener.h"

/// The coin counter at the top right of the screen, where every coin reward lands. A layout makes one with the element
/// "CoinHud". The static functions act on the running scene's counter, and do nothing without one.
class CoinHud : public orrin::FlatButton, public CoinChangedListener, public voui::CoinHudProtocol {
public:
    static constexpr const char* kName = "coin_hud";
    /// Above the dialogs, and above the coins that fly to it.
    static constexpr int kAboveDialogsZ = 600;
    /// For as long as a dialog should cover it.
    static constexpr int kBelowDialogsZ = 10;

    static CoinHud* findCurrent();
    /// Fades a counter in and answers it; null when the scene has one already. Given a screen that is still being made
    /// for the running scene, the counter comes with it (`raiseWhenShown`).
    static CoinHud* ensureHud(engine::Node* opening = nullptr);
    /// For a counter inside a screen that is opening: the counter moves out onto the running scene, above the dialogs,
    /// in the frame that first shows the screen. Till then it waits inside, for the screen's pictures as well as its
    /// own, so that the two come in one frame.
    static void raiseWhenShown(engine::Node& screen, engine::Node& counter);
    static void removeIfExsist();
    static void runCoinNotEnoughAnimation();
    static void findAndSetLocalZOrder(int z);

    ~CoinHud() override;
    bool init();

    /// Says where coins come from, for a moment.
    void showCoinTip();
    void removeCoinTip();

    /// Credits the owed amount after that time, or as the counter is taken down if that comes first.
    void expectCoins(int amount, const std::string& way, float seconds);
    /// Credits the owed amount now.
    void runCollectCoinsAnim(int amount, const std::string& way);
    void runCollectCircleAnim();

    engine::Vec2 getCoinIconWorldPosition() override { return {}; }
    void onCoinChanged(int coins) override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;

private:
    void creditExpectedCoins();

    engine::Sprite* _coinIcon = nullptr;
    engine::Label* _countLabel = nullptr;
    /// Rewards that have been announced and are still in the air: amount and way.
    std::list<std::pair<int, std::string>> _expectedCoins;
    /// The counter stays above the dialogs while any "+n" label shows, then goes back to `_restZ`.
    int _creditLabels = 0;
    int _restZ = 0;
};
