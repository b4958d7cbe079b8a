/*
 * Estimates which share of players a score beats, from buckets of scores kept in memory. The
 * constructor restores the buckets and their fetch time from a file, and a successful fetch
 * replaces both and writes them back. Server replies, built-in defaults and the file all pass
 * through `readBuckets`. Ranking uses only what is in memory, so it needs no connection.
 */
#include "Velko/Classes/services/QuantileManager.h"

#include <algorithm>

#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/DayNumber.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;
using orrin::NetworkUtils;

namespace {

/// Nobody is told that they beat everybody.
constexpr float kTopRank = 0.999f;

std::string filePath() {
    return files::getWritablePath() + "quantileData";
}

/// Replaces `buckets` with the member "buckets" of `source`, if that can be read.
bool readBuckets(const Json& source, std::vector<QuantileData>& buckets) {
    const Json& entries = member(source, "buckets");
    // The whole list is checked before `clear`, so a malformed one leaves the old distribution in
    // place. An empty array is accepted and leaves no buckets.
    if (!entries.is_array() || !std::ranges::all_of(entries, &Json::is_object)) return false;
    buckets.clear();
    for (const Json& entry : entries) buckets.push_back({opt<int>(entry, "mean"), opt<int>(entry, "n")});
    return true;
}

/// How many players scored less, taking each bucket's players as spread evenly from the mean before it up to its own.
double countPlayersBelow(const std::vector<QuantileData>& buckets, int score) {
    double below = 0;
    double previousMean = 0;
    for (const auto& [mean, n] : buckets) {
        // The early return relies on ascending means. With buckets {100, 10} and {200, 20}, a
        // score of 150 passes the first (10 players) and takes half of the second: 10 + 20 * 50 /
        // 100 = 20. The inner test leaves out the partial bucket when the score equals the
        // previous mean or is not above zero.
        if (mean > score)
            return score > previousMean ? below + n * (score - previousMean) / (mean - previousMean) : below;
        below += n;
        previousMean = mean;
    }
    return below;
}

}  // namespace

QuantileManager* QuantileManager::shared() {
    static Immortal<QuantileManager> instance;
    return instance.get();
}

void QuantileManager::loadQuantile(const std::function<void(bool)>& done) {
    // A refusal calls `done` at once, before this function returns; otherwise it is called with
    // the reply. Only success sets `_loadTime`, so a failed fetch may be repeated the same day.
    if (freqCtrl()) {
        if (done) done(false);
        return;
    }
    NetworkUtils::GET("user/quantile?type=total", [this, done](bool ok, const std::string& body) {
        const bool loaded = ok && readBuckets(member(orrin::parseJson(body), "result"), _buckets);
        if (loaded) {
            // Set before `saveData`, which writes it to the file together with the buckets.
            _loadTime = clock::now();
            saveData();
        }
        if (done) done(loaded);
    });
}

void QuantileManager::uploadScore(int score) {
    // Tests and raises the flag in one step. The reply lowers it whether or not the upload
    // succeeded; a failed score is not sent again by itself.
    if (std::exchange(_uploading, true)) return;
    NetworkUtils::POST("user/quantile", Json{{"score", score}, {"type", "total"}},
                       [this](bool, const std::string&) { _uploading = false; });
}

void QuantileManager::setDefaultConfig(const Json& config) {
    // Defaults are saved with a load time of 0, so they do not count as today's fetch. Once saved,
    // they are restored at the next start and a different `config` no longer replaces them.
    if (_loadTime != 0 || !_buckets.empty()) return;
    readBuckets(config, _buckets);
    saveData();
}

float QuantileManager::getMyRank(int score) {
    return _buckets.empty() ? -1 : calculateRank(score);
}

float QuantileManager::calculateRank(int score) {
    double players = 0;
    for (const QuantileData& bucket : _buckets) players += bucket.n;
    // Guards the division when there are no buckets or all of them count zero players; the rank is
    // then 0. Only `getMyRank` reports a missing distribution as -1.
    const double share = players > 0 ? countPlayersBelow(_buckets, score) / players : 0;
    _rank = std::clamp(static_cast<float>(share), 0.0f, kTopRank);
    return _rank;
}

bool QuantileManager::freqCtrl() const {
    // Compares day numbers and not elapsed hours, so a fetch late in one day does not hold back
    // one early in the next.
    return orrin::dayNumber(_loadTime) == orrin::dayNumber(clock::now());
}

void QuantileManager::loadData() {
    // Without a file, or with one that cannot be parsed, the members keep their initial values: no
    // buckets and a load time of 0.
    const std::optional<Bytes> bytes = files::readState(filePath());
    if (!bytes) return;
    const auto stored = tryParseMsgPack(*bytes);
    if (!stored) return log::error("Invalid quantile file");
    readBuckets(*stored, _buckets);
    readField(*stored, "time", _loadTime);
}

void QuantileManager::saveData() const {
    Json buckets = Json::array();
    for (const auto& [mean, n] : _buckets) buckets.push_back({{"mean", mean}, {"n", n}});
    files::writeState(filePath(), toMsgPack({{"buckets", buckets}, {"time", _loadTime}}));
}
