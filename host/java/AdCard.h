#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"

namespace host {

/// What the desktop shows in place of a rewarded video: a card that says so, and runs for a few seconds. It reports
/// once, as it goes: when its time is up, or earlier by its close button or the back key.
class AdCard : public orrin::DialogBase {
public:
    enum Result : int { kWatched, kClosedEarly };

    static constexpr float kSeconds = 3;

protected:
    void makeContent() override;
    void showExitAnimation() override;

private:
    void addText(const std::string& key, float y, float height, float fontSize, engine::Color4B color);
    void addCountdown();

    Result _result = kClosedEarly;
};

}  // namespace host
