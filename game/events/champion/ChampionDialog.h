#pragma once

#include "game/events/EventDialog.h"

namespace engine {
class Scale9Sprite;
}
struct ChampionPlayer;

/// The standings of the champion race, and the claim of the player's prize once it has ended. It always reports 0.
/// Closing an ended race is left to whoever opened the dialog.
class ChampionDialog : public EventDialog {
public:
    ChampionDialog();

    /// Flies the gift of the 0-based place `row` to the middle, opens it, pays, and closes the dialog.
    void claimRewards(engine::Node* gift, int amount, int row);
    /// Tells for a moment what is in a gift.
    void showTips(engine::Node* gift, int amount);

    /// Runs as the claimed coins take off, from when on they are sure to arrive. That is a while before the dialog
    /// reports.
    std::function<void()> onPaid;

protected:
    void makeContent() override;
    void showExitAnimation() override;

private:
    void showRunner(int row, const ChampionPlayer& runner);
    void setUpGift(int row, bool claimable);

    engine::Scale9Sprite* _tip = nullptr;  ///< Made when first needed.
};
