#include "game/player/account/CloudSave.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Velko/Classes/util/TextUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/WholeNumbers.h"
#include "game/city/BuildingManager.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace cloud_save {
namespace {

using Version = std::array<int, 3>;

/// The numbers of a save are whole and within these, or are refused with a line; see WholeNumbers.h.
constexpr const char* kSource = "Cloud save";
constexpr WholeRule kLevelIndex{.source = kSource, .least = 0, .most = UserData::kLastLevelIndex};
constexpr WholeRule kEventIndex{.source = kSource, .least = 0, .most = TravelEventManager::kLastEventIndex};
constexpr WholeRule kBalance{.source = kSource, .least = 0, .most = UserData::kMostCoins};
/// A hundred years of days, which a day more each launch never takes near the largest int.
constexpr WholeRule kTravelDay{.source = kSource, .least = 0, .most = 36'525};
constexpr WholeRule kId{.source = kSource, .least = 0};
/// Skin ids and packed challenges in a list: whether the game has them is asked afterwards.
constexpr WholeRule kListed{.source = kSource};
/// Locked, for sale, or built: every level that play gives a building, the top of each checked apart.
constexpr WholeRule kBuildingLevel{.source = kSource, .least = UserData::kBuildingLocked};
/// Far more entries than a list of this game's skins or challenges has, or than the cities have buildings.
constexpr std::size_t kMostEntries = 10'000;

/// Before this version a snapshot had one "level" in place of the classic and the bonus index.
constexpr Version kFirstVersionWithTwoIndices{1, 2, 6};

/// Parts that are missing or are no numbers count as 0.
Version parseVersion(std::string_view text) {
    Version version{};
    const std::vector<std::string> parts = orrin::split(text, '.');
    for (size_t i = 0; i < std::min(parts.size(), version.size()); ++i) {
        std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), version[i]);
    }
    return version;
}

struct SkinKeys {
    kSkinType kind;
    const char* worn;
    const char* owned;
};

constexpr SkinKeys kSkinKeys[] = {
    {kSkinType::kBall, "activeBall", "unlockBall"},  {kSkinType::kCar, "activeCar", "unlockCar"},
    {kSkinType::kEmoji, "activeEmoj", "unlockEmoj"}, {kSkinType::kBg, "activeBg", "unlockBg"},
    {kSkinType::kPin, "activePin", "unlockPin"},     {kSkinType::kWall, "activeWall", "unlockWall"},
};

// A map with integer keys is written as an array of [key, value] pairs. A number that is not whole, or a list that is
// longer than any that the game writes, fails the whole map.

bool readPairs(const Json& json, int& level) {
    const auto number = readWholeNumber(json, "building", kBuildingLevel);
    if (number) level = static_cast<int>(*number);
    return number.has_value();
}

template <class Value>
bool readPairs(const Json& json, std::map<int, Value>& map) {
    return json.is_array() && json.size() <= kMostEntries && std::ranges::all_of(json, [&](const Json& pair) {
               const auto key = readWholeNumber(element(pair, 0), "building", kId);
               return key && readPairs(element(pair, 1), map[static_cast<int>(*key)]);
           });
}

/// The value at `key`, or null.
template <class Map>
const typename Map::mapped_type* find(const Map* map, int key) {
    if (!map) return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : &found->second;
}

/// Leaves out the buildings that no city of the game has, and levels above a building's top.
BuildingRecords keepKnownBuildings(const BuildingRecords& records) {
    const BuildingRecords tops = BuildingManager::shared()->getTopLevels();
    BuildingRecords known;
    int dropped = 0;
    for (const auto& [city, blocks] : records) {
        for (const auto& [block, buildings] : blocks) {
            for (const auto& [building, level] : buildings) {
                const int* top = find(find(find(&tops, city), block), building);
                if (top && level <= *top) {
                    known[city][block][building] = level;
                } else {
                    ++dropped;
                }
            }
        }
    }
    if (dropped > 0) log::warn("%s: %d buildings that the cities do not have are dropped", kSource, dropped);
    return known;
}

bool keepHigher(int& local, int server) {
    const bool differ = local != server;
    local = std::max(local, server);
    return differ;
}

template <class Value>
bool keepHigher(std::map<int, Value>& local, const std::map<int, Value>& server) {
    bool changed = false;
    for (const auto& [id, theirs] : server) {
        const auto [ours, isNew] = local.try_emplace(id, theirs);
        changed |= isNew || keepHigher(ours->second, theirs);
    }
    return changed;
}

void raiseSetting(const char* key, int value) {
    if (value > Settings::getInt(key, 0)) Settings::set(key, value);
}

class Merge {
public:
    explicit Merge(const Json& snapshot) : _snapshot(snapshot) {}

    MergeResult run() {
        if (!_snapshot.contains("classicIdx") && !_snapshot.contains("level")) {
            // The account is new: this device's progress becomes its first save.
            _travel.syncAchievement();
            return {.upload = true};
        }
        if (parseVersion(opt(_snapshot, "client_version", "")) < kFirstVersionWithTwoIndices) {
            mergeLevel("level", _user.getGlobalIndex(), PuzzleStore::setGlobalIndexOldVersion);
        } else {
            mergeLevel("classicIdx", _user.getClassicIndex(), [this](int index) {
                PuzzleStore::regenStageIndex(_user.getStageIndex());
                _user.updateClassicIndex(index);
            });
            mergeBossIndex();
        }
        mergeTravel();
        mergeSkins();
        // Do not answer a save that cannot be read by writing over it.
        if (!mergeBuildings()) return {.restart = _result.restart};
        mergeChallenges();
        return _result;
    }

private:
    /// The side that is further on also decides the coins, so that spending them is not undone. On the same level the
    /// larger balance wins. An index that is refused is neither taken nor answered by an upload, and takes its coins
    /// with it; coins that are refused leave this device's balance.
    void mergeLevel(const char* key, int local, const std::function<void(int)>& advanceTo) {
        const std::optional<int> server = readWhole(_snapshot, key, 0, kLevelIndex);
        if (!server) return;
        const std::optional<int> serverCoins = readWhole(_snapshot, "coins", _user.getCoins(), kBalance);
        if (*server < local) {
            _result.upload = true;
        } else if (*server > local) {
            advanceTo(*server);
            if (serverCoins) _user.updateCoins(*serverCoins);
            _result.restart = true;
        } else if (serverCoins && *serverCoins > _user.getCoins()) {
            _user.updateCoins(*serverCoins);
            _result.upload = true;
        }
    }

    void mergeBossIndex() {
        const std::optional<int> server = readWhole(_snapshot, "bossIdx", 0, kLevelIndex);
        if (!server) return;
        if (*server < _user.getBossIndex()) {
            _result.upload = true;
        } else if (*server > _user.getBossIndex()) {
            _user.setBossIndex(*server);
            _result.restart |= PuzzleStore::shared()->isNextGameBossLevel();
        }
    }

    void mergeTravel() {
        const std::optional<int> finished = readWhole(_snapshot, "eventIdx", 0, kEventIndex);
        if (finished && *finished > _travel.getFinishEventIndex()) _travel.updateFinishEventIndex(*finished);
        if (const auto day = readWhole(_snapshot, "eventDay", 0, kTravelDay)) {
            raiseSetting(Settings::kEventTravelDay, *day);
        }
        _travel.syncAchievement();
    }

    void mergeSkins() {
        for (const SkinKeys& keys : kSkinKeys) {
            SkinType& type = *SkinManager::getSkinType(keys.kind);
            const std::optional<int> worn = readWhole(_snapshot, keys.worn, 0, kId);
            if (worn && *worn > 0 && *worn != type.getActiveSkin()->getId() && type.canActiveSkin(*worn)) {
                type.setActiveSkin(*worn);
                trackActiveSkin(keys.kind, *worn);
                _result = {.restart = true, .upload = true};
            }
            if (auto owned = readWholeList(_snapshot, keys.owned, kListed, kMostEntries)) {
                const auto unknown = std::erase_if(*owned, [&](int id) { return !type.getSkinById(id); });
                if (unknown > 0)
                    log::warn("%s: %zu ids of \"%s\" name no skin, and are dropped", kSource, unknown, keys.owned);
                _result.upload |= type.setUnlockedSkinIds(*owned);
            }
        }
    }

    /// False when the server's records cannot be read.
    bool mergeBuildings() {
        const Json& building = member(_snapshot, "building");
        if (!building.contains("data")) return true;

        BuildingRecords server;
        if (!readPairs(tryParseJson(opt(building, "data", "")).value_or(Json()), server)) {
            log::error("The cloud save's buildings cannot be read");
            return false;
        }
        if (BuildingRecords local = _user.getBuildingRecords();
            mergeBuildingRecord(local, keepKnownBuildings(server))) {
            _user.setBuildingRecords(local);
            _result.upload = true;
        }
        return true;
    }

    void mergeChallenges() {
        auto packed = readWholeList(_snapshot, "challenge", kListed, kMostEntries);
        if (!packed) return;
        const int levels = PuzzleStore::shared()->getChallengePuzzleCount();
        const auto unknown = std::erase_if(*packed, [levels](int entry) {
            return entry < 0 || entry / UserData::kChallengeStates >= levels ||
                   entry % UserData::kChallengeStates > UserData::kChallengeWon;
        });
        if (unknown > 0) log::warn("%s: %zu challenges that the game does not have are dropped", kSource, unknown);
        _result.upload |= _user.updateChallengeData(*packed);
    }

    const Json& _snapshot;
    UserData& _user = *UserData::shared();
    TravelEventManager& _travel = *TravelEventManager::shared();
    MergeResult _result;
};

}  // namespace

Json makeSnapshot() {
    UserData& user = *UserData::shared();
    Json snapshot{
        {"level", user.getGlobalIndex()},
        {"classicIdx", user.getClassicIndex()},
        {"bossIdx", user.getBossIndex()},
        {"coins", user.getCoins()},
        {"eventIdx", TravelEventManager::getFinishEventIndex()},
        {"eventDay", Settings::getInt(Settings::kEventTravelDay, 0)},
        {"building", {{"data", dumpJson(user.getBuildingRecords())}}},
        {"challenge", user.getChallengeDataByJson()},
    };
    for (const SkinKeys& keys : kSkinKeys) {
        SkinType& type = *SkinManager::getSkinType(keys.kind);
        snapshot[keys.worn] = type.getActiveSkin()->getId();
        snapshot[keys.owned] = type.getUnlockedSkinIds();
    }
    return snapshot;
}

MergeResult merge(const Json& snapshot) {
    // A level taken from the server takes its balance with it; a kill between the two would leave this device's
    // balance beside the server's level, and undo what was spent there.
    MergeResult result;
    UserData::shared()->transaction([&] { result = Merge(snapshot).run(); });
    return result;
}

bool mergeBuildingRecord(BuildingRecords& local, const BuildingRecords& server) {
    if (!server.empty()) raiseSetting(Settings::kCityUnlocked, server.rbegin()->first);
    return keepHigher(local, server);
}

}  // namespace cloud_save
