#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace orrin {

/// 16 letters and digits.
std::string genUuid();

/// Seconds from `since` until now, by the wall clock.
float elapsed(std::time_t since);

/// Events collect in a cache, which becomes the pending batch when a report is due. That batch is sent, under the same
/// id, until the server has taken it. Both are mirrored in files, and touched only by tasks of the io queue.
///
/// It has to outlive its queued work and its request; the app's own is never destroyed.
class VOStatsImpl {
public:
    static VOStatsImpl* shared();

    /// Picks up what the last run left, and sends it when it can.
    VOStatsImpl();

    /// `event` is {"eventType", "params"}.
    void addEvent(engine::Json event);
    void setRealTimeEvents(std::vector<std::string> names);

    void onAppEnterBackground();
    void onAppEnterForeground();

private:
    static void performInOffThread(std::function<void()> task);

    void loadCached();
    void append(engine::Json event);
    void saveToCache() const;
    /// Forgets the pending batch.
    void clearCache();
    bool shouldReportNow() const;
    void reportToServerIfNeed();
    void onAnswer(bool ok);

    const std::string _cachePath;
    const std::string _batchPath;
    const std::string _clientVersion;

    // The io queue's own.
    engine::Json _cache;
    engine::Json _batch;
    bool _posting = false;
    std::time_t _lastReportTime = 0;
    std::vector<std::string> _realTimeEvents;

    std::atomic<bool> _inBackground = false;
    double _foregroundStart;  ///< On the steady clock.
};

}  // namespace orrin
