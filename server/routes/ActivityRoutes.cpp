/*
 * Answers with the baked list of timed events, where the override's "disabled" ids only change the
 * "enable" flag of a bundle, so a disabled bundle is still listed.
 */
#include <algorithm>

#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {

// The baked "activities.json" lists the bundles of timed events: {"bundles": [{"id": 1, "name": "", "file": ""}]}.
void addActivityRoutes(Router& router, Backend& backend) {
    router.get("activity", Access::kAnyone, [&](const Request&) {
        const Json baked = backend.readContent("activities.json");
        const auto disabled = opt<std::vector<int>>(backend.readOverride("activities.json"), "disabled");

        Json activities = Json::array();
        for (const Json& bundle : optArray(baked, "bundles")) {
            const int id = opt<int>(bundle, "id");
            // With "disabled" as [3], bundle 3 gets "enable" 0 and bundle 1 gets 1. An id that is
            // listed twice has the same effect as once.
            activities.push_back({{"id", id},
                                  {"name", opt(bundle, "name", "")},
                                  {"resource", backend.contentUrl(opt(bundle, "file", ""))},
                                  {"enable", std::ranges::count(disabled, id) > 0 ? 0 : 1}});
        }
        return Response::json({{"activities", activities}});
    });
}

}  // namespace server
