#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/io/JsonFwd.h"

namespace orrin {

/// One bundle of a timed event: a zip on the server that holds its "config.json", its art and its string tables.
class EventAsset : public engine::Ref {
public:
    /// The numbers are stored.
    enum class State { kNew, kDownloading, kFailed, kReady, kRemoved };

    /// A file in the bundle's folder; the folder itself, without a slash, for an empty name.
    virtual std::string getPath(const std::string& name) const;

    /// The server's id, which names the zip and the folder.
    int id = 0;
    std::string name;
    /// The URL of the zip.
    std::string resource;
    State st = State::kNew;
};

/// A key that is missing or of another type leaves its field as it was.
void from_json(const engine::Json& json, EventAsset& asset);
void to_json(engine::Json& json, const EventAsset& asset);

/// Holds the zips, the unpacked bundles and their list. No trailing slash.
std::string getEventCacheDir();

}  // namespace orrin
