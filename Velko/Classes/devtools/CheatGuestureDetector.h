#pragma once

#include <functional>

#include "Velko/Classes/devtools/GestureDetector.h"

namespace orrin {

/// Recognises a V drawn from left to right in one stroke, anywhere on the screen.
class CheatGuestureDetector final : public GestureDetector {
public:
    explicit CheatGuestureDetector(std::function<void()> callback);

private:
    enum class Stroke { kStarted, kFalling, kRising, kFailed };

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    std::function<void()> _callback;
    Stroke _stroke = Stroke::kStarted;
    /// Where the present leg of the V began.
    engine::Vec2 _legStart;
};

}  // namespace orrin
