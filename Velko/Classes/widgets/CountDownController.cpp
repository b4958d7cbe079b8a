/*
 * Keeps a count of whole seconds and writes it into the parent label as it falls. The setters here
 * store their value and go through refreshTimer, which updates the text and schedules tick. On
 * reaching zero, tick stops itself and reports.
 */
#include "Velko/Classes/widgets/CountDownController.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/TimeUtils.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"

using namespace engine;

namespace orrin {
namespace {

constexpr const char* kRefreshKey = "refresh";

}  // namespace

CountDownController* CountDownController::create(Label* label) {
    return make<CountDownController>(label);
}

void CountDownController::setSecondsLeft(double seconds) {
    _secondsLeft = static_cast<int64_t>(seconds);
    refreshTimer();
}

void CountDownController::setEndTime(std::time_t time) {
    _secondsLeft = time - clock::now();
    refreshTimer();
}

void CountDownController::setRefreshInterval(int seconds) {
    if (seconds < 0) return;
    _refreshInterval = seconds;
    refreshTimer();
}

void CountDownController::refreshTimer() {
    updateCountDownLabel();
    schedule([this](float) { tick(); }, static_cast<float>(_refreshInterval), kRefreshKey);
}

void CountDownController::tick() {
    // With 2 seconds left and an interval of 5 this gives 0, not -3.
    _secondsLeft = std::max<int64_t>(_secondsLeft - _refreshInterval, 0);
    updateCountDownLabel();
    if (_secondsLeft > 0) return;
    // Comes before the callback, so that a countdown started anew in there keeps its tick. The
    // callback runs from a copy, since it may replace _onFinish.
    unschedule(kRefreshKey);
    if (const auto callback = _onFinish) callback();
}

void CountDownController::updateCountDownLabel() {
    if (auto* label = dynamic_cast<Label*>(getParent())) label->setString(formatDuration(_secondsLeft));
}

void CountDownController::onEnter() {
    Node::onEnter();
    refreshTimer();
}

}  // namespace orrin
