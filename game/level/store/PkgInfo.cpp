/*
 * Converts package descriptions from JSON and back, under the same keys in both directions, so
 * that what is written here can be read here again.
 */
#include "game/level/store/PkgInfo.h"

#include "game/level/model/MapValues.h"

using namespace engine;

void from_json(const Json& map, Resource& resource) {
    opt_to(map, "size", resource.size);
    readField(map, "md5", resource.md5);
    readField(map, "url", resource.url);
}

void to_json(Json& map, const Resource& resource) {
    map = {{"size", resource.size}, {"md5", resource.md5}, {"url", resource.url}};
}

void from_json(const Json& map, PkgInfo& info) {
    opt_to(map, "buildNum", info.buildNum);
    opt_to(map, "cutSize", info.cutSize);
    readField(map, "versionTag", info.versionTag);
    // Both lists hold `Resource` entries, which go through the pair of functions above one by one.
    readField(map, "resources", info.resources);
    readField(map, "download", info.download);
}

void to_json(Json& map, const PkgInfo& info) {
    map = {{"buildNum", info.buildNum},
           {"cutSize", info.cutSize},
           {"versionTag", info.versionTag},
           {"resources", info.resources},
           {"download", info.download}};
}
