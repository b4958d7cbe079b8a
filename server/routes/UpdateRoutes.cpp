/*
 * Answers `checkUpdate` with the message in the language asked for, or the English one where that
 * is not an object, reading update.json again for each request.
 */
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {

void addUpdateRoutes(Router& router, Backend& backend) {
    router.get("checkUpdate", Access::kAnyone, [&](const Request& request) {
        const Json messages = backend.readOverride("update.json");
        const Json& translated = member(messages, request.queryValue("language"));
        return Response::json({{"result", translated.is_object() ? translated : member(messages, "en")}});
    });
}

}  // namespace server
