/*
 * Passes links to the handlers, holding back what arrives before the game is ready. The static
 * IntentDispatcher forwards to one shared IntentDispatcherImpl, which stores a link and reports it
 * as taken until processCachedUrl is called; from then on links go straight to the handlers.
 */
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
        _cachedUrl = url;
        return true;
    }
    bool handled = false;
    // The |= does not short-circuit, so each handler sees the link even after another has acted on
    // it.
    for (const auto& handler : _handlers) handled |= handler->handleIntent(url);
    return handled;
}

void IntentDispatcherImpl::processCachedUrl() {
    // Has to come first, or dispatchIntent would just store the link again. The exchange empties
    // the cache, so a second call does not replay it.
    _ready = true;
    if (!_cachedUrl.empty()) dispatchIntent(std::exchange(_cachedUrl, {}));
}
