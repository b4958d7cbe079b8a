#pragma once

#include <optional>
#include <vector>

#include "game/city/map/SceneObject.h"
#include "game/city/model/CityTypes.h"

namespace orrin {
class SpineAnimation;
}
class BuildingListener;
class TextBubble;

/// A plot on a city's map and what has been built on it, made from an entry of "buildings" in its "map.json". Once
/// built, it stands on its position; an empty plot is centred on it.
///
/// Its level only rises, and is stored at once. Its picture catches up when the upgrade dialog has closed.
class Building : public SceneObject {
public:
    static constexpr int kLocked = -2;
    static constexpr int kForSale = -1;

    bool init(const engine::Json& json);
    /// There is one listener, which must outlive the building.
    void addListener(BuildingListener* listener) { _listener = listener; }

    BuildingType getType() const { return static_cast<BuildingType>(_type); }
    int getCityId() const { return _cityId; }
    int getBlockId() const { return _blockId; }
    int getBuildingId() const { return _buildingId; }
    /// `kLocked`, `kForSale`, or from 0 up when it is built.
    int getLevel() const { return _level; }
    int getMaxLevel() const { return _maxLevel; }
    bool isAtMaxLevel() const { return _level >= _maxLevel; }
    /// The price of the next level; nothing when that cannot be bought.
    std::optional<int> getNextPrice() const;
    /// The one that the tutorial is about.
    bool isFirstBuilding() const { return _cityId == 0 && _blockId == 0 && _buildingId == 0; }
    /// A fountain: it opens with its block, and holds up no other building.
    bool isSpecial() const { return getType() == BuildingType::kFountain || getType() == BuildingType::kFountain2; }

    /// Puts a locked plot up for sale.
    void unlock();
    /// One level up, as the purchase of it delivers it (UserData::useCoin), in the same write as the payment.
    void upgrade();
    /// After a purchase of the upgrade that could not be stored, and so left the player's data at `level`.
    void undoUpgrade(int level);
    /// Once the purchase is stored.
    void reportUpgrade() const;
    /// For developers.
    void upgradeToMaxLevel(bool animate);
    /// The arrow over a building that can grow is grey while the player cannot pay.
    std::string getUpdateIcon() const;
    void updateOnUpgradeIcon();
    void setChildObjectVisible(bool visible) const;

    // The scene hands these its taps. The first tells whether the touch is on the opaque part of the picture.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

    friend void from_json(const engine::Json& json, Building& building);
    /// For placement tools.
    friend void to_json(engine::Json& json, const Building& building);

protected:
    void makeContent() override;

private:
    void setLevel(int level);
    void showSign();
    void showLevel();
    void openUpgradeDialog();
    void showTipAnimation(const std::string& text);
    void runClickAnimation();
    void runFountainAnimation();
    void runOnUpgradeAnimation();
    void runUpgradeBuildingAnimation();
    void updateBuildingSurface();

    // The top level's festivities, in BuildingCelebration.cpp.
    void showMaxLevelAnimations();
    void addEffect(engine::Node* effect, engine::Vec2 position) const;
    void releaseBalloons() const;
    void setOffFireworks(bool overBlock) const;
    static orrin::SpineAnimation* getBalloon(const std::string& colour, bool fromLeft);
    static orrin::SpineAnimation* getRandomFireworks(float wait);
    void showBlockClearDialogs() const;

    int _cityId = 0;
    int _blockId = 0;
    int _buildingId = 0;
    int _level = kLocked;
    int _maxLevel = 0;
    /// Ids of the scenery that appears once it is built.
    std::vector<int> _childObjects;
    /// From the foot of the building to the middle of its empty plot.
    engine::Vec2 _lockedOffset;
    BuildingListener* _listener = nullptr;

    /// There for exactly as long as the empty plot shows.
    engine::Sprite* _sign = nullptr;
    engine::Sprite* _hint = nullptr;
    engine::Sprite* _water = nullptr;
    /// A child of the map, so that it lies over the neighbours.
    TextBubble* _tip = nullptr;
};
