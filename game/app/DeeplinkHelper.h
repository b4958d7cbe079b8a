#pragma once

#include <string>

#include "Velko/Classes/services/IntentDispatcher.h"

/// Where the links that open the app come in.
class DeeplinkHelper {
public:
    DeeplinkHelper() = delete;

    static bool open(const std::string& url) { return IntentDispatcher::dispatchIntent(url); }
};
