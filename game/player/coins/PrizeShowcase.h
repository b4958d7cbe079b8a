#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class ClaimButton;

/// Darkens the screen and shows off one prize above a CLAIM button. Giving the prize is its owner's business.
class PrizeShowcase : public engine::Node {
public:
    static constexpr const char* kButtonName = "btn_prize";
    /// From the middle of the screen.
    static constexpr engine::Vec2 kPrizeOffset{0, 110};

    /// A picture of coins with their number `drop` pixels below it, and with its light.
    static engine::Node* makeCoins(const std::string& picture, int amount, float drop = 38);
    /// Puts turning rays behind a prize.
    static void addLight(engine::Node* prize, float scale);

    /// `onClaim` runs once, at the click. It is expected to call `takePrize` and `leave`.
    bool init(engine::Node* prize, std::function<void()> onClaim);

    /// After `wait` seconds the prize swells and vanishes.
    void takePrize(float wait);
    /// As `takePrize`, while the coins fly to the counter.
    void payCoins(int amount, const std::string& way);
    /// Fades out after `wait` seconds, calls `done` and removes itself.
    void leave(float wait, std::function<void()> done);

private:
    engine::Node* _prize = nullptr;
    engine::WeakPtr<engine::Node> _stars;
    ClaimButton* _claimButton = nullptr;
};
