#include "Velko/Classes/services/IntentDispatcher.h"

#include <utility>

#include "Velko/Classes/services/RemoteNotificationHandler.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace {

/// The path can hold a reward code, which is as good as coins to whoever reads the log.
std::string withoutPath(const std::string& url) {
    const auto link = engine::Url::parse(url);
    return link && !link->host.empty() ? link->scheme + "://" + link->host + "/..." : "...";
}

}  // namespace

bool IntentDispatcher::dispatchIntent(const std::string& url) {
    return IntentDispatcherImpl::shared()->dispatchIntent(url);
}

void IntentDispatcher::processCachedUrl() {
    IntentDispatcherImpl::shared()->processCachedUrl();
}

IntentDispatcherImpl* IntentDispatcherImpl::shared() {
    static engine::Immortal<IntentDispatcherImpl> instance;
    return instance.get();
}

IntentDispatcherImpl::IntentDispatcherImpl() {
    _handlers.push_back(std::make_unique<RemoteNotificationHandler>());
}

bool IntentDispatcherImpl::dispatchIntent(const std::string& url) {
    engine::log::info("IntentDispatcherImpl dispatchIntent : %s", withoutPath(url).c_str());
    if (!_ready) {
        if (_cachedUrls.size() >= IntentDispatcher::kMostWaitingLinks) {
            engine::log::warn("A link is dropped: %zu wait for the game already, and a later one takes its place",
                              _cachedUrls.size());
            _cachedUrls.pop_front();
        }
        _cachedUrls.push_back(url);
        return true;
    }
    bool handled = false;
    for (const auto& handler : _handlers) handled |= handler->handleIntent(url);
    return handled;
}

void IntentDispatcherImpl::processCachedUrl() {
    _ready = true;
    while (!_cachedUrls.empty()) {
        const std::string url = std::move(_cachedUrls.front());
        _cachedUrls.pop_front();
        if (!url.empty()) dispatchIntent(url);
    }
}
