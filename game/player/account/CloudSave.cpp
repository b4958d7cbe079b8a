#include "game/player/account/CloudSave.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Velko/Classes/util/TextUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace cloud_save {
namespace {

using Version = std::array<int, 3>;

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

// A map with integer keys is written as an array of [key, value] pairs.

bool readPairs(const Json& json, int& level) {
    const auto number = tryGet<int>(json);
    if (number) level = *number;
    return number.has_value();
}

template <class Value>
bool readPairs(const Json& json, std::map<int, Value>& map) {
    return json.is_array() && std::ranges::all_of(json, [&](const Json& pair) {
               const auto key = tryGet<int>(element(pair, 0));
               return key && readPairs(element(pair, 1), map[*key]);
           });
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
        _result.upload |= _user.updateChallengeData(opt<std::vector<int>>(_snapshot, "challenge"));
        return _result;
    }

private:
    /// The side that is further on also decides the coins, so that spending them is not undone. On the same level the
    /// larger balance wins.
    void mergeLevel(const char* key, int local, const std::function<void(int)>& advanceTo) {
        const int server = opt<int>(_snapshot, key);
        const int serverCoins = opt(_snapshot, "coins", _user.getCoins());
        if (!isLevelIndex(key, server)) return;
        if (server < local) {
            _result.upload = true;
        } else if (server > local) {
            advanceTo(server);
            takeBalance(serverCoins);
            _result.restart = true;
        } else if (serverCoins > _user.getCoins()) {
            takeBalance(serverCoins);
            _result.upload = true;
        }
    }

    void mergeBossIndex() {
        const int server = opt<int>(_snapshot, "bossIdx");
        if (!isLevelIndex("bossIdx", server)) return;
        if (server < _user.getBossIndex()) {
            _result.upload = true;
        } else if (server > _user.getBossIndex()) {
            _user.setBossIndex(server);
            _result.restart |= PuzzleStore::shared()->isNextGameBossLevel();
        }
    }

    /// A server's value that no player can have reached is refused, and neither taken nor answered by an upload.
    static bool isLevelIndex(const char* key, int index) {
        if (UserData::isLevelIndex(index)) return true;
        log::warn("Cloud save: \"%s\" of %d is outside the levels 0 to %d, and is refused", key, index,
                  UserData::kLastLevelIndex);
        return false;
    }

    void takeBalance(int coins) {
        if (coins >= 0) return _user.updateCoins(coins);
        log::warn("Cloud save: a balance of %d coins is refused, and this device's is kept", coins);
    }

    void mergeTravel() {
        const int finished = opt<int>(_snapshot, "eventIdx");
        if (finished > _travel.getFinishEventIndex()) _travel.updateFinishEventIndex(finished);
        raiseSetting(Settings::kEventTravelDay, opt<int>(_snapshot, "eventDay"));
        _travel.syncAchievement();
    }

    void mergeSkins() {
        for (const SkinKeys& keys : kSkinKeys) {
            SkinType& type = *SkinManager::getSkinType(keys.kind);
            const int worn = opt<int>(_snapshot, keys.worn);
            if (worn > 0 && worn != type.getActiveSkin()->getId() && type.canActiveSkin(worn)) {
                type.setActiveSkin(worn);
                trackActiveSkin(keys.kind, worn);
                _result = {.restart = true, .upload = true};
            }
            _result.upload |= type.setUnlockedSkinIds(opt<std::vector<int>>(_snapshot, keys.owned));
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
        if (BuildingRecords local = _user.getBuildingRecords(); mergeBuildingRecord(local, server)) {
            _user.setBuildingRecords(local);
            _result.upload = true;
        }
        return true;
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
