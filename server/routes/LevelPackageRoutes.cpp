#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

using namespace engine;

namespace server {

void addLevelPackageRoutes(Router& router, Backend& backend) {
    for (const std::string name : {"default", "boss", "stage", "challenge"}) {
        router.get("online_release/" + name + "/multipart", Access::kAnyone, [&backend, name](const Request&) {
            Json package = backend.readContent("levels/" + name + ".json");
            if (!member(package, "resources").is_array()) throw HttpError(kNotFound, "no such package");
            // The packer cannot know the server's address, so it names the chunks by their place in the content.
            for (Json& chunk : package["resources"]) chunk["url"] = backend.contentUrl(opt(chunk, "url", ""));
            return Response::json({{"payload", package}});
        });
    }
}

}  // namespace server
