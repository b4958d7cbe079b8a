/*
 * Keeps the player's place in the chain: stages add up to a piece, pieces to a postcard, and a
 * finished postcard moves the chain on. The place is the stored finish index; the event at hand is
 * the one after it, held in _current once its files are here. A new index takes effect through
 * moveOn(), which drops _current and has loadData() look for the next event. Postcards change in
 * memory and reach the disk only when saveAchievement() writes the whole list.
 */
#include "game/events/travel/TravelEventManager.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/cache/ContentRoom.h"
#include "Velko/Classes/util/TimeUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Image.h"
#include "game/events/EventConfig.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/skins/SkinManager.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using State = TravelEvent::State;

namespace {

constexpr int kDefaultPieceTotalStage = 15;
/// The most won levels that a piece may ask for: a remote value above it, which no player would see through, counts as
/// missing, so that a stage from a link or a sum of stages stays far from the largest int.
constexpr int kMostPieceTotalStage = 100;
constexpr const char* kAlbum = "TrundleTrip";
/// Stored files spell it so.
constexpr const char* kPostcardsKey = "achievents";
/// In the player's data: the event index + 1 of the last postcard whose coins were owed.
constexpr const char* kPostcardReceipt = "travelPaid";

}  // namespace

TravelEventManager* TravelEventManager::shared() {
    static Immortal<TravelEventManager> instance;
    return instance.get();
}

TravelEventManager::TravelEventManager() {
    createPermanentDir();
    // The postcards are read before loadData(), because makeCurrent() looks among them for the
    // event's record.
    loadAchievement();
    loadData();
}

void TravelEventManager::createPermanentDir() {
    files::createDirectories(EventFolder::getRoot());
    orrin::content_room::watch(EventFolder::getRoot());
    files::addSearchPath(EventFolder::getRoot());
}

void TravelEventManager::clearData() {
    // Answers to earlier requests carry the old count and are dropped, so they no longer reach
    // endLoading(). _loading has to be reset here, or loadData() would not ask the server again.
    ++_generation;
    _loading = false;
    _serverEvents.clear();
    // Splicing moves the list nodes without copying them, so pointers to the records stay valid.
    _clearedAchievements.splice(_clearedAchievements.end(), _achievements);
    saveAchievement();

    setFinishEventIndex(0);
    setCurEventStage(0);
    // Must come before moveOn(): loadData() leaves kStarted as it is, and the first event would
    // then skip kReady.
    setEventState(State::kNone);
    Settings::set(Settings::kEventNewAchiFlag, false);
    Settings::set(Settings::kEventTravelDay, 1);
    UserData::shared()->forgetReceipt(kPostcardReceipt);
    moveOn();
}

// The current event

bool TravelEventManager::isEventOpen() const {
    // One record is enough, even one without pieces, so an event once begun stays reachable when
    // the remote settings close the entry.
    if (!_achievements.empty()) return true;
    return velko::getIntConfig("Travel_entry") == 1 &&
           UserData::shared()->getClassicIndex() + 1 >= velko::getIntConfig("Travel_start_index");
}

TravelEvent* TravelEventManager::getActiveEvent() const {
    return getEventState() == State::kReady || isEventOnGoing() ? _current.get() : nullptr;
}

State TravelEventManager::getEventState() {
    return static_cast<State>(Settings::getInt(Settings::kLastEventState, 0));
}

void TravelEventManager::setEventState(State state) {
    Settings::set(Settings::kLastEventState, static_cast<int>(state));
}

void TravelEventManager::makeCurrent(TravelEvent* event) {
    _current = event;
    event->loadConfigs();
    // isInProgress() compares with this number, perhaps before getActiveAchi() has filled it in.
    if (EventAchievement* postcard = findAchievement(event->getId())) postcard->totalPieces = event->pieces;
}

void TravelEventManager::moveOn() {
    _current.reset();
    // The id belongs to the event being left, and getActiveAchi() would otherwise give it to the
    // next postcard.
    Settings::set(Settings::kEventPuzzleId, 0);
    loadData();
}

void TravelEventManager::checkEventBegin() {
    if (!_current || getEventState() != State::kReady) return;
    setEventState(State::kStarted);
    // An event also comes back as ready when its lost files have been fetched again. Only a replay starts over.
    EventAchievement* postcard = getActiveAchi();
    // A postcard with 5 of 9 pieces keeps them. One with 9 of 9 begins again at 0, as when
    // forceUpdateEventIndex() has set the chain back.
    if (postcard->pieces >= postcard->totalPieces) postcard->pieces = 0;
    saveAchievement();
}

// Stages and pieces

int TravelEventManager::getPieceTotalStage() {
    if (_pieceTotalStage == 0) {
        const std::vector<int> totals = readConfigList("Travel_reward_level");
        // Only the first number counts: a list of 20 and 30 gives 20, while a first number of 120
        // gives a warning and 15. An empty list gives 15 without a warning.
        const bool usable = !totals.empty() && totals.front() > 0 && totals.front() <= kMostPieceTotalStage;
        if (!totals.empty() && !usable) {
            log::warn("\"Travel_reward_level\" asks for %d levels a piece, not 1 to %d, and %d are asked instead",
                      totals.front(), kMostPieceTotalStage, kDefaultPieceTotalStage);
        }
        _pieceTotalStage = usable ? totals.front() : kDefaultPieceTotalStage;
    }
    return _pieceTotalStage;
}

int TravelEventManager::getCurEventStage() {
    return Settings::getInt(Settings::kLastEventStage, 0);
}

void TravelEventManager::setCurEventStage(int stage) {
    if (stage >= 0) Settings::set(Settings::kLastEventStage, stage);
}

void TravelEventManager::addEventStage(int stages) {
    const int sum = getCurEventStage() + stages;
    // The sum is not cut down to the total: at 14 of 15, adding 2 leaves 14.
    if (_current && sum <= getPieceTotalStage()) setCurEventStage(sum);
}

EventAchievement* TravelEventManager::finishPiece(bool free) {
    EventAchievement* postcard = getActiveAchi();
    if (!postcard) return nullptr;

    ++postcard->pieces;
    Stats::onEvent("Travel_puzzle_get", {{"way", free ? "free" : "rv"}});
    // This may already make the next event current, so the stage reset below applies to that one.
    // The pointer returned is still the finished postcard's.
    if (postcard->pieces >= postcard->totalPieces) finishPostcard(*postcard);
    setCurEventStage(0);
    saveAchievement();
    return postcard;
}

CoinReceipt TravelEventManager::getPostcardReceipt(const EventAchievement& postcard) {
    return {.key = kPostcardReceipt, .number = postcard.eventIndex + 1};
}

// The order matters. awardSkin() reads _current, which moveOn() drops. The new state and index
// must be stored before moveOn(), because loadData() looks for the event after the index and does
// not touch kStarted: a next event whose files are here already would count as started without
// checkEventBegin().
void TravelEventManager::finishPostcard(EventAchievement& postcard) {
    postcard.date = orrin::formatDate(clock::now());
    awardSkin(postcard);

    trackPostcardCount();
    Settings::set(Settings::kEventNewAchiFlag, true);
    setEventState(State::kFinished);
    setFinishEventIndex(postcard.eventIndex);
    _shouldSync = true;
    moveOn();
    Stats::onEvent("Travel_postcard_get", {{"id", postcard.eventIndex}});
}

void TravelEventManager::awardSkin(EventAchievement& postcard) const {
    postcard.themeId = _current->themeId;
    resolveSkinType(postcard);
    SkinManager::shared()->loadEventSkin(postcard);
}

// The place in the chain

int TravelEventManager::getFinishEventIndex() {
    // Earlier versions took any index from links and cloud saves, and may have stored one past the last.
    return std::min(Settings::getInt(Settings::kEventFinishIndex, 0), kLastEventIndex);
}

void TravelEventManager::setFinishEventIndex(int index) {
    if (isEventIndex(index)) Settings::set(Settings::kEventFinishIndex, index);
}

void TravelEventManager::updateFinishEventIndex(int index) {
    setFinishEventIndex(index);
    // With event 6 current, an index of 5 leaves it in place, and an index of 6 or more moves on.
    if (_current && getFinishEventIndex() < _current->getId()) return;
    // Begun here and finished elsewhere: the merge passes over a postcard that is here already, skin and all.
    if (EventAchievement* overtaken = _current ? findAchievement(_current->getId()) : nullptr) {
        awardSkin(*overtaken);
        saveAchievement();
    }
    moveOn();
}

void TravelEventManager::forceUpdateEventIndex(int index) {
    setFinishEventIndex(index);
    moveOn();
}

// Postcards

EventAchievement* TravelEventManager::findAchievement(int eventIndex) {
    const auto found = std::ranges::find(_achievements, eventIndex, &EventAchievement::eventIndex);
    return found == _achievements.end() ? nullptr : &*found;
}

EventAchievement* TravelEventManager::getActiveAchi() {
    if (!_current) return nullptr;
    EventAchievement* postcard = findAchievement(_current->getId());
    if (!postcard)
        postcard = &_achievements.emplace_back(EventAchievement{.eventIndex = _current->getId(), .pieces = 0});
    postcard->name = _current->location;
    // An event made from files on the device does not know its server id, so the one stored at its
    // download is used. 0 means that none is known.
    postcard->puzzleId = Settings::getInt(Settings::kEventPuzzleId, 0);
    postcard->totalPieces = _current->pieces;
    return postcard;
}

bool TravelEventManager::isInProgress(const EventAchievement& postcard) const {
    // Without its files an event is not in _current, so the index tells which one is at hand:
    // after event 3, a postcard of event 4 with 5 of 9 pieces is still in progress.
    const int eventAtHand = _current ? _current->getId() : getNextEventIndex();
    return postcard.eventIndex == eventAtHand && postcard.pieces < postcard.totalPieces;
}

bool TravelEventManager::haveNewPostcard() {
    return Settings::getBool(Settings::kEventNewAchiFlag, false);
}

void TravelEventManager::resolveSkinType(EventAchievement& postcard) {
    if (postcard.themeId > 0 && postcard.skinType < 0) postcard.skinType = getEventSkinType(postcard.eventIndex);
}

void TravelEventManager::trackPostcardCount() const {
    Stats::setUserProperty("lt_pics_count", static_cast<int>(_achievements.size()));
}

void TravelEventManager::notifyChange(int previousSkinType, const EventAchievement& postcard) const {
    const auto kind = toSkinKind(postcard.skinType);
    _listeners.notify([&](EventAchievementListener& listener) {
        listener.onEventAchievementLoadFinished(postcard.eventIndex);
        // The theme call names the type before and the type now, so it is left out when either is
        // missing or the postcard has no theme.
        if (postcard.themeId <= 0 || previousSkinType < 0 || !kind) return;
        listener.onEventThemeLoadFinished(previousSkinType, postcard.skinType,
                                          getSkinIdByEventId(*kind, postcard.eventIndex));
    });
}

bool TravelEventManager::saveEventPicture(int eventIndex) {
    const std::string source = getEventPicture(eventIndex);
    const std::string jpeg = files::getWritablePath() + "tempImage.jpg";
    Image picture;
    // The picture is decoded and written again as a JPEG, to one temporary file that the next call
    // overwrites.
    if (!files::exists(source) || !picture.initWithImageFile(source) || !picture.saveToFile(jpeg)) return false;

    velko::saveImageToGallery(jpeg, kAlbum, format("%s_%lld.jpg", kAlbum, static_cast<long long>(clock::now())));
    return true;
}

// The postcard file

std::string TravelEventManager::getEventAchievementFile() {
    return files::getWritablePath() + "event_achi";
}

void TravelEventManager::loadAchievement() {
    const std::optional<Bytes> bytes = files::readState(getEventAchievementFile());
    if (!bytes) return;
    // Bytes that do not parse become an empty document, which is logged and leaves the list empty.
    // When nothing could be read at all, the method has returned above without a log.
    const Json stored = tryParseMsgPack(*bytes).value_or(Json());
    if (!member(stored, kPostcardsKey).is_array()) log::error("failed to parse achievements file");

    for (const Json& record : optArray(stored, kPostcardsKey)) {
        EventAchievement postcard;
        from_json(record, postcard);
        if (postcard.eventIndex <= 0) continue;
        // Looked up afresh at each launch, as the files may have gone since the record was
        // written.
        postcard.assetMissing = !isEventAssetExist(postcard.eventIndex);
        resolveSkinType(postcard);
        _achievements.push_back(std::move(postcard));
    }
    trackPostcardCount();
}

void TravelEventManager::saveAchievement() const {
    files::writeState(getEventAchievementFile(), toMsgPack({{"version", 1}, {kPostcardsKey, _achievements}}));
}
