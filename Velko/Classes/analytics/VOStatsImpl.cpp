/*
 * Stamps each event on the caller's thread, then appends it to the cache in a task of the io
 * queue, which saves the cache and checks whether a report is due. A due report turns the cache
 * into the batch, renames the file to match and posts it. The answer returns through the same
 * queue, and only success deletes the batch. Events that arrive meanwhile collect in a new cache
 * with an id of its own.
 */
#include "Velko/Classes/analytics/VOStatsImpl.h"

#include <algorithm>
#include <random>

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

constexpr std::size_t kMaxCachedEvents = 101;
constexpr std::size_t kEventsWorthABatch = 5;
constexpr float kReportIntervalSeconds = 300;
constexpr double kShortestSessionSeconds = 5;

bool isBatch(const Json& value) {
    const Json& events = member(value, "events");
    // The elements must be objects because shouldReportNow reads a member of the last one.
    return member(value, "uuid").is_string() && events.is_array() && std::ranges::all_of(events, &Json::is_object);
}

/// Null when the file is absent. A damaged one is deleted.
Json loadBatch(const std::string& path, const char* complaint) {
    const std::optional<Bytes> stored = files::readState(path);
    if (!stored) return {};
    if (auto value = tryParseMsgPack(*stored); value && isBatch(*value)) return std::move(*value);
    log::error("%s", complaint);
    files::remove(path);
    return {};
}

}  // namespace

std::string genUuid() {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Not the engine's chance: the server drops a batch whose id it has seen, so a seeded run must not repeat one.
    std::random_device device;
    // Both bounds are inclusive, hence the minus one: the index runs from 0 to 61.
    std::uniform_int_distribution<std::size_t> anyLetter(0, kAlphabet.size() - 1);
    std::string id(16, ' ');
    for (char& letter : id) letter = kAlphabet[anyLetter(device)];
    return id;
}

float elapsed(std::time_t since) {
    return static_cast<float>(clock::now() - since);
}

VOStatsImpl* VOStatsImpl::shared() {
    static Immortal<VOStatsImpl> instance;
    return instance.get();
}

VOStatsImpl::VOStatsImpl()
    : _cachePath(files::getWritablePath() + "stats.dat"),
      _batchPath(files::getWritablePath() + "statsRep.dat"),
      _clientVersion(velko::getVersion()),
      _foregroundStart(clock::steadySeconds()) {
    // Posted before an addEvent on this instance can post, so that the saved cache is loaded
    // before new events are appended; loadCached would overwrite them otherwise.
    performInOffThread([this] {
        loadCached();
        reportToServerIfNeed();
    });
}

void VOStatsImpl::addEvent(Json event) {
    event["cliVer"] = _clientVersion;
    // Stamped here and not in append, so that the time is the event's own and not that of its turn
    // in the queue.
    event["createdAt"] = clock::now();
    performInOffThread([this, event = std::move(event)]() mutable { append(std::move(event)); });
}

void VOStatsImpl::setRealTimeEvents(std::vector<std::string> names) {
    performInOffThread([this, names = std::move(names)] { _realTimeEvents = names; });
}

void VOStatsImpl::onAppEnterBackground() {
    // The exchange returns the old value, so a repeated call without a return to the foreground
    // reports no second session.
    if (_inBackground.exchange(true)) return;
    const double seconds = clock::steadySeconds() - _foregroundStart;
    if (seconds >= kShortestSessionSeconds) {
        addEvent({{"eventType", "end_session"}, {"params", {{"duration", static_cast<int>(seconds)}}}});
    }
}

void VOStatsImpl::onAppEnterForeground() {
    _foregroundStart = clock::steadySeconds();
    _inBackground = false;
    performInOffThread([this] { reportToServerIfNeed(); });
}

void VOStatsImpl::performInOffThread(std::function<void()> task) {
    TaskQueue::io().post(std::move(task));
}

void VOStatsImpl::loadCached() {
    _batch = loadBatch(_batchPath, "failed to parse stats reporting");
    _cache = loadBatch(_cachePath, "failed to parse stats cache");
}

void VOStatsImpl::append(Json event) {
    // The waiting events are kept and the new one is dropped: the 101st still fits, the 102nd does
    // not.
    if (optArray(_cache, "events").size() >= kMaxCachedEvents) {
        log::warn("too many events to report, ignore");
    } else {
        // The id is made with the first event and moves into the batch with the cache, so a retry
        // carries the same one, even after a restart.
        if (!_cache.contains("uuid")) _cache["uuid"] = genUuid();
        _cache["events"].push_back(std::move(event));
        saveToCache();
    }
    // Also when the event was dropped: only a report can make room again.
    reportToServerIfNeed();
}

void VOStatsImpl::saveToCache() const {
    files::writeState(_cachePath, toMsgPack(_cache));
}

void VOStatsImpl::clearCache() {
    files::remove(_batchPath);
    _batch = nullptr;
}

bool VOStatsImpl::shouldReportNow() const {
    if (_posting || game().getAccountToken().empty()) return false;
    // A batch left by a failed attempt goes first, whatever the interval, the number of events or
    // the background state.
    if (!_batch.empty()) return true;
    const Json& events = optArray(_cache, "events");
    if (events.empty()) return false;
    // Only the newest event is compared. The test stands before the background one, so a real-time
    // event can go out from the background too.
    if (std::ranges::count(_realTimeEvents, opt(events.back(), "eventType", "")) > 0) return true;
    if (_inBackground) return false;
    // `_lastReportTime` starts at 0, so the first report of a run is overdue at once; after a
    // success it takes more than 300 seconds or five waiting events.
    return elapsed(_lastReportTime) > kReportIntervalSeconds || events.size() >= kEventsWorthABatch;
}

void VOStatsImpl::reportToServerIfNeed() {
    if (!shouldReportNow()) return;
    if (_batch.empty()) {
        _batch = std::exchange(_cache, nullptr);
        // The file moves along with the memory, so that a restart finds these events as a pending
        // batch and not as a cache to append to.
        files::rename(_cachePath, _batchPath);
    }
    _batch["clientTimestamp"] = clock::now();
    _posting = true;
    NetworkUtils::POST("event", _batch,
                       [this](bool ok, const std::string&) { performInOffThread([this, ok] { onAnswer(ok); }); });
}

void VOStatsImpl::onAnswer(bool ok) {
    _posting = false;
    // The batch stays as it is, and the next event or return to the foreground tries it again.
    if (!ok) return;
    clearCache();
    _lastReportTime = clock::now();
}

}  // namespace orrin
