#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"

namespace orrin {

/// The sink that sends a selection of events to the game's own server, in batches that survive a restart.
/// Events may come from any thread.
class VOStats {
public:
    VOStats() = delete;

    static void onEvent(const std::string& name);
    static void onEvent(const std::string& name, const engine::Json& params);
    /// For parameters that arrive as JSON text. A malformed text drops the event.
    static void onEvent(const std::string& name, const std::string& paramsText);

    /// Events of these names are sent at once, with whatever is waiting.
    static void setRealTimeEvents(std::vector<std::string> names);

    static void onAppLaunch();
    static void onAppEnterBackground();
    static void onAppEnterForeground();
};

}  // namespace orrin
