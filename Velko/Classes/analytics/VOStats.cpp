/*
 * Filters events by name and hands the wanted ones, packed as JSON objects, to the shared
 * VOStatsImpl, which queues and sends them. The text overload parses first and then takes the same
 * path.
 */
#include "Velko/Classes/analytics/VOStats.h"

#include "Velko/Classes/analytics/EventKeys.h"
#include "Velko/Classes/analytics/VOStatsImpl.h"
#include "engine/core/Log.h"

using namespace engine;

namespace orrin {
namespace {

bool isWanted(const std::string& name) {
    // Names with this prefix pass without a lookup; any other name needs an entry that
    // getVorrinKey can find.
    return name.starts_with("Notification") || getVorrinKey(name.c_str());
}

}  // namespace

void VOStats::onEvent(const std::string& name) {
    if (isWanted(name)) VOStatsImpl::shared()->addEvent({{"eventType", name}});
}

void VOStats::onEvent(const std::string& name, const Json& params) {
    if (isWanted(name)) VOStatsImpl::shared()->addEvent({{"eventType", name}, {"params", params}});
}

void VOStats::onEvent(const std::string& name, const std::string& paramsText) {
    if (const auto params = tryParseJson(paramsText)) return onEvent(name, *params);
    log::error("Dropped the event %s: its parameters are not JSON", name.c_str());
}

void VOStats::setRealTimeEvents(std::vector<std::string> names) {
    VOStatsImpl::shared()->setRealTimeEvents(std::move(names));
}

void VOStats::onAppLaunch() {
    // The first use constructs the instance, whose constructor queues the loading of saved events
    // and a first report.
    VOStatsImpl::shared();
}

void VOStats::onAppEnterBackground() {
    VOStatsImpl::shared()->onAppEnterBackground();
}

void VOStats::onAppEnterForeground() {
    VOStatsImpl::shared()->onAppEnterForeground();
}

}  // namespace orrin
