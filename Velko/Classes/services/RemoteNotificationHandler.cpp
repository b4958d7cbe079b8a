/*
 * Parses a link and either redeems the code in it or opens the update prompt, answering true only
 * when it did one of these. Links with the app's own scheme are recognised by their host, others
 * by the segments of their path, whatever their host.
 */
#include "Velko/Classes/services/RemoteNotificationHandler.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/net/Url.h"

namespace {

constexpr const char* kAppScheme = "zozeduvid";
constexpr const char* kRedeem = "b";
constexpr const char* kOpenMarket = "openMarket";

bool redeem(std::string_view escapedCode) {
    // The code becomes a segment of a request's path, where these two would name another path.
    const std::string code = engine::percentDecode(escapedCode);
    // Tested after decoding, so "%2E%2E" is refused just as ".." is.
    if (code.empty() || code == "." || code == "..") return false;
    orrin::game().redeemToken(code);
    return true;
}

bool promptForUpdate() {
    if (!orrin::getTargetScene()) return false;
    orrin::game().showPushUpdateDialog();
    return true;
}

}  // namespace

bool RemoteNotificationHandler::handleIntent(const std::string& url) {
    const auto link = engine::Url::parse(url);
    if (!link) return false;
    if (link->scheme == kAppScheme && link->host == kRedeem) return !link->path.empty() && redeem(link->path.substr(1));

    const std::vector<std::string> segments = orrin::split(link->path, '/');
    // "/b/AB12" splits into "", "b" and "AB12", so the first name is at index 1. Segments after
    // the code are ignored.
    if (segments.size() >= 3 && segments[1] == kRedeem) return redeem(segments[2]);
    return segments.size() >= 2 && segments[1] == kOpenMarket && promptForUpdate();
}
