#pragma once

#include <optional>

#include "game/events/EventDialog.h"
#include "game/events/RewardChoice.h"
#include "game/player/UserData.h"
#include "game/results/ListensToAds.h"

namespace engine {
class Sprite;
}
namespace orrin {
class SpineAnimation;
}

/// Pays a finished stage of the mini event. An ordinary stage's coins collect themselves; a special stage's come out of
/// a gift box, and a video multiplies them. It reports 0 once they have arrived.
class MiniEventRewardDialog : public ListensToAds<EventDialog> {
public:
    MiniEventRewardDialog();
    /// `specialIndex` counts the event's special stages from 0. The prize flies in from `start`, in world space.
    bool init(int reward, bool special, int specialIndex, engine::Vec2 start, float delay);

    void enableButtons(bool enabled) { _choice.setEnabled(enabled); }
    /// Written with the coins, so that a kill before the stage's end is saved cannot pay them again.
    void setReceipt(const CoinReceipt& receipt) { _receipt = receipt; }

    void onRewardReceived(int placementId) override;
    void onRewardFailed(int placementId) override;

protected:
    void makeContent() override;
    void showEnterAnimation(float delay) override;
    void showExitAnimation() override;

private:
    int getPlacement() const;
    /// The prize sets off in front of everything, the entry included, and joins the dialog at `offset` from the middle.
    engine::Action* flyIn(engine::Node* prize, engine::Vec2 offset);
    void decorateCoin(engine::Vec2 sparkleAt);
    void giftOpen();
    void makeButtons();
    void hideButtons();
    void collectCoins(int amount);

    int _reward = 0;
    int _specialIndex = 0;
    bool _special = false;
    bool _collected = false;
    engine::Vec2 _start;
    orrin::SpineAnimation* _box = nullptr;
    engine::Sprite* _coin = nullptr;
    RewardChoice _choice{0};
    std::optional<CoinReceipt> _receipt;
};
