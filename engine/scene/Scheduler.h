#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// Keyed timers in frame time, fired in the order they were set. Nodes have their own shorthand; anything else passes
/// its address as `target` and unschedules before it dies. Scheduling a pending key restarts it.
class Scheduler {
public:
    static Scheduler& get();

    /// Repeats every `interval` seconds (0: every frame); the callback gets the time since its last run.
    void schedule(std::function<void(float)> callback, const void* target, float interval, std::string key);
    void scheduleOnce(std::function<void()> callback, const void* target, float delay, std::string key);
    bool isScheduled(const void* target, std::string_view key) const;
    void unschedule(const void* target, std::string_view key);
    void unscheduleAll(const void* target);

    /// A timer set inside a callback starts counting with the next frame, but from the moment that the callback was due
    /// (FrameStep), so a chain of timers keeps the sum of their delays.
    void tick(float seconds);

private:
    friend class Node;

    struct Timer {
        const void* target;  ///< Null once cancelled or spent; the next tick sweeps it out.
        Node* node;          ///< The target, when it is a node.
        std::string key;
        std::function<void(float)> callback;
        float interval;
        bool repeats;
        /// Seconds since it was due to start or last ran; below 0 when an action set it, until this frame's tick.
        double waited = 0;
    };

    void add(Timer timer);
    Timer* find(const void* target, std::string_view key) const;
    static void fire(Timer& timer);

    std::vector<std::unique_ptr<Timer>> _timers;
    bool _ticking = false;
};

}  // namespace engine
