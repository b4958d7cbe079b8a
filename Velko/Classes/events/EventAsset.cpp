/*
 * Builds a bundle's paths and converts its record to and from JSON; the same reader serves the
 * stored list and the server's entries.
 */
#include "Velko/Classes/events/EventAsset.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

using namespace engine;

namespace orrin {

// With id 12, "config.json" gives "event_cache/12/config.json" under the writable path, and an
// empty name gives "event_cache/12", to which callers can append an extension.
std::string EventAsset::getPath(const std::string& file) const {
    const std::string folder = getEventCacheDir() + "/" + std::to_string(id);
    return file.empty() ? folder : folder + "/" + file;
}

void from_json(const Json& json, EventAsset& asset) {
    readField(json, "id", asset.id);
    readField(json, "name", asset.name);
    readField(json, "resource", asset.resource);
    readField(json, "st", asset.st);
}

void to_json(Json& json, const EventAsset& asset) {
    json = {{"id", asset.id}, {"name", asset.name}, {"resource", asset.resource}, {"st", asset.st}};
}

std::string getEventCacheDir() {
    return files::getWritablePath() + "event_cache";
}

}  // namespace orrin
