#pragma once

#include "Velko/Classes/services/IntentDispatcher.h"

/// Acts on the links of notifications and messages: "zozeduvid://b/CODE" and any path "/b/CODE" redeem a reward code,
/// and any path "/openMarket" opens the update prompt.
class RemoteNotificationHandler final : public IntentHandler {
public:
    bool handleIntent(const std::string& url) override;
};
