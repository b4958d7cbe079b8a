#include "tests/stress/monkey/HostileLevels.h"

#include <minizip/zip.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <limits>

#include "Velko/Classes/util/Digest.h"
#include "engine/io/Json.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/model/Puzzle.h"
#include "tests/stress/Mangler.h"

using namespace engine;

namespace stress {
namespace {

constexpr int kBuild = 999;
constexpr int kLevelsInTheChunk = 50;
constexpr int kFirstId = 1;
constexpr const char* kChunkPath = "/hostile/chunk";

/// Some chunks list a level many times over: an index that small zips unpack to, and that asks for the same level
/// again and again.
constexpr int kRepeats = 200'000;

/// One ball group, and one bound broken: by far, or by a little where a little is enough to stall the game. Null for a
/// level that keeps every bound, in a chunk whose index breaks its own.
Json hostileLevel(Dice& dice) {
    const Json ball = {{"p", {100, 100}}, {"n", 1}, {"color", true}, {"min", 9}, {"max", 12}};
    const Json pin = {{"h", {100, 200}}, {"t", {300, 200}}};
    const Json point = {100, 500};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    Json level = {{"b", {ball}}};
    switch (dice.below(11)) {
        case 0: level["b"][0]["n"] = INT_MAX; break;
        case 1: level["p"] = std::vector<Json>(100'000, pin); break;
        case 2: level["bomb"] = std::vector<Json>(level_bounds::kMaxBombs * 10, point); break;
        case 3: level["c"] = {{{"pts", std::vector<Json>(level_bounds::kMaxWallPoints * 10, point)}}}; break;
        case 4: level["stab"] = {{100, 1e9}}; break;
        // Balls that may be drawn big, one group past the bound once they split.
        case 5:
            level["b"][0].update({{"n", level_bounds::kMaxBalls / kBallsPerBigBall + 1}, {"min", 39.9}, {"max", 40.1}});
            break;
        case 6: level["p"] = {{{"h", {nan, 200}}, {"t", {300, 200}}}}; break;
        case 7: level["p"] = {{{"h", {100, 200}}, {"t", {infinity, 200}}}}; break;
        case 8: level["bomb"] = {{100, -infinity}}; break;
        case 9: level["sz"] = {nan, 1334}; break;
        default: return nullptr;
    }
    return level;
}

/// Deflated, as a real chunk is, so that a level of many records makes a small file.
void writeChunk(const std::string& path, Json level) {
    const zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    const auto add = [zip](const std::string& name, const Bytes& content) {
        const zip_fileinfo info = {};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    };
    std::vector<int> ids;
    for (int id = kFirstId; id < kFirstId + kLevelsInTheChunk; ++id) ids.push_back(id);
    const bool repeats = level.is_null();
    if (repeats) level = {{"b", {{{"p", {100, 100}}, {"n", 1}, {"min", 9}, {"max", 12}}}}};
    add("index", toMsgPack({{"p", repeats ? std::vector<int>(kRepeats, kFirstId) : ids}}));
    const Bytes map = toMsgPack(level);
    for (const int id : ids) add("p" + std::to_string(id), map);
    zipClose(zip, nullptr);
}

}  // namespace

HostileLevels::HostileLevels(const std::string& folder, const std::string& origin, uint32_t seed) {
    Dice dice(seed);
    const std::string path = folder + "/hostile-chunk";
    writeChunk(path, hostileLevel(dice));
    std::ifstream file(path, std::ios::binary);
    _chunk.assign(std::istreambuf_iterator<char>(file), {});
    std::filesystem::remove(path);
    const Json chunk = {
        {"size", _chunk.size()}, {"md5", orrin::computeMD5(_chunk)}, {"url", origin + (kChunkPath + 1)}};
    _offer = dumpJson(
        {{"payload",
          {{"buildNum", kBuild}, {"cutSize", kLevelsInTheChunk}, {"versionTag", "hostile"}, {"resources", {chunk}}}}});
}

std::optional<server::Response> HostileLevels::answer(const server::Request& request) const {
    if (request.target.find("/online_release/") != std::string::npos) return server::Response{.body = _offer};
    if (request.target == kChunkPath) return server::Response::bytes(_chunk);
    return std::nullopt;
}

}  // namespace stress
