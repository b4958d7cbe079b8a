#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"

/// One chunk of a package: a zip with the entry "index", which lists its puzzle ids, and an entry "p<id>" for each.
struct Resource {
    int size = 0;     ///< Bytes.
    std::string md5;  ///< Base64. Empty in the place of a chunk that has not arrived yet.
    std::string url;  ///< Empty once the chunk is in place.
};

/// What "data.meta" says about one home of a package.
struct PkgInfo {
    int buildNum = 0;
    int cutSize = 0;  ///< Levels in each chunk but the last.
    std::string versionTag;
    std::vector<Resource> resources;  ///< The chunks of the newest build that the server has offered.
    std::vector<Resource> download;   ///< The chunks that this home holds.
};

void from_json(const engine::Json& map, Resource& resource);
void from_json(const engine::Json& map, PkgInfo& info);
void to_json(engine::Json& map, const Resource& resource);
void to_json(engine::Json& map, const PkgInfo& info);
