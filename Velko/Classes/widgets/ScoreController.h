#pragma once

#include <functional>
#include <string>

#include "engine/actions/Ease.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace orrin {

/// An invisible child of a label that shows a number in it and counts it up.
class ScoreController : public engine::Node {
public:
    static ScoreController* create(engine::Label* label);

    /// With one integer conversion, such as "%d%%". Empty shows the bare number.
    void setFormat(std::string format) { _format = std::move(format); }
    /// Writes the number instead of the format, for a text that a format cannot say, such as a percentage.
    void setFormatter(std::function<std::string(int)> formatter) { _formatter = std::move(formatter); }
    /// A count takes `speed` sixtieths of a second for each unit, within the range below. 1 unless set.
    void setSpeed(float speed) { _speed = speed; }
    /// 0.2 to 0.6 s unless set.
    void setDurationRange(float minSeconds, float maxSeconds);
    /// Hears the number shown in each frame of a count.
    void setChangeCallback(std::function<void(int)> callback) { _onChange = std::move(callback); }

    /// Shows the value at once.
    void setScore(int value);
    /// The number on show, which trails the target during a count.
    int getScore() const { return _current; }

    /// These count from the number on show, only upwards, and answer the seconds that it will take.
    float increaseTo(int value, engine::ease::Curve easing = engine::ease::linear);
    float increaseBy(int delta, engine::ease::Curve easing = engine::ease::linear);
    float startAnimation(engine::ease::Curve easing);

    void updateLabelText();

    void onEnter() override;
    void update(float seconds) override;

private:
    int _start = 0;
    int _target = 0;
    int _current = 0;
    float _elapsed = 0;
    float _duration = 0.8f;
    float _speed = 1;
    float _minDuration = 0.2f;
    float _maxDuration = 0.6f;
    std::string _format;
    std::function<std::string(int)> _formatter;
    engine::ease::Curve _easing = engine::ease::linear;
    std::function<void(int)> _onChange;
};

}  // namespace orrin
