#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

class IntentHandler {
public:
    virtual ~IntentHandler() = default;
    /// True when the handler acted on the link.
    virtual bool handleIntent(const std::string& url) = 0;
};

/// Holds the links that opened the app until the game is ready for them. Main thread only.
class IntentDispatcher {
public:
    IntentDispatcher() = delete;

    /// The most links that wait for the game; from a link more on, the oldest of them goes, with a line.
    static constexpr std::size_t kMostWaitingLinks = 10;

    /// True when the link was kept for later or a handler acted on it.
    static bool dispatchIntent(const std::string& url);
    /// The game is ready: handles the kept links now, in the order they came, and later ones as they come.
    static void processCachedUrl();
};

class IntentDispatcherImpl {
public:
    static IntentDispatcherImpl* shared();

    IntentDispatcherImpl();

    bool dispatchIntent(const std::string& url);
    void processCachedUrl();

private:
    std::deque<std::string> _cachedUrls;  ///< Oldest first.
    bool _ready = false;
    std::vector<std::unique_ptr<IntentHandler>> _handlers;
};
