#pragma once

#include <deque>
#include <list>

#include "engine/core/Immortal.h"
#include "engine/core/ListenerList.h"
#include "game/events/travel/EventAchievement.h"
#include "game/events/travel/EventAchievementListener.h"
#include "game/events/travel/EventFolder.h"
#include "game/events/travel/TravelEvent.h"
#include "game/player/UserData.h"

/// The travel event: won levels are stages, enough stages give a puzzle piece, and all its pieces finish a postcard.
/// The server hands out the events one after another. The counters live in the user defaults and the postcards in
/// "event_achi"; TravelEventManagerSync.cpp has all that talks to the server.
class TravelEventManager {
public:
    using Callback = TravelEvent::Callback;

    /// The last event index that the game takes, from its own play or from outside. A postcard's skin has the id of its
    /// kind's base plus the event's index, and the bases lie 10,000 apart: past this one, the skins of one kind would
    /// take the ids of the next. It is also far beyond the events that anyone could finish.
    static constexpr int kLastEventIndex = 9'999;
    /// Whether `index`, from a server, a link or a file, names an event that the game can be at.
    static bool isEventIndex(int64_t index) { return index >= 0 && index <= kLastEventIndex; }

    /// The skin manager calls this while it is being made, so the constructor must not use that.
    static TravelEventManager* shared();

    // The current event

    /// Whether the player has come far enough to see the entry, or has a postcard already.
    bool isEventOpen() const;
    /// Null until the next event's files are on the device, and when the chain has run out.
    TravelEvent* getActiveEvent() const;
    static TravelEvent::State getEventState();
    static void setEventState(TravelEvent::State state);
    static bool isEventOnGoing() { return getEventState() == TravelEvent::State::kStarted; }
    /// Starts an event that is ready. Its postcard is blank, unless it had been begun before.
    void checkEventBegin();

    /// Stages for each piece. The remote value is read once a launch.
    int getPieceTotalStage();
    static int getCurEventStage();
    /// A sum outside 0 to the total is ignored.
    void addEventStage(int stages);
    /// Grants a piece, and with the last one moves on to the next event. Null without a current event.
    /// `free` is false for a piece earned by a video.
    EventAchievement* finishPiece(bool free);
    /// Tells the coins for a postcard from those for any other, until clearData() starts the chain again.
    static CoinReceipt getPostcardReceipt(const EventAchievement& postcard);

    // The place in the chain. Setters ignore a negative number, and one past kLastEventIndex.

    static void setCurEventStage(int stage);
    static int getFinishEventIndex();
    static void setFinishEventIndex(int index);
    /// Leaves the current event only when that now counts as finished.
    void updateFinishEventIndex(int index);
    void forceUpdateEventIndex(int index);

    // Postcards. A record never moves and is never freed, so a dialog may keep a pointer to it.

    /// In the order collected.
    std::list<EventAchievement>& getAchievements() { return _achievements; }
    EventAchievement* findAchievement(int eventIndex);
    /// The current event's, made when it is missing.
    EventAchievement* getActiveAchi();
    /// Every other postcard counts as whole, whatever its counts say: how many pieces it had is not stored.
    bool isInProgress(const EventAchievement& postcard) const;
    static bool haveNewPostcard();
    /// Hands a JPEG of the picture to the gallery, which answers with `velko::kImageSaveEvent`. False when there is
    /// nothing to hand over.
    static bool saveEventPicture(int eventIndex);

    void saveAchievement() const;
    void clearData();

    // The server

    /// Makes the next event current, at once when its files are here and otherwise when they have arrived.
    void loadData();
    /// Fetches the files of a postcard again, after those that were asked for earlier. Listeners hear of a success.
    void loadAchievementEvent(int eventIndex);
    bool shouldSyncAchievement() const;
    /// Sends the finished postcards to the account, and adds those that only the account has. `done` may be empty.
    void syncAchievement(Callback done = nullptr);

    void addListener(EventAchievementListener* listener) { _listeners.add(listener); }
    void removeListener(EventAchievementListener* listener) { _listeners.remove(listener); }

    // Files

    static std::string getEventAchievementFile();
    static std::string getEventBasePath(int index) { return EventFolder(index).getPath(); }
    static std::string getUnzipStoragePath(int index) { return getEventBasePath(index); }
    static std::string getZipStoragePath(int index) { return EventFolder(index).getZipPath(); }
    static std::string getEventPicture(int index) { return EventFolder(index).getPicturePath(); }
    static bool isEventAssetExist(int index) { return EventFolder(index).hasPostcard(); }
    static bool isEventSkinExist(int index) { return EventFolder(index).hasSkin(); }
    static int getEventSkinType(int index) { return static_cast<int>(EventFolder(index).getSkinKind()); }
    static int getSkinIdByEventId(kSkinType kind, int index) { return eventSkinId(kind, index); }
    static int getEventIdBySkinId(kSkinType kind, int skinId) { return eventIndexOfSkin(kind, skinId); }
    static bool decompressAsset(int index) { return EventFolder(index).unpack(); }

private:
    friend class engine::Immortal<TravelEventManager>;

    /// Told the event, with its files unpacked and read, or null.
    using EventCallback = std::function<void(const TravelEvent*)>;

    TravelEventManager();

    static int getNextEventIndex() { return getFinishEventIndex() + 1; }
    static void createPermanentDir();
    /// Works out the kind of a skin that the record does not name.
    static void resolveSkinType(EventAchievement& postcard);

    void loadAchievement();
    void makeCurrent(TravelEvent* event);
    /// Drops the current event and looks for the one after the last finished.
    void moveOn();
    void finishPostcard(EventAchievement& postcard);
    /// Gives the current event's postcard its theme. Not before it is whole: the skin is the prize.
    void awardSkin(EventAchievement& postcard) const;
    void trackPostcardCount() const;

    void loadEvents(Callback done);
    /// Installs the event that has arrived, and then runs `then`, unless the chain of events was started afresh.
    void onEventDownloaded(const engine::RefPtr<TravelEvent>& event, const std::function<void()>& then);
    void endLoading(int requestedIndex);

    void checkToSyncAchievementEvent();
    void syncAchievementEvent(const EventAchievement& postcard);
    static void syncAchievementEventByPuzzleId(const EventAchievement& postcard, EventCallback done);
    static void syncAchievementEventByEventIndex(const EventAchievement& postcard, EventCallback done);
    void onFilesArrived(const TravelEvent& event);
    void notifyChange(int previousSkinType, const EventAchievement& postcard) const;

    bool mergeAchievements(const engine::Json& reply);
    void adopt(EventAchievement postcard);

    engine::RefPtr<TravelEvent> _current;
    std::list<EventAchievement> _achievements;
    /// What clearData() took out of the list, perhaps while a dialog showed it.
    std::list<EventAchievement> _clearedAchievements;
    /// 0 until it has been read.
    int _pieceTotalStage = 0;
    /// Counts the calls of clearData(), so that the answers to earlier requests can be told and dropped.
    int _generation = 0;
    bool _shouldSync = true;

    /// The next event is being fetched.
    bool _loading = false;
    std::vector<engine::RefPtr<TravelEvent>> _serverEvents;
    /// The first of the queue is being fetched.
    bool _redownloading = false;
    std::deque<EventAchievement> _redownloadQueue;

    engine::ListenerList<EventAchievementListener> _listeners;
};
