#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace voui {

/// A shower of coins that flies to the scene's coin counter, or off the top of the screen without one, and then adds
/// them to the default prop store. Touches are held off meanwhile.
class RewardAnimation : public engine::Node {
public:
    using Callback = std::function<void()>;

    /// `done` runs once the coins have been credited. Without a scene or an amount above 0, nothing is credited, `done`
    /// runs at once and the answer is null.
    static RewardAnimation* rewardCoin(int amount, const std::string& way, Callback done = {});

    bool init(int amount, const std::string& way);

    /// Dims the screen behind the coins.
    void setBackgroundColor(engine::Color4B color);
    void setCompletedCallback(Callback callback) { _onCompleted = std::move(callback); }

private:
    /// One coin.
    void createAnimation(engine::Vec2 from, engine::Vec2 to, float delay);
    void complete(int amount, const std::string& way);

    Callback _onCompleted;
    engine::Node* _background = nullptr;  ///< A child; null unless a colour was set.
};

}  // namespace voui
