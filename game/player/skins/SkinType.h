#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/player/skins/Skin.h"

/// All skins of one kind, with those that the player owns, wears and has seen.
class SkinType : public engine::Ref {
public:
    explicit SkinType(kSkinType kind) : _type(kind) {}

    kSkinType getType() const { return _type; }
    int getDefaultSkinId() const { return defaultSkinId(_type); }

    /// In shop order; never empty.
    const std::vector<engine::RefPtr<Skin>>& getSkins() const { return _skins; }
    Skin* getSkinById(int id) const;
    /// Appends a skin, but keeps the bonus skin last.
    void addSkin(Skin* skin);
    void removeSkin(Skin* skin);

    /// Never null: when the chosen skin is gone or still loading, the first one stands in until the next launch.
    Skin* getActiveSkin();
    bool isActive(const Skin* skin) const { return skin->getId() == _activeId; }
    bool canActiveSkin(int id) const;
    /// Does not check that the skin exists or is owned.
    void setActiveSkin(int id);

    /// Postcard skins always count as owned.
    bool isUnlocked(const Skin* skin) const;
    void setUnlock(int id);
    std::vector<int> getUnlockedSkinIds() const;
    /// Adds the ids to those owned. True when the player owned a skin that `ids` lacks.
    bool setUnlockedSkinIds(const std::vector<int>& ids);
    /// What is still for sale, in shop order.
    std::vector<int> getLockedSkinIds() const;
    /// Hands out the skins whose level the player has reached. Does not save: it runs again at every launch.
    void checkToUnlockSkinByLevel();
    /// The locked skin whose span of levels holds that classic index, or null.
    Skin* getNextUnlockSkinByLevel(int level) const;

    /// Whether the shop shows its NEW badge for this kind.
    bool haveNewSkin() const;
    void setAllViewd();
    void resetViewSkinCount();

    /// Where a skin's art lies; the level objects add the endings. `eventIndex` is 0 or less for a built-in skin.
    std::string getSkinFilePath(int id, int eventIndex) const;
    /// Frame-name pattern: for balls with one "%d" left for the colour, for emoji a prefix, otherwise empty.
    std::string getSkinFrameFormat(int id, int eventIndex) const;

    void parseStateData(const engine::Json& state);
    /// Owns these bought skins too, without saving; answers how many the state file had lost.
    int ownBought(const std::vector<int>& ids);
    /// Leaves out a skin whose purchase has not reached the player's file yet.
    engine::Json getStateData() const;
    /// Owns the free skins and wears the one remembered in the settings.
    void initDefaultData();
    /// Does not save.
    void clearData();

    friend void from_json(const engine::Json& page, SkinType& type);

private:
    const kSkinType _type;
    int _activeId = 0;
    std::vector<engine::RefPtr<Skin>> _skins;
    std::set<int> _unlocked;
    /// A count and not a set of ids, so that a catalogue that grows brings the badge back.
    int _viewdCount = 0;
};
