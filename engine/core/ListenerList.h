#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Listeners that are not owned, in the order they were added. They may come and go while they are being notified:
/// one that has been removed hears nothing more, and one that has been added waits for the next round.
template <class Listener>
class ListenerList {
public:
    /// A listener that is added twice hears everything twice.
    void add(Listener* listener) { _listeners.push_back(listener); }

    /// Removes its first entry, if it has one.
    void remove(Listener* listener) {
        if (const auto entry = std::ranges::find(_listeners, listener); entry != _listeners.end())
            _listeners.erase(entry);
    }

    template <class Message>
    void notify(Message tell) const {
        for (Listener* listener : std::vector(_listeners)) {
            if (std::ranges::count(_listeners, listener) > 0) tell(*listener);
        }
    }

private:
    std::vector<Listener*> _listeners;
};

}  // namespace engine
