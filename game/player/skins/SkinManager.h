#pragma once

#include <vector>

#include "engine/core/Immortal.h"
#include "game/player/skins/SkinType.h"

struct EventAchievement;

/// The six kinds of skin: the catalogue "config/skins.json", the skins on travel postcards, and the state file
/// "skins". clearData() replaces every SkinType and Skin, so keep ids, or a RefPtr, across frames.
class SkinManager {
public:
    static SkinManager* shared();

    static SkinType* getSkinType(kSkinType kind);
    /// In kind order.
    const std::vector<engine::RefPtr<SkinType>>& getSkinTypes() const { return _skinTypes; }

    static SkinType* skinBall() { return getSkinType(kSkinType::kBall); }
    static SkinType* skinCar() { return getSkinType(kSkinType::kCar); }
    static SkinType* skinEmoj() { return getSkinType(kSkinType::kEmoji); }
    static SkinType* skinBg() { return getSkinType(kSkinType::kBg); }
    static SkinType* skinPin() { return getSkinType(kSkinType::kPin); }
    static SkinType* skinWall() { return getSkinType(kSkinType::kWall); }

    static Skin* activeBall() { return skinBall()->getActiveSkin(); }
    static Skin* activeCar() { return skinCar()->getActiveSkin(); }
    static Skin* activeEmoj() { return skinEmoj()->getActiveSkin(); }
    static Skin* activeBg() { return skinBg()->getActiveSkin(); }
    static Skin* activePin() { return skinPin()->getActiveSkin(); }
    static Skin* activeWall() { return skinWall()->getActiveSkin(); }

    static bool isSkinActive(kSkinType kind, const Skin* skin) { return getSkinType(kind)->isActive(skin); }
    static bool isSkinUnlocked(kSkinType kind, const Skin* skin) { return getSkinType(kind)->isUnlocked(skin); }
    static void activeSkin(kSkinType kind, int id) { getSkinType(kind)->setActiveSkin(id); }
    static void unlockSkin(kSkinType kind, int id) { getSkinType(kind)->setUnlock(id); }
    static std::vector<int> getLockedSkinIds(kSkinType kind) { return getSkinType(kind)->getLockedSkinIds(); }

    /// The id worn of each kind, in kind order.
    std::vector<int> activeSkinIds() const;
    /// A skin that waits for a level has no price, so it counts too.
    bool canUnlockAnySkinByCoin() const;
    Skin* getNextUnlockSkinByLevel(int level) const;
    bool haveNewSkin() const;

    void loadEventSkins();
    /// Adds the postcard's skin, if it has one that is not here yet.
    void loadEventSkin(const EventAchievement& postcard);
    /// The postcard's files have arrived: its skin becomes usable, and moves if it turned out to be of another kind.
    void updateEventSkinLoadingState(const EventAchievement& postcard);
    void activeEventSkin(const EventAchievement& postcard);

    /// Loads everything anew, as a launch does.
    void init();
    void saveStateData() const;
    void clearData();

private:
    friend class engine::Immortal<SkinManager>;

    SkinManager();

    void loadSkin();
    void loadStateData();
    SkinType& typeOf(kSkinType kind) const;

    std::vector<engine::RefPtr<SkinType>> _skinTypes;
};
