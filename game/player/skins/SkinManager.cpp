/*
 * Builds one SkinType per kind from the catalogue, adds the postcard skins, lays the stored
 * ownership over them, and answers questions that span the kinds. A kind's number is its index in
 * `_skinTypes`, in the catalogue's "page" array and in the state file alike, so the three must
 * keep the same order. A postcard's skin may be listed before its files are there;
 * updateEventSkinLoadingState() then completes that same object in place.
 */
#include "game/player/skins/SkinManager.h"

#include <algorithm>

#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/UserData.h"

using namespace engine;

namespace {

std::string statePath() {
    return files::getWritablePath() + "skins";
}

/// Nothing while the postcard has no skin, or its kind is not known.
std::optional<kSkinType> skinKindOf(const EventAchievement& postcard) {
    return postcard.themeId < 0 ? std::nullopt : toSkinKind(postcard.skinType);
}

/// Makes `skin` the postcard's: usable when its files are all there, loading otherwise.
void readEventSkin(Skin& skin, kSkinType kind, int eventIndex) {
    const EventFolder folder(eventIndex);
    const Json record = folder.hasSkin() ? orrin::parseJsonFile(folder.getSkinPath() + "/config.json") : Json();
    // Anything but an object, be it from a folder without a skin or a config that did not parse,
    // leaves the skin loading.
    skin.setLoading(!record.is_object());
    if (!skin.isLoading()) {
        from_json(record, skin);
        skin.setEventDir(folder.getSkinPath());
    }
    // Comes after from_json(), which would otherwise replace the event's id with the one in the
    // record. Event 3 gives a ball the id 20003.
    skin.setEvent(kind, eventIndex);
}

}  // namespace

SkinManager* SkinManager::shared() {
    static Immortal<SkinManager> instance;
    return instance.get();
}

SkinManager::SkinManager() {
    // The first call of shared() leads here, so nothing that init() runs may go back through
    // shared(). That is why the loading steps put ids straight into the owned set and leave
    // setUnlock(), which saves, alone.
    init();
}

void SkinManager::init() {
    loadSkin();
    loadStateData();
    // The stored state has to be in by now: a level skin that is already owned is then passed
    // over, and does not bring the NEW badge back.
    for (SkinType* type : _skinTypes) {
        type->initDefaultData();
        type->checkToUnlockSkinByLevel();
    }
}

void SkinManager::loadSkin() {
    const Json catalogue = orrin::parseJsonFile("config/skins.json");
    _skinTypes.clear();
    for (const kSkinType kind : kAllSkinKinds) {
        const Json& page = element(member(catalogue, "page"), static_cast<size_t>(kind));
        from_json(page, *_skinTypes.emplace_back(makeRef<SkinType>(kind)));
    }
    loadEventSkins();
}

void SkinManager::loadStateData() {
    const Json states = orrin::parseMsgPackFile(statePath());
    if (!states.is_null() && !states.is_array()) log::error("Invalid skin data");
    // States are matched to types by position alone; the "type" number written with each is not
    // read back.
    for (size_t i = 0; i < _skinTypes.size(); ++i) _skinTypes[i]->parseStateData(element(states, i));

    // The player's file records each purchase with its payment; a kill may have come before this file had it.
    int lost = 0;
    for (const auto& [kind, ids] : UserData::shared()->getSkinPurchases()) {
        // A purchase under a kind number outside the list is skipped. Only ids that were not owned
        // yet add to the count.
        if (kind >= 0 && kind < std::ssize(_skinTypes)) lost += _skinTypes[static_cast<size_t>(kind)]->ownBought(ids);
    }
    if (lost > 0) log::info("Skins: %d bought skins were missing from the skins file, and are owned again", lost);
}

void SkinManager::saveStateData() const {
    Json states = Json::array();
    for (const SkinType* type : _skinTypes) states.push_back(type->getStateData());
    files::writeState(statePath(), toMsgPack(states));
}

void SkinManager::clearData() {
    for (SkinType* type : _skinTypes) type->clearData();
    // The emptied state is written first because init() reads the file back. init() also owns
    // again whatever UserData still lists as bought.
    saveStateData();
    init();
}

SkinType* SkinManager::getSkinType(kSkinType kind) {
    return &shared()->typeOf(kind);
}

SkinType& SkinManager::typeOf(kSkinType kind) const {
    return *_skinTypes.at(static_cast<size_t>(kind));
}

std::vector<int> SkinManager::activeSkinIds() const {
    std::vector<int> ids;
    for (SkinType* type : _skinTypes) ids.push_back(type->getActiveSkin()->getId());
    return ids;
}

bool SkinManager::canUnlockAnySkinByCoin() const {
    const int coins = UserData::shared()->getCoins();
    for (const SkinType* type : _skinTypes) {
        for (const Skin* skin : type->getSkins()) {
            if (!type->isUnlocked(skin) && skin->getPrice() <= coins) return true;
        }
    }
    return false;
}

Skin* SkinManager::getNextUnlockSkinByLevel(int level) const {
    for (const SkinType* type : _skinTypes) {
        // The first kind in order with a match wins, even if a later kind has a skin due sooner.
        if (Skin* skin = type->getNextUnlockSkinByLevel(level)) return skin;
    }
    return nullptr;
}

bool SkinManager::haveNewSkin() const {
    return std::ranges::any_of(_skinTypes, [](const SkinType* type) { return type->haveNewSkin(); });
}

// Postcard skins

void SkinManager::loadEventSkins() {
    for (const EventAchievement& postcard : TravelEventManager::shared()->getAchievements()) loadEventSkin(postcard);
}

void SkinManager::loadEventSkin(const EventAchievement& postcard) {
    const auto kind = skinKindOf(postcard);
    // An id that is listed already is left alone, so loading the same postcard twice adds nothing.
    if (!kind || typeOf(*kind).getSkinById(eventSkinId(*kind, postcard.eventIndex))) return;

    const RefPtr<Skin> skin = makeRef<Skin>();
    readEventSkin(*skin, *kind, postcard.eventIndex);
    typeOf(*kind).addSkin(skin);
}

void SkinManager::updateEventSkinLoadingState(const EventAchievement& postcard) {
    const auto kind = skinKindOf(postcard);
    if (!kind) return;

    // The id depends on the kind it is looked up under: event 5 is 20005 among the balls and 50005
    // among the pins.
    const auto findIn = [&](kSkinType listed) {
        return typeOf(listed).getSkinById(eventSkinId(listed, postcard.eventIndex));
    };
    RefPtr<Skin> skin = findIn(*kind);
    if (!skin) {
        // Until its files came, the kind was a guess.
        const auto guessed = std::ranges::find_if(kAllSkinKinds, findIn);
        if (guessed == kAllSkinKinds.end()) return;
        skin = findIn(*guessed);
        // `skin` is a RefPtr, which keeps the object alive between leaving one list and entering
        // the other.
        typeOf(*guessed).removeSkin(skin);
        typeOf(*kind).addSkin(skin);
    }
    // After a move the skin still carries the id of the guessed kind; this gives it the id of its
    // real one.
    readEventSkin(*skin, *kind, postcard.eventIndex);
}

void SkinManager::activeEventSkin(const EventAchievement& postcard) {
    const auto kind = toSkinKind(postcard.skinType);
    if (!kind) return;

    const Skin* skin = typeOf(*kind).getSkinById(eventSkinId(*kind, postcard.eventIndex));
    // The event index is compared as well, so a catalogue skin that happened to have the same id
    // would not be worn in its place.
    if (!skin || skin->getEventId() != postcard.eventIndex) return;
    typeOf(*kind).setActiveSkin(skin->getId());
    trackActiveSkin(*kind, skin->getId());
}
