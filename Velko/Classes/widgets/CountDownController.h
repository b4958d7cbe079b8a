#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace orrin {

/// An invisible child of a label that counts a time down in it. It counts its own ticks, not the clock, so it stands
/// still while the game does. Every setter restarts the tick.
class CountDownController : public engine::Node {
public:
    static CountDownController* create(engine::Label* label);

    /// Fractions are cut off.
    void setSecondsLeft(double seconds);
    void setEndTime(std::time_t time);
    int64_t getSecondsLeft() const { return _secondsLeft; }
    /// 1 unless set; a negative interval is ignored.
    void setRefreshInterval(int seconds);
    /// Runs once, on the tick that reaches zero.
    void setFinishCallback(std::function<void()> callback) { _onFinish = std::move(callback); }

    void refreshTimer();
    void updateCountDownLabel();

    void onEnter() override;

private:
    void tick();

    int64_t _secondsLeft = 0;
    int _refreshInterval = 1;
    std::function<void()> _onFinish;
};

}  // namespace orrin
