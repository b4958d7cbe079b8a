#pragma once

#include <string>
#include <vector>

#include "Velko/Classes/analytics/UserPropertyFormatter.h"
#include "engine/io/JsonFwd.h"

/// The one door for analytics: it passes each event on to every sink that wants it. Nothing fails visibly.
/// Events may be reported from any thread; the rest belongs to the main one.
class Stats {
public:
    Stats() = delete;

    static void onEvent(const std::string& name);
    /// `params` is an object or null: `Stats::onEvent("Game_enter", {{"lv", 3}})`, with "engine/io/Json.h" included.
    static void onEvent(const std::string& name, const engine::Json& params);

    static void setUserProperty(const std::string& name, int value);
    static void setUserProperty(const std::string& name, const std::string& value);
    static void setUserPropertyPrecision(const std::string& name, const std::vector<UserPropertyPrecision>& buckets);

    /// The members of `params` go with every later event, and win over the event's own.
    static void addCommonParameters(const engine::Json& params);
    static void clearCommonParameter(const std::string& name);
    static void clearCommonParameters(const std::vector<std::string>& names);

    static void onAppLaunch();
    static void onAppEnterBackground();
    static void onAppEnterForeground();
};
