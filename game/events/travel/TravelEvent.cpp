/*
 * Fills an event from the server's record and from its unpacked bundle, and gets its zip onto the
 * device. loadAsset() answers at once for a zip with the right digest; otherwise the callback
 * joins _waiting, and the first to join queues one download for them all. When that ends,
 * checkDownload() judges the file and the result goes to each waiting callback.
 */
#include "game/events/travel/TravelEvent.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "game/events/travel/EventFolder.h"
#include "game/events/travel/TravelEventDownloader.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/coins/CoinAmounts.h"

using namespace engine;

void from_json(const Json& record, TravelEvent& event) {
    readField(record, "id", event.puzzleId);
    readField(member(record, "data"), "md5", event.md5);
    readField(member(record, "data"), "resource", event.resource);
}

void TravelEvent::loadConfigs() {
    const EventFolder folder(index);
    if (!files::exists(folder.getConfigPath())) return;

    const Json config = orrin::parseJsonFile(folder.getConfigPath());
    // A bundle without a coin entry keeps the 100 it started with, but an amount that isReward()
    // turns down gives 0.
    if (const auto coins = tryGet<int>(member(config, "reward"), "coin")) {
        coinReward = coins::isReward(*coins, "reward.coin") ? *coins : 0;
    }
    readField(config, "location", location);
    if (const auto count = tryGet<int>(config, "pieces")) pieces = *count == 9 ? 9 : 4;
    if (files::isDirectory(folder.getSkinPath())) themeId = index;
}

std::string TravelEvent::getZipFilePath() const {
    return TravelEventManager::getZipStoragePath(index);
}

bool TravelEvent::isValidAsset(const std::string& path, const std::string& md5) {
    return !md5.empty() && orrin::computeFileMD5(path) == md5;
}

int TravelEvent::downloadPriority() const {
    // With event 4 finished, event 5 gets 1 and event 7 gets 3, while the files of an old postcard
    // get 0 and go first.
    return std::max(index - TravelEventManager::getFinishEventIndex(), 0);
}

void TravelEvent::loadAsset(Callback callback) {
    if (isValidAsset(getZipFilePath(), md5)) return callback(true);

    _waiting.push_back(std::move(callback));
    if (!std::exchange(_loading, true)) loadAsset();
}

void TravelEvent::loadAsset() {
    // The task holds the event until this has run.
    const auto finish = [this, start = clock::steadySeconds()](bool arrived, const auto& /*files*/, const auto&) {
        const bool ok = checkDownload(arrived, clock::steadySeconds() - start);
        // _loading is reset and _waiting emptied before the calls, so a callback that asks again
        // can start a new download.
        _loading = false;
        for (const Callback& callback : std::exchange(_waiting, {})) callback(ok);
    };
    TravelEventDownloader::shared()->enqueue({.event = this, .priority = downloadPriority(), .callback = finish});
}

bool TravelEvent::checkDownload(bool arrived, double seconds) const {
    if (arrived && isValidAsset(getZipFilePath(), md5)) {
        Stats::onEvent("Download_event_succ", {{"duration", static_cast<int>(seconds * 1000)}});
        return true;
    }
    // TravelEventDownloader::run() takes a file at this path as arrived, so a bad one left here
    // would be handed out again.
    if (arrived) files::remove(getZipFilePath());
    Stats::onEvent("Download_event_fail", {{"reason", arrived ? "md5" : "network"}});
    return false;
}
