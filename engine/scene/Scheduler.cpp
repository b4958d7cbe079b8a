#include "engine/scene/Scheduler.h"

#include "engine/actions/Action.h"
#include "engine/actions/FrameStep.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

Scheduler& Scheduler::get() {
    static Immortal<Scheduler> instance;
    return *instance;
}

void Scheduler::schedule(std::function<void(float)> callback, const void* target, float interval, std::string key) {
    add({target, nullptr, std::move(key), std::move(callback), interval, true});
}

void Scheduler::scheduleOnce(std::function<void()> callback, const void* target, float delay, std::string key) {
    add({target, nullptr, std::move(key), [run = std::move(callback)](float) { run(); }, delay, false});
}

void Scheduler::add(Timer timer) {
    unschedule(timer.target, timer.key);
    if (timer.node) timer.node->_mayHaveTimers = true;
    // A timer counts from the moment that the callback which sets it was due, save an every-frame one, which has no
    // moment to keep. Set by an action's callback, it is still handed the whole of this frame, as the scheduler runs
    // after the actions; only the part of the frame after that moment is its own.
    if (!timer.repeats || timer.interval > 0) {
        timer.waited = FrameStep::leftover() - (_ticking ? 0 : FrameStep::seconds());
    }
    _timers.push_back(std::make_unique<Timer>(std::move(timer)));
}

Scheduler::Timer* Scheduler::find(const void* target, std::string_view key) const {
    for (const auto& timer : _timers) {
        if (timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

bool Scheduler::isScheduled(const void* target, std::string_view key) const {
    return find(target, key) != nullptr;
}

void Scheduler::unschedule(const void* target, std::string_view key) {
    if (Timer* timer = find(target, key)) timer->target = nullptr;
}

void Scheduler::unscheduleAll(const void* target) {
    for (const auto& timer : _timers) {
        if (timer->target == target) timer->target = nullptr;
    }
}

void Scheduler::tick(float seconds) {
    const FrameStep frame(seconds);
    const bool outerTicking = std::exchange(_ticking, true);
    for (size_t index = 0, count = _timers.size(); index < count; ++index) {
        Timer& timer = *_timers[index];
        if (!timer.target || (timer.node && (timer.node->isPaused() || timer.node->isHeldInTree()))) continue;
        timer.waited += seconds;
        if (timer.waited + kTimeSlack >= timer.interval) fire(timer);
    }

    // A dying callback can take a node with it, which comes back here to unschedule: the list must be whole by then.
    std::vector<std::unique_ptr<Timer>> spent;
    for (auto& timer : _timers) {
        if (!timer->target) spent.push_back(std::move(timer));
    }
    std::erase(_timers, nullptr);
    _ticking = outerTicking;
}

void Scheduler::fire(Timer& timer) {
    const RefPtr<Node> alive = timer.node;
    // Keeping the remainder stops a repeating timer from drifting; a backlog after a stall is let go.
    const double remainder = timer.interval > 0 ? std::fmod(timer.waited + kTimeSlack, timer.interval) - kTimeSlack : 0;
    const auto passed = static_cast<float>(timer.waited - remainder);
    // An every-frame timer runs at the frame's end; any other was due that long before it.
    const double overdue = !timer.repeats ? timer.waited - timer.interval : timer.interval > 0 ? remainder : 0;
    timer.waited = remainder;
    if (!timer.repeats) timer.target = nullptr;
    const Overdue due(overdue);
    log::containing("timer", [&] { timer.callback(passed); });
}

}  // namespace engine
