#pragma once

#include <memory>
#include <string>
#include <vector>

class IntentHandler {
public:
    virtual ~IntentHandler() = default;
    /// True when the handler acted on the link.
    virtual bool handleIntent(const std::string& url) = 0;
};

/// Holds a link that opened the app until the game is ready for it. Main thread only.
class IntentDispatcher {
public:
    IntentDispatcher() = delete;

    /// True when the link was kept for later or a handler acted on it. Only the latest link is kept.
    static bool dispatchIntent(const std::string& url);
    /// The game is ready: handles the kept link now, and later ones as they come.
    static void processCachedUrl();
};

class IntentDispatcherImpl {
public:
    static IntentDispatcherImpl* shared();

    IntentDispatcherImpl();

    bool dispatchIntent(const std::string& url);
    void processCachedUrl();

private:
    std::string _cachedUrl;
    bool _ready = false;
    std::vector<std::unique_ptr<IntentHandler>> _handlers;
};
