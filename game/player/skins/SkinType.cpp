/*
 * Holds one kind's skins and tracks which are owned, worn and seen. At launch SkinManager fills
 * the list from the catalogue, adds stored and bought ids through parseStateData() and
 * ownBought(), then has initDefaultData() add the free ones and recall the worn id, and
 * checkToUnlockSkinByLevel() hand out those earned. Later unlocks save the state of all kinds
 * through SkinManager, while the worn id is kept in the settings.
 */
#include "game/player/skins/SkinType.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/events/travel/EventFolder.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

// Pins, for example, use "skinActive_4". The enum's number is part of the key, so reordering the
// kinds would mix up the remembered choices.
std::string activeSkinKey(kSkinType kind) {
    return format("skinActive_%d", static_cast<int>(kind));
}

template <class Predicate>
Skin* findSkin(const std::vector<RefPtr<Skin>>& skins, Predicate matches) {
    const auto found = std::ranges::find_if(skins, matches, &RefPtr<Skin>::get);
    return found == skins.end() ? nullptr : found->get();
}

}  // namespace

// The list

void from_json(const Json& page, SkinType& type) {
    const auto append = [&](const Json& record) { from_json(record, *type._skins.emplace_back(makeRef<Skin>())); };
    for (const Json& record : optArray(page, "data")) append(record);
    if (type._skins.empty()) {
        log::error("The catalogue has no %s skins", skinKindName(type._type));
        // getActiveSkin() falls back on the front of the list, which must therefore not be empty.
        // initDefaultData() makes this id owned in any case.
        append({{"id", type.getDefaultSkinId()}});
    }
}

Skin* SkinType::getSkinById(int id) const {
    return findSkin(_skins, [id](const Skin* skin) { return skin->getId() == id; });
}

void SkinType::addSkin(Skin* skin) {
    skin->setSkinType(_type);
    const bool endsWithBonusSkin = _type != kSkinType::kEmoji && !_skins.empty();
    // Balls 1, 2, 9999 with 20003 added become 1, 2, 20003, 9999.
    _skins.insert(endsWithBonusSkin ? _skins.end() - 1 : _skins.end(), skin);
}

void SkinType::removeSkin(Skin* skin) {
    // Compares objects, not ids. The list's reference goes with the entry, so a caller that still
    // needs the skin must hold its own.
    std::erase_if(_skins, [skin](const RefPtr<Skin>& listed) { return listed.get() == skin; });
}

// Worn

Skin* SkinType::getActiveSkin() {
    if (canActiveSkin(_activeId)) return getSkinById(_activeId);
    // Only the field changes. The settings keep the chosen id, so a postcard skin whose files come
    // later is worn again once initDefaultData() reads it.
    _activeId = 0;
    return _skins.front();
}

bool SkinType::canActiveSkin(int id) const {
    const Skin* skin = getSkinById(id);
    return skin && !skin->isLoading();
}

void SkinType::setActiveSkin(int id) {
    _activeId = id;
    Settings::set(activeSkinKey(_type), id);
}

// Owned

bool SkinType::isUnlocked(const Skin* skin) const {
    return skin->isEventSkin() || _unlocked.contains(skin->getId());
}

void SkinType::setUnlock(int id) {
    _unlocked.insert(id);
    SkinManager::shared()->saveStateData();
}

std::vector<int> SkinType::getUnlockedSkinIds() const {
    return {_unlocked.begin(), _unlocked.end()};
}

bool SkinType::setUnlockedSkinIds(const std::vector<int>& ids) {
    // std::ranges::includes() needs both sides sorted, which a set provides.
    const std::set<int> theirs(ids.begin(), ids.end());
    // Owning 1 and 4 while `ids` holds 1 and 7 gives true because of 4, and leaves 1, 4 and 7
    // owned.
    const bool ownsMore = !std::ranges::includes(theirs, _unlocked);
    _unlocked.insert(ids.begin(), ids.end());
    SkinManager::shared()->saveStateData();
    return ownsMore;
}

std::vector<int> SkinType::getLockedSkinIds() const {
    std::vector<int> ids;
    for (const Skin* skin : _skins) {
        // Skins without a price, such as those given for a level, are not offered for coins and
        // stay out.
        if (!isUnlocked(skin) && skin->getPrice() > 0) ids.push_back(skin->getId());
    }
    return ids;
}

void SkinType::checkToUnlockSkinByLevel() {
    const int level = UserData::shared()->getClassicIndex();
    for (const Skin* skin : _skins) {
        // An unlock level of 20 is met from classic index 20 on. Zero or less must be ruled out
        // first, or every level would meet it.
        if (isUnlocked(skin) || skin->getUnlockLevel() <= 0 || level < skin->getUnlockLevel()) continue;
        _unlocked.insert(skin->getId());
        // The list is never empty, so a count of 0 is sure to show the badge for the skin just
        // given.
        _viewdCount = 0;
    }
}

Skin* SkinType::getNextUnlockSkinByLevel(int level) const {
    return findSkin(_skins, [&](const Skin* skin) {
        // The lower end is exclusive and the upper one inclusive: a skin with level 10 and unlock
        // level 20 matches 11 to 20.
        return !isUnlocked(skin) && skin->getUnlockLevel() > 0 && skin->getLevel() < level &&
               level <= skin->getUnlockLevel();
    });
}

// Seen

bool SkinType::haveNewSkin() const {
    // With 8 seen and 10 listed the badge shows. Postcard skins are in the list too, so a new one
    // brings it back.
    return _viewdCount < std::ssize(_skins);
}

void SkinType::setAllViewd() {
    _viewdCount = static_cast<int>(_skins.size());
    SkinManager::shared()->saveStateData();
}

void SkinType::resetViewSkinCount() {
    _viewdCount = 0;
    SkinManager::shared()->saveStateData();
}

// Art

std::string SkinType::getSkinFilePath(int id, int eventIndex) const {
    // The event index alone decides, and for a postcard the id is not used: ball 5 lies at
    // "res/ball/ball_5", while the ball of event 3 is "ball_3" in that event's skin folder.
    const bool builtIn = eventIndex <= 0;
    const std::string event = builtIn ? "" : EventFolder(eventIndex).getSkinPath() + "/";
    switch (_type) {
        case kSkinType::kBall: return builtIn ? format("res/ball/ball_%d", id) : event + format("ball_%d", eventIndex);
        case kSkinType::kCar: return builtIn ? format("res/car/car_%d.png", id) : event + "car.png";
        case kSkinType::kEmoji:
            return builtIn ? format("res/emoji/emoji_%d", id) : event + format("emoji_%d", eventIndex);
        case kSkinType::kBg: return builtIn ? format("res/bg/bg_%d/", id) : event;
        case kSkinType::kPin: return builtIn ? format("pin/pin_%d/pin", id) : event + "pin";
        case kSkinType::kWall: return builtIn ? format("res/pipe/pipe_%d/pipe", id) : event + "pipe";
    }
    return {};
}

std::string SkinType::getSkinFrameFormat(int id, int eventIndex) const {
    if (_type != kSkinType::kBall && _type != kSkinType::kEmoji) return {};
    const std::string folder = eventIndex > 0 ? format("event_%s_%d/", skinKindName(_type), eventIndex)
                                              : format("%s_%d/", skinKindName(_type), id);
    // The ending is added after format() has run, so its "%d" survives for the caller to fill in,
    // as in "event_ball_3/ball_%d.png".
    return _type == kSkinType::kBall ? folder + "ball_%d.png" : folder;
}

// Stored state

void SkinType::parseStateData(const Json& state) {
    // Adds to the owned ids and removes none, so a clean start needs a new or cleared SkinType.
    for (const int id : opt<std::vector<int>>(state, "unlocked")) _unlocked.insert(id);
    readField(state, "viewdCount", _viewdCount);

    // Older versions kept the ids of the skins seen.
    if (const auto seen = tryGet<std::vector<int>>(state, "viewd"); seen && _viewdCount <= 0) {
        // Repeated ids count once: 3, 3, 5 makes 2.
        _viewdCount = static_cast<int>(std::set<int>(seen->begin(), seen->end()).size());
    }
}

int SkinType::ownBought(const std::vector<int>& ids) {
    int lost = 0;
    // insert() reports true only for an id that was not in the set, so a repeated id is counted
    // once.
    for (const int id : ids) lost += _unlocked.insert(id).second ? 1 : 0;
    return lost;
}

Json SkinType::getStateData() const {
    // Were it claimed here first, a kill before the payment is stored would leave the skin free.
    std::vector<int> owned;
    std::ranges::copy_if(_unlocked, std::back_inserter(owned), [this](int id) {
        return !UserData::shared()->isSkinPurchaseUnwritten(static_cast<int>(_type), id);
    });
    return {{"type", _type}, {"unlocked", owned}, {"viewdCount", _viewdCount}};
}

void SkinType::initDefaultData() {
    for (Skin* skin : _skins) {
        // Reading the catalogue does not set the kind, so its skins get it here; postcard skins
        // already have it from addSkin().
        skin->setSkinType(_type);
        const bool isFree = skin->getPrice() <= 0 && skin->getUnlockLevel() <= 0;
        if (isFree && !skin->isEventSkin()) _unlocked.insert(skin->getId());
    }
    // The default skin is owned even if the catalogue gives it a price or an unlock level.
    _unlocked.insert(getDefaultSkinId());
    _activeId = Settings::getInt(activeSkinKey(_type), getDefaultSkinId());
}

void SkinType::clearData() {
    _unlocked.clear();
    _viewdCount = 0;
    // This writes the default to the settings at once, so the init() that follows in SkinManager
    // does not bring the old choice back.
    setActiveSkin(getDefaultSkinId());
}
