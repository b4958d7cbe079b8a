/*
 * Sends each event to Firebase, Thinking and `VOStats`, and to the attribution service when the
 * event has a token there. The shared common parameters are merged in first, under a mutex that is
 * released before the sinks are called. User properties go to Firebase and Thinking only, launch
 * and background changes to `VOStats` only.
 */
#include "Velko/Classes/analytics/Stats.h"

#include <mutex>

#include "Velko/Classes/analytics/EventKeys.h"
#include "Velko/Classes/analytics/VOStats.h"
#include "engine/core/Immortal.h"
#include "engine/io/Json.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

struct CommonParameters {
    std::mutex mutex;
    Json values = Json::object();
};

CommonParameters& common() {
    static Immortal<CommonParameters> instance;
    return *instance;
}

// For a key in both, the common value wins over the event's own. Null `params` become an object if
// there are common values and otherwise stay null, which `onEvent(name)` relies on.
Json withCommonParameters(Json params) {
    const std::lock_guard lock(common().mutex);
    if (!common().values.empty() && (params.is_object() || params.is_null())) params.update(common().values);
    return params;
}

/// The attribution service gets no parameters but those of a purchase.
Json revenueParameters(const std::string& name, const Json& params) {
    // Currency and value are needed together; "product" is optional. A "buy_success" with currency
    // "USD", value 5 and level 3 sends the first two and drops the level.
    if (!isRevenueEvent(name.c_str()) || !params.contains("currency") || !params.contains("value")) return {};
    Json revenue;
    for (const char* key : {"currency", "value", "product"}) {
        if (params.contains(key)) revenue[key] = params[key];
    }
    return revenue;
}

void reportToAttribution(const std::string& name, const Json& params) {
    if (const char* token = getAdjustKey(name.c_str())) velko::onAdjustEvent(token, revenueParameters(name, params));
}

}  // namespace

void Stats::onEvent(const std::string& name) {
    // Null means that there are no common parameters, and the sinks are called without any.
    // Otherwise the overload takes over and merges again by the same rule.
    if (const Json params = withCommonParameters({}); !params.is_null()) return onEvent(name, params);
    velko::onFirebaseEvent(name);
    velko::onThinkingEvent(name);
    orrin::VOStats::onEvent(name);
    reportToAttribution(name, {});
}

void Stats::onEvent(const std::string& name, const Json& params) {
    const Json merged = withCommonParameters(params);
    velko::onFirebaseEvent(name, merged);
    velko::onThinkingEvent(name, merged);
    orrin::VOStats::onEvent(name, merged);
    reportToAttribution(name, merged);
}

void Stats::setUserProperty(const std::string& name, int value) {
    // Firebase gets the value as the name's formatter writes it, Thinking the exact number.
    velko::setFirebaseUserProperty(name, UserPropertyFormatter::getFormatter(name).format(value));
    velko::setThinkingUserProperty(name, value);
}

void Stats::setUserProperty(const std::string& name, const std::string& value) {
    velko::setFirebaseUserProperty(name, value);
    velko::setThinkingUserProperty(name, value);
}

void Stats::setUserPropertyPrecision(const std::string& name, const std::vector<UserPropertyPrecision>& buckets) {
    UserPropertyFormatter::setFormatter(name, buckets);
}

void Stats::addCommonParameters(const Json& params) {
    const std::lock_guard lock(common().mutex);
    if (params.is_object()) common().values.update(params);
}

void Stats::clearCommonParameter(const std::string& name) {
    const std::lock_guard lock(common().mutex);
    common().values.erase(name);
}

void Stats::clearCommonParameters(const std::vector<std::string>& names) {
    // The lock is taken per name, so an event on another thread may still carry the later ones.
    for (const std::string& name : names) clearCommonParameter(name);
}

void Stats::onAppLaunch() {
    orrin::VOStats::onAppLaunch();
}

void Stats::onAppEnterBackground() {
    orrin::VOStats::onAppEnterBackground();
}

void Stats::onAppEnterForeground() {
    orrin::VOStats::onAppEnterForeground();
}
