/*
 * Brings event files and postcards from the server. For the next event, loadData() takes files
 * that are here already, or else goes through loadEvents(), loadAsset(), onEventDownloaded() and
 * endLoading(), with _loading keeping a second run out. Postcards that lack their files pass
 * through _redownloadQueue one at a time and end in onFilesArrived(). syncAchievement() sends the
 * whole postcards and merges the reply. Answers come late, so the next event's path and the merge
 * compare _generation and drop what was asked for before clearData().
 */
#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/Settings.h"
#include "game/player/account/AccountStore.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;
using orrin::NetworkUtils;
using State = TravelEvent::State;

namespace {

/// The account keeps achievements of several kinds, of which this one is the postcards.
constexpr const char* kAchievementKind = "event";

std::string listPath(int start) {
    return format("puzzles/travelEvent?start=%d&length=%d", start, 1);
}

RefPtr<TravelEvent> readEvent(int index, const Json& record) {
    const auto event = makeRef<TravelEvent>(index);
    from_json(record, *event);
    return event;
}

/// The events of a list that begins with event `start`.
std::vector<RefPtr<TravelEvent>> readEventList(int start, const std::string& body) {
    const Json reply = orrin::parseJson(body);
    const Json& records = member(member(reply, "payload"), "puzzles");
    std::vector<RefPtr<TravelEvent>> events;
    if (!records.is_structured()) return events;
    // The place in the list gives the index: in a list from event 7, the first record is event 7
    // and the second is 8.
    for (const Json& record : records) events.push_back(readEvent(start + static_cast<int>(events.size()), record));
    return events;
}

/// Unpacks the zip that has arrived on the io queue, as each of its files waits for the disk, and then deletes it.
/// `done` hears on the main thread whether the event is installed.
void install(const RefPtr<TravelEvent>& event, std::function<void(bool)> done) {
    // Shared by both lambdas and outliving install(): the io task writes the result, and the main
    // thread reads it once the task has ended.
    const auto unpacked = std::make_shared<bool>(false);
    TaskQueue::io().post([index = event->getId(), unpacked] { *unpacked = TravelEventManager::decompressAsset(index); },
                         [event, unpacked, done = std::move(done)] {
                             if (*unpacked) {
                                 files::remove(event->getZipFilePath());
                                 event->loadConfigs();
                             }
                             done(*unpacked);
                         });
}

/// Downloads and unpacks an event, and answers it. Null when that fails, or when the server did not know the event.
void fetch(const RefPtr<TravelEvent>& event, const std::function<void(const TravelEvent*)>& done) {
    // A record without an id leaves puzzleId at 0, so the empty record of a failed request ends
    // here too.
    if (!event || event->puzzleId <= 0) return done(nullptr);
    event->loadAsset([event, done](bool ok) {
        if (!ok) return done(nullptr);
        // The lambda holds the event, so the pointer is good during done(); a callback should not
        // count on it afterwards.
        install(event, [event, done](bool installed) { done(installed ? event.get() : nullptr); });
    });
}

}  // namespace

// The next event

void TravelEventManager::loadData() {
    const int next = getNextEventIndex();
    // A started event stays kStarted across launches, whereas kNone, kUnpackFailed and kFinished
    // turn into kReady once the files are here.
    if (isEventAssetExist(next)) {
        // Also with a current event, whose state is gone when all user defaults have been deleted.
        if (!isEventOnGoing()) setEventState(State::kReady);
        if (!_current) makeCurrent(makeRef<TravelEvent>(next));
        return;
    }
    if (std::exchange(_loading, true)) return;

    loadEvents([this, next, generation = _generation](bool ok) {
        if (generation != _generation) return;
        if (!ok || _serverEvents.empty()) return endLoading(next);
        // The loop runs over a copy, because endLoading() may call loadData() again, and
        // loadEvents() then clears _serverEvents.
        for (const RefPtr<TravelEvent>& event : std::vector(_serverEvents)) {
            // The files may have come through the redownload queue since the request was sent.
            if (isEventAssetExist(event->getId())) {
                endLoading(next);
                continue;
            }
            event->loadAsset([this, event, next, generation](bool arrived) {
                if (generation != _generation) return;
                if (!arrived) return endLoading(next);
                onEventDownloaded(event, [this, next] { endLoading(next); });
            });
        }
    });
}

void TravelEventManager::loadEvents(Callback done) {
    const int start = getNextEventIndex();
    _serverEvents.clear();
    NetworkUtils::GET(listPath(start), [this, start, done, generation = _generation](bool ok, const std::string& body) {
        if (!ok) {
            Stats::onEvent("Download_event_fail", {{"reason", "network"}, {"err", body}});
        } else if (generation == _generation && start == getNextEventIndex() && !_current) {
            // The chain has not moved since the request and no event has become current, so the
            // list still fits.
            _serverEvents = readEventList(start, body);
            // An empty list leaves the state alone, so kFinished goes on saying that the next
            // event is not here yet.
            if (!_serverEvents.empty()) setEventState(State::kNone);
        }
        done(ok);
    });
}

void TravelEventManager::onEventDownloaded(const RefPtr<TravelEvent>& event, const std::function<void()>& then) {
    install(event, [this, event, then, generation = _generation](bool installed) {
        if (generation != _generation) return;
        // By now a redownload may have made the event current, or a cloud save may have moved the
        // chain. The installed files can still serve a postcard that lacked them.
        if (event->getId() == getNextEventIndex() && !_current) {
            setEventState(installed ? State::kReady : State::kUnpackFailed);
            if (installed) {
                // Stored for getActiveAchi(), also on later launches, when loadData() makes the
                // event from its files and without its id.
                Settings::set(Settings::kEventPuzzleId, event->puzzleId);
                makeCurrent(event.get());
            }
        }
        const EventAchievement* postcard = findAchievement(event->getId());
        if (installed && postcard && postcard->assetMissing) onFilesArrived(*event);
        // Runs after a failed unpacking too, since endLoading() is what resets _loading.
        then();
    });
}

void TravelEventManager::endLoading(int requestedIndex) {
    // Reset first, or loadData() would turn back at its guard. With the index unchanged nothing is
    // asked again here, so a failure does not loop.
    _loading = false;
    // A cloud save or a reward code has moved the chain meanwhile.
    if (requestedIndex != getNextEventIndex()) loadData();
}

// Postcards without their files

void TravelEventManager::loadAchievementEvent(int eventIndex) {
    const EventAchievement* postcard = findAchievement(eventIndex);
    // The postcard being fetched stays at the front of the queue until it is done, so asking for
    // it again adds nothing.
    if (!postcard || std::ranges::count(_redownloadQueue, eventIndex, &EventAchievement::eventIndex) > 0) return;
    _redownloadQueue.push_back(*postcard);
    checkToSyncAchievementEvent();
}

void TravelEventManager::checkToSyncAchievementEvent() {
    if (!_redownloading && !_redownloadQueue.empty()) syncAchievementEvent(_redownloadQueue.front());
}

void TravelEventManager::syncAchievementEvent(const EventAchievement& postcard) {
    _redownloading = true;
    const auto finish = [this](const TravelEvent* event) {
        if (event && isEventAssetExist(event->getId())) {
            // Comes before onFilesArrived(): when the event becomes current, makeCurrent() gives
            // the postcard its number of pieces, which isInProgress() then compares.
            if (event->getId() == getNextEventIndex()) loadData();
            onFilesArrived(*event);
        }
        // A failure also takes the postcard out, so one that cannot be fetched does not hold up
        // the rest.
        _redownloadQueue.pop_front();
        _redownloading = false;
        checkToSyncAchievementEvent();
    };
    if (postcard.puzzleId > 0) {
        syncAchievementEventByPuzzleId(postcard, finish);
    } else {
        syncAchievementEventByEventIndex(postcard, finish);
    }
}

void TravelEventManager::syncAchievementEventByPuzzleId(const EventAchievement& postcard, EventCallback done) {
    const auto acceptOrFallBack = [postcard, done](const TravelEvent* event) {
        // An event found by its id is not enough when the postcard has a theme but no skin came
        // with the files. The list is then asked by index, and that answer is final.
        if (event && (postcard.themeId <= 0 || isEventSkinExist(postcard.eventIndex))) return done(event);
        syncAchievementEventByEventIndex(postcard, done);
    };
    NetworkUtils::GET(format("puzzles/getOne?id=%d", postcard.puzzleId),
                      [index = postcard.eventIndex, acceptOrFallBack](bool ok, const std::string& body) {
                          const Json reply = ok ? orrin::parseJson(body) : Json();
                          fetch(readEvent(index, member(reply, "result")), acceptOrFallBack);
                      });
}

void TravelEventManager::syncAchievementEventByEventIndex(const EventAchievement& postcard, EventCallback done) {
    const int index = postcard.eventIndex;
    NetworkUtils::GET(listPath(index), [index, done](bool ok, const std::string& body) {
        if (!ok) return done(nullptr);
        const auto events = readEventList(index, body);
        fetch(events.empty() ? nullptr : events.front(), done);
    });
}

void TravelEventManager::onFilesArrived(const TravelEvent& event) {
    EventAchievement* postcard = findAchievement(event.getId());
    if (!postcard) return;

    // Taken before it is overwritten, as notifyChange() tells listeners both the old and the new
    // type.
    const int previousSkinType = postcard->skinType;
    postcard->name = event.location;
    postcard->puzzleId = event.puzzleId;
    postcard->assetMissing = false;
    if (!isInProgress(*postcard)) {
        postcard->themeId = event.themeId;
        // Set directly, because resolveSkinType() would keep a type that the record already has.
        postcard->skinType = getEventSkinType(event.getId());
        SkinManager::shared()->updateEventSkinLoadingState(*postcard);
        SkinManager::shared()->loadEventSkin(*postcard);
    }
    saveAchievement();
    notifyChange(previousSkinType, *postcard);
}

// The account's postcards

bool TravelEventManager::shouldSyncAchievement() const {
    // With event 5 finished and 3 postcards here, some are missing and may be on the account.
    return _shouldSync || std::ssize(_achievements) < getFinishEventIndex();
}

void TravelEventManager::syncAchievement(Callback done) {
    if (!done) done = [](bool) {};
    if (AccountStore::shared()->isGuest()) {
        _shouldSync = false;
        return done(false);
    }

    Json entries = Json::array();
    for (EventAchievement& postcard : _achievements) {
        if (isInProgress(postcard)) continue;
        resolveSkinType(postcard);
        entries.push_back(toCloudEntry(postcard));
    }
    const Json request{{"achievements", Json::array({{{"t", kAchievementKind}, {"l", entries}}})}};
    NetworkUtils::POST("accountData/achievement", request,
                       [this, done, generation = _generation](bool ok, const std::string& body) {
                           // An answer to a request from before clearData() would bring the
                           // cleared postcards back.
                           if (!ok || generation != _generation) return done(false);
                           _shouldSync = false;
                           done(mergeAchievements(orrin::parseJson(body)));
                       });
}

bool TravelEventManager::mergeAchievements(const Json& reply) {
    const Json& payload = member(reply, "payload");
    // A reply without a code is refused like one with an error code, so an empty reply changes
    // nothing.
    if (!reply.contains("code") || opt<int>(reply, "code") != 0 || !payload.contains("accountAchievements")) {
        return false;
    }

    const size_t countBefore = _achievements.size();
    for (const Json& group : optArray(payload, "accountAchievements")) {
        if (opt(group, "t", "") != kAchievementKind) continue;
        for (const Json& entry : optArray(group, "l")) adopt(fromCloudEntry(entry));
    }
    // adopt() adds records and removes none, so a larger count is the sign that the file needs
    // writing.
    if (_achievements.size() > countBefore) {
        saveAchievement();
        trackPostcardCount();
    }
    return true;
}

void TravelEventManager::adopt(EventAchievement postcard) {
    // A record that is here already wins over the account's and keeps its own pieces and date.
    if (postcard.eventIndex <= 0 || findAchievement(postcard.eventIndex)) return;
    if (!isEventIndex(postcard.eventIndex)) {
        log::warn("The account's postcard of event %d is past the last event, %d, and is dropped", postcard.eventIndex,
                  kLastEventIndex);
        return;
    }

    postcard.assetMissing = !isEventAssetExist(postcard.eventIndex);
    // Files on the device overrule the account's theme and name. Without them the account's values
    // stay until loadAchievementEvent() brings the files.
    if (!postcard.assetMissing) {
        TravelEvent event(postcard.eventIndex);
        event.loadConfigs();
        postcard.themeId = event.themeId;
        postcard.name = event.location;
    }
    // Follows the theme, as resolveSkinType() passes over a postcard without one.
    resolveSkinType(postcard);
    SkinManager::shared()->loadEventSkin(postcard);
    _achievements.push_back(std::move(postcard));
}
