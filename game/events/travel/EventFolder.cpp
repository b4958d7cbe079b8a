/*
 * Works out where one travel event's files lie and tells from the files present what is ready.
 * unpack fills the folder from the zip beside it. hasSkin first asks getSkinKind for the kind,
 * because each kind needs different art files.
 */
#include "game/events/travel/EventFolder.h"

#include <algorithm>
#include <vector>

#include "Velko/Classes/cache/ContentRoom.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Zip.h"

using namespace engine;

namespace {

std::vector<std::string> artFilesOf(kSkinType kind, int eventIndex) {
    const std::string sheet = std::string(skinKindName(kind)) + "_" + std::to_string(eventIndex);
    switch (kind) {
        case kSkinType::kBall:
        case kSkinType::kEmoji: return {sheet + ".png", sheet + ".plist"};
        case kSkinType::kCar: return {"car.png"};
        case kSkinType::kBg: return {"img_bg.png", "img_sky.png"};
        case kSkinType::kPin: return {"pin.png"};
        case kSkinType::kWall: return {"pipe.png", "pipe_2.png", "pipeEnd.png", "pipeEnd_2.png"};
    }
    // An empty list makes all_of true in hasSkin, so such a kind would need only its record and
    // background.
    return {};
}

}  // namespace

std::string EventFolder::getRoot() {
    return files::getWritablePath() + "event";
}

std::string EventFolder::getPath() const {
    return getRoot() + "/" + std::to_string(_eventIndex);
}

bool EventFolder::unpack() const {
    // The space is claimed before anything is written and held until the function returns. An
    // unknown size counts as 0. The claim also caps how much may be extracted.
    const auto room = orrin::content_room::claim(zip::unpackedSize(getZipPath()).value_or(0),
                                                 "travel event " + std::to_string(_eventIndex));
    // Whole, for two files are enough for the folder to count as ready.
    return room && zip::extractWhole(getZipPath(), getPath(), {.totalBytes = room->bytes()});
}

bool EventFolder::hasPostcard() const {
    return files::exists(getConfigPath()) && files::exists(getPicturePath());
}

kSkinType EventFolder::getSkinKind() const {
    const Json record = tryParseJson(files::readText(getSkinPath() + "/config.json")).value_or(Json());
    const int id = opt<int>(record, "id");

    kSkinType found = kSkinType::kBg;
    for (const kSkinType kind : kAllSkinKinds) {
        const int firstId = eventSkinId(kind, 0);
        // Finds the highest first id that is not above the skin's. If the background began at 100
        // and two other kinds at 200 and 300, id 250 would give the kind at 200, whatever the
        // order of the list.
        if (firstId <= id && firstId > eventSkinId(found, 0)) found = kind;
    }
    return found;
}

bool EventFolder::hasSkin() const {
    const auto has = [folder = getSkinPath() + "/"](const std::string& name) { return files::exists(folder + name); };
    return has("config.json") && (has("theme_bg.png") || has("theme_bg.webp")) &&
           std::ranges::all_of(artFilesOf(getSkinKind(), _eventIndex), has);
}
