#pragma once

#include <map>
#include <optional>
#include <set>

#include "Velko/Classes/scenes/StatefulScene.h"
#include "game/city/map/Building.h"
#include "game/city/map/BuildingListener.h"
#include "game/city/model/CityRecords.h"
#include "game/city/scene/CityBlocks.h"
#include "game/city/scene/MapNavigator.h"
#include "game/player/UserData.h"

namespace engine {
class TileMap;
}

/// The scene of one city: its map with buildings and scenery, under a title and a few buttons (docs/city.md).
class City : public orrin::StatefulScene, public BuildingListener {
public:
    /// For every way in and out.
    static constexpr const char* kTransition = "trans/trans_loading_buidling";

    /// While there is a city that the player has not seen, the first unfinished one is shown instead of `info`.
    bool init(const CityInfo& info);
    /// A step of the part of `init` that takes longest, for frames of their own before it, behind the cover. Whether
    /// that part is done.
    static bool prepare();
    /// The current city.
    bool init(orrin::SceneState* state) override;
    orrin::SceneState* getState() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;

    /// Leaves for another city, behind the loading layer.
    void travelTo(const CityInfo& info);
    /// Has the cloud save brought up to date when the player leaves.
    void markForUpload() { _uploadOnExit = true; }
    /// The buttons, the title and the coin counter.
    void setToolBoxVisible(bool visible);
    void showFireworks();

    // The map

    engine::TileMap* getMap() const { return _map; }
    SceneObject* getSceneObject(int id) const;
    /// The details on the ground that come with a building.
    void setBuildingLayerVisible(const Building& building, bool visible);
    /// The nearest building that has an opaque pixel under the touch, or null.
    Building* findBuildingAt(const engine::Touch& touch) const;
    void move(engine::Vec2 delta) { _navigator->move(delta); }
    void scale(float scale) { _navigator->scale(scale); }

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch) { _navigator->drag(touch); }
    void onTouchEnded(const engine::Touch& touch);
    /// Never a tap: fingers are cancelled when a dialog or a shield comes up under them.
    void onTouchCancelled(const engine::Touch& touch) { _navigator->release(touch); }

    // Progress

    const CityBlocks& getBlocks() const { return _blocks; }
    void onBuildingUpgrade(const Building& building) override;
    void unlockStartUpBuildings();
    bool blockCleared(const Building& building) const { return _blocks.isCleared(building.getBlockId()); }
    bool cityCleared() const { return _blocks.areAllCleared(); }
    /// True only the first time, since a block's last two buildings may be finished within one celebration.
    bool claimBlockReward(int blockId) { return _rewardedBlocks.insert(blockId).second; }
    /// Keeps the reward of the building's block, when the building has just finished it, until it is claimed.
    void recordBlockReward(const Building& building) const;
    /// Opens the dialog of a reward that has been earned and not claimed: that of the city, when it finishes this one.
    void offerBlockReward(const BlockReward& reward);
    Building* getFirstNotMaxLevelBuilding() const { return _blocks.findFirstUnfinished(); }
    std::vector<engine::Vec2> getBlockBuildingPosition(const Building& building) const {
        return _blocks.getFinishedPositionsAround(building);
    }
    // For developers: these finish the first unfinished block, or all of them, for free.
    void clearBlock();
    void clearCity();

    // The tutorial, which holds the map still and points at the first building until that is tapped.

    bool needTutorial() const;
    void startTutorial();
    void endTutorial();

private:
    static CityInfo shownFor(const CityInfo& info);
    void build();
    void createToolBox();
    void createMap();
    void hideAllBuildingLayers();
    void createSceneObjects(const engine::Json& mapData);
    void createBuildings(const engine::Json& mapData);
    void createBackgrounds(const engine::Json& mapData);
    void recordVisit() const;
    void showCityList();
    void bringToCenter(const Building& building);
    void getFireworks(int set);
    void offerEarlierReward();
    /// Lets go of the pictures that the city does not show, over a few frames.
    void sweep();

    CityInfo _info;
    engine::TileMap* _map = nullptr;
    std::optional<MapNavigator> _navigator;
    CityBlocks _blocks;
    std::map<int, SceneObject*> _objects;
    std::set<int> _rewardedBlocks;

    engine::Node* _toolBox = nullptr;
    engine::Node* _coinHud = nullptr;
    /// Both are there for as long as the tutorial runs.
    engine::RefPtr<engine::Node> _tutorialPopup, _finger;

    bool _uploadOnExit = false;
    bool _releaseOnExit = false;
};
