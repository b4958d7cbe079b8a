/*
 * Builds the scene of one city from its tile map and JSON, and sorts touches into moving the map
 * or tapping a building. init picks the city, loads its sheets and prices and registers with
 * BuildingManager before build creates the contents. A blocker holds touches back until the
 * opening zoom ends. Upgrades arrive through onBuildingUpgrade and may open the next block;
 * rewards wait in UserData until a dialog offers them, and the dialog of a finished city can lead
 * on to travelTo.
 */
#include "game/city/City.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/TextUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/effects/TileMap.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "game/app/LoadingLayer.h"
#include "game/app/Sounds.h"
#include "game/city/BuildingManager.h"
#include "game/city/dialogs/CityListDialog.h"
#include "game/city/dialogs/DialogBlockCleared.h"
#include "game/city/dialogs/DialogCityDone.h"
#include "game/city/map/TextBubble.h"
#include "game/city/scene/CitySheets.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/Fireworks.h"
#include "game/level/scene/GameScene.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/coins/CoinHud.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr const char* kBlockerName = "blocker";
constexpr float kIntroScale = 0.35f;
constexpr float kIntroSeconds = 0.4f;
constexpr int kFingerZ = 9999;

// Keeps the highest value seen, so a visit to an earlier city takes nothing back: with 3 stored, a
// 2 leaves 3.
void raiseSetting(const char* key, int value) {
    Settings::set(key, std::max(Settings::getInt(key, 0), value));
}

}  // namespace

// The state is not read. The city comes from the name that recordVisit saved in Settings.
bool City::init(orrin::SceneState*) {
    return init(BuildingManager::shared()->getCurrentCityInfo());
}

orrin::SceneState* City::getState() {
    return orrin::makeState<City>();
}

// hasNewCity is asked first, which spares reading the map files on an ordinary visit. The detour
// applies until recordVisit stores the new length of the list; when nothing is unfinished, `info`
// stands.
CityInfo City::shownFor(const CityInfo& info) {
    const BuildingManager* manager = BuildingManager::shared();
    const CityInfo unfinished = manager->hasNewCity() ? manager->getUnfinishedCityInfo() : CityInfo();
    return unfinished.name.empty() ? info : unfinished;
}

bool City::prepare() {
    return addNextCitySheet();
}

bool City::init(const CityInfo& info) {
    if (!StatefulScene::init(nullptr)) return false;
    BuildingManager* manager = BuildingManager::shared();
    _info = shownFor(info);
    // Nothing, when `prepare` has come first.
    addCitySheets();
    // Has to come before build, since recordVisit saves the id found in this file; otherwise the
    // id of the city loaded before would be used.
    manager->loadCityReward(_info.getPath("cityRewards.json"));
    // From here on the manager's calls reach this scene, but those that touch the map need
    // createMap to have run.
    manager->setCity(this);
    build();
    return true;
}

// The order matters. Objects and buildings become children of the map, so createMap precedes them;
// block 0 is opened before needTutorial looks there for a building on sale; and recordVisit comes
// after the blocks are filled, because it asks whether the city is cleared.
void City::build() {
    createToolBox();
    createMap();
    const Json mapData = orrin::parseJsonFile(_info.getPath("map.json"));
    createSceneObjects(mapData);
    createBuildings(mapData);
    createBackgrounds(mapData);
    unlockStartUpBuildings();
    _blocks.catchUp();

    orrin::make<orrin::ShallowTouches>(this)->setName(kBlockerName);
    Sounds::playBackgroundMusic("sfx/build_bg.mp3");
    if (needTutorial()) startTutorial();
    recordVisit();
}

void City::createToolBox() {
    Node* layout = orrin::makeNodeWithXml(this, "layout/build/city.xml");
    // Without the layout, _toolBox and _coinHud stay null, which setToolBoxVisible and
    // showCityList allow for.
    if (!layout) return;
    layout->setLocalZOrder(1);
    _toolBox = orrin::findChildById(layout, "toolBox");

    orrin::onClick(layout, "btn_cityList", [this] { showCityList(); });
    orrin::onClick(layout, "btn_back", [this] {
        const auto backToLevels = [this] {
            // Set while the level scene is being made, not at the tap. A travel to another city
            // leaves it false, so the sheets stay loaded and the next city's sweep drops those it
            // does not use.
            _releaseOnExit = true;
            Sounds::playBackgroundMusic(Sounds::DEFAULT_MUSIC);
            return orrin::create<GameScene>();
        };
        LoadingLayer::leaveScene(*this, backToLevels, false, kTransition);
    });

    if (auto* title = orrin::findChildById<Label>(orrin::findChildById(layout, "cityNameBg"), "cityName")) {
        title->setString(orrin::L_STR("CITY") + " " + _info.name);
        // The plate is at least 136 wide and leaves 20 beyond the text: a title of 100 gives 136,
        // one of 150 gives 170. Centring follows, since it depends on the new size.
        title->getParent()->setContentSize({std::max(136.0f, orrin::getScaledSize(title).width + 20), 48});
        Align(title).center();
    }
    if ((_coinHud = orrin::findChildById(layout, CoinHud::kName))) {
        // Draw order is compared among siblings, so the counter must be a child of the scene
        // itself to be moved above or below the dialogs.
        orrin::resetParent(_coinHud, this);
        _coinHud->setLocalZOrder(CoinHud::kAboveDialogsZ);
    }
}

void City::createMap() {
    _map = TileMap::create(BuildingManager::shared()->getCityMap(_info.name));
    // An empty map stands in for one that does not load, so the code after this can use _map
    // without a test.
    if (!_map) _map = engine::create<TileMap>();
    addChild(_map);
    _map->setAnchorPoint(kAnchorMiddle);
    _map->setScale(MapNavigator::kMinScale);
    Align(_map).center();
    hideAllBuildingLayers();

    const Size tile = _map->getTileSize();
    // The size is that of the whole city before scaling: tiles of 64 by 32 and a city of 10 by 20
    // give 640 by 640.
    _navigator.emplace(*_map, Size(tile.width * _info.size.width, tile.height * _info.size.height));
}

void City::hideAllBuildingLayers() {
    for (TileLayer* layer : _map->getLayers()) {
        // Picks out the names that setBuildingLayerVisible composes: "s0_b1_2" splits into three
        // parts. Any other layer with exactly two underscores in its name would be hidden too.
        if (orrin::split(layer->getName(), '_').size() == 3) layer->setVisible(false);
    }
}

void City::createSceneObjects(const Json& mapData) {
    for (const Json& entry : optArray(mapData, "objects")) {
        auto* object = orrin::make<SceneObject>(_map, entry);
        // The map owns the object; this is a plain pointer for lookups by id. If an id occurs
        // twice, both objects are on the map but the later one is found.
        _objects[object->getId()] = object;
    }
}

void City::createBuildings(const Json& mapData) {
    for (const Json& entry : optArray(mapData, "buildings")) {
        auto* building = orrin::make<Building>(_map, entry);
        building->addListener(this);
        _blocks.add(building);
    }
}

void City::createBackgrounds(const Json& mapData) {
    constexpr int kPlainColor = 0;
    for (const Json& entry : optArray(mapData, "bgs")) {
        // An entry without a type counts as plain, and one without a colour is white. The layer
        // lies at -1, behind the map.
        if (opt(entry, "type", kPlainColor) != kPlainColor) continue;
        addChild(LayerColor::create(orrin::toColor4B(opt(entry, "color", "#FFFFFF"))), -1);
    }
}

// A city with id 2 stores 2 as unlocked, or 3 once it is cleared. Storing the length of the list
// makes hasNewCity false, so this must not run before shownFor has chosen the city.
void City::recordVisit() const {
    const BuildingManager* manager = BuildingManager::shared();
    if (!_info.name.empty()) Settings::set(Settings::kCurrentCity, _info.name);
    raiseSetting(Settings::kCityUnlocked, manager->getCityId() + (cityCleared() ? 1 : 0));
    raiseSetting(Settings::kCityViewd, static_cast<int>(manager->getCitiesInfo().size()));
}

void City::onEnter() {
    StatefulScene::onEnter();
    orrin::registerTouchEvents(this);
    scheduleUpdate();
}

void City::onEnterTransitionDidFinish() {
    StatefulScene::onEnterTransitionDidFinish();
    LoadingLayer::disappear();
    scheduleOnce([this] { sweep(); }, 1, "sweep");
    const Building* next = getFirstNotMaxLevelBuilding();
    // The target is worked out for the scale at the end of the zoom, not the present one, so that
    // the building is centred when both movements stop together. In a finished city there is no
    // pan, just the zoom.
    Action* pan =
        next ? moveTo(kIntroSeconds, _navigator->getPositionCentering(next->getPosition(), kIntroScale)) : nullptr;
    _map->runAction(sequence(delay(0.5f), spawn(scaleTo(kIntroSeconds, kIntroScale), pan), call([this] {
                                 removeChildByName(kBlockerName);
                                 offerEarlierReward();
                             })));
}

void City::sweep() {
    // A city needs more texture memory than any other screen, and nothing of what the last one left in the cache. The
    // sheets of the city before, on a travel, go one a frame.
    if (letGoOfASheetNotInUse()) return scheduleOnce([this] { sweep(); }, 0, "sweep");
    TextureCache::get().removeUnusedTextures();
    // Not before the sweep, which would take them again: the list, and the cover of the way back.
    CityListDialog::askForPictures();
    LoadingLayer::askForPictures();
}

void City::onExit() {
    StatefulScene::onExit();
    EventDispatcher::get().removeAllOf(this);
    // The exchange clears the mark as it reads it, so one request leads to one upload even if the
    // scene exits again.
    if (std::exchange(_uploadOnExit, false)) AccountStore::shared()->uploadDataToServer();
    if (_releaseOnExit) releaseCitySheets();
    if (_map) {
        for (const std::string& picture : _map->getPictures()) TextureCache::get().removeTextureForKey(picture);
    }
}

void City::update(float) {
    _navigator->followPinch();
}

void City::travelTo(const CityInfo& info) {
    // `info` is copied into the callback because the new scene is made later, when the caller's
    // variable may be gone: the callback in offerBlockReward passes a local one. `prepare` loads
    // the sheets behind the cover, ahead of init.
    LoadingLayer::leaveScene(
        *this, [info] { return orrin::create<City>(info); }, true, kTransition, prepare);
}

void City::showCityList() {
    auto* list = orrin::show<CityListDialog>();
    if (!list || !_coinHud) return;
    _coinHud->setLocalZOrder(CoinHud::kBelowDialogsZ);
    // The counter is held by a counted reference, so the callback still has a valid node if the
    // scene is taken down along with the list.
    list->setOnExitCallback([hud = RefPtr(_coinHud)] { hud->setLocalZOrder(CoinHud::kAboveDialogsZ); });
}

void City::setToolBoxVisible(bool visible) {
    for (Node* node : {_toolBox, _coinHud}) {
        if (node) node->setVisible(visible);
    }
}

void City::showFireworks() {
    getFireworks(0);
    getFireworks(1);
}

void City::getFireworks(int set) {
    fireConfettiPair(*this, set);
}

SceneObject* City::getSceneObject(int id) const {
    const auto object = _objects.find(id);
    return object == _objects.end() ? nullptr : object->second;
}

void City::setBuildingLayerVisible(const Building& building, bool visible) {
    for (const int number : {1, 2}) {
        // Building 1 of block 0 has the layers "s0_b1_1" and "s0_b1_2"; a map may lack either.
        const std::string name = format("s%d_b%d_%d", building.getBlockId(), building.getBuildingId(), number);
        if (TileLayer* layer = _map->getLayer(name)) layer->setVisible(visible);
    }
}

Building* City::findBuildingAt(const Touch& touch) const {
    // Goes from the last child to the first, so that of overlapping buildings the one in front
    // wins. While the tutorial's bubble exists, the first building alone can be hit.
    for (auto node = _map->getChildren().rbegin(); node != _map->getChildren().rend(); ++node) {
        auto* building = dynamic_cast<Building*>(node->get());
        if (building && (!_tutorialPopup || building->isFirstBuilding()) && building->onTouchBegan(touch))
            return building;
    }
    return nullptr;
}

bool City::onTouchBegan(const Touch& touch) {
    _navigator->press(touch);
    return true;
}

void City::onTouchEnded(const Touch& touch) {
    // Buildings hear nothing at the press. After the navigator accepts the release as a tap,
    // findBuildingAt calls the building's onTouchBegan as the hit test, and onTouchEnded completes
    // the tap.
    if (Building* building = _navigator->release(touch) ? findBuildingAt(touch) : nullptr)
        building->onTouchEnded(touch);
}

// The whole block refreshes its icons, the upgraded building included, and not just at the top
// level. Later blocks are considered when this building can rise no further.
void City::onBuildingUpgrade(const Building& building) {
    setBuildingLayerVisible(building, true);
    for (Building* neighbour : _blocks.get(building.getBlockId())) neighbour->updateOnUpgradeIcon();
    if (building.isAtMaxLevel()) _blocks.advance(building.getBlockId());
}

void City::unlockStartUpBuildings() {
    // One write for the whole block rather than one for each building, for each waits for the disk: on a busy machine
    // the block's took 35 to 48 ms one by one, and takes 2 ms together.
    UserData::shared()->transaction([this] { _blocks.open(0); });
}

void City::recordBlockReward(const Building& building) const {
    const int block = building.getBlockId();
    // Finishing a block of three is recorded when its third building reaches the top, not at the
    // first two. A block that pays nothing leaves no record for offerEarlierReward.
    if (!building.isAtMaxLevel() || !_blocks.isCleared(block)) return;
    const int coins = BuildingManager::shared()->getBlockCoinRewards(building.getCityId(), block);
    if (coins > 0) UserData::shared()->addBlockReward({.city = building.getCityId(), .block = block, .coins = coins});
}

/// One whose dialog a resize, a kill or a way out took away. One at a time: the next comes with the next visit.
void City::offerEarlierReward() {
    const std::vector<BlockReward> rewards = UserData::shared()->getBlockRewards();
    if (rewards.empty()) return;
    // Block ids repeat from city to city, so the claim is marked only for a reward of this one; a
    // reward from another city must not use up the same number here.
    if (rewards.front().city == BuildingManager::shared()->getCityId()) claimBlockReward(rewards.front().block);
    offerBlockReward(rewards.front());
}

void City::offerBlockReward(const BlockReward& reward) {
    // A reward that a kill took away is offered again at the next visit, but its block has ended only once. One that
    // pays nothing is not kept, so it is offered only once anyway.
    if (reward.coins <= 0 || UserData::shared()->markBlockRewardOffered(reward)) {
        // Ids count from 0 and the event from 1: block 2 of city 0 is reported as block 3 of city
        // 1.
        Stats::onEvent("City_finish_block", {{"city", reward.city + 1}, {"block", reward.block + 1}});
    }
    BuildingManager* manager = BuildingManager::shared();
    // A reward from another city, or from a city with work left, gets the block's dialog, and none
    // if it pays nothing. Finishing this city shows the closing dialog even for 0 coins.
    if (reward.city != manager->getCityId() || !cityCleared()) {
        if (reward.coins > 0) orrin::show<DialogBlockCleared>(reward, 0.0f);
    } else if (auto* dialog = orrin::show<DialogCityDone>(reward, 0.0f)) {
        // The callback captures the manager and not this scene, then asks it for the city that is
        // alive at that moment; there may be none, or a rebuilt one.
        dialog->setOnExitCallback([manager, dialog] {
            // A dialog also leaves when its scene is taken down, and then nobody is going anywhere.
            const CityInfo next = manager->getNextCityInfo();
            if (dialog->isDismissed() && !next.name.empty() && manager->getCity()) manager->getCity()->travelTo(next);
        });
    }
}

void City::clearBlock() {
    for (const auto& [id, block] : _blocks.getAll()) {
        if (_blocks.isCleared(id)) continue;
        for (Building* building : block) {
            if (!building->isAtMaxLevel()) building->upgradeToMaxLevel(building == block.back());
        }
        // Shows the middle of the block: of five buildings the one at index 2. The return keeps it
        // to one block a call.
        bringToCenter(*block[block.size() / 2]);
        return;
    }
}

void City::clearCity() {
    const Building* lastRaised = nullptr;
    for (const auto& [id, block] : _blocks.getAll()) {
        for (Building* building : block) {
            if (building->isAtMaxLevel()) continue;
            // The flag is true for one building at most, the last of the last block, where
            // clearBlock sets it for the last of its own block.
            building->upgradeToMaxLevel(building == _blocks.getAll().rbegin()->second.back());
            lastRaised = building;
        }
    }
    if (lastRaised) bringToCenter(*lastRaised);
}

void City::bringToCenter(const Building& building) {
    // `move` takes a distance, so the present position is subtracted: from (-250, -40) to (-300,
    // -100) is a move by (-50, -60). The scale stays as it is.
    move(_navigator->getPositionCentering(building.getPosition(), _map->getScale()) - _map->getPosition());
}

// Depends on unlockStartUpBuildings having run, since a first building that is still locked is not
// for sale.
bool City::needTutorial() const {
    return std::ranges::any_of(_blocks.get(0), [](const Building* building) {
        return building->isFirstBuilding() && building->getLevel() == Building::kForSale;
    });
}

void City::startTutorial() {
    setToolBoxVisible(false);
    if (_tutorialPopup) return;
    // Stays frozen until endTutorial, so each start needs that call before the map can be moved
    // again.
    _navigator->setFrozen(true);

    auto* popup = orrin::make<TextBubble>(this, "city/img_pop_black.png", 34, Size(66, 68));
    popup->setText(orrin::L_STR("BUILDING_TUTORIAL_DESC1"), 467);
    popup->hangFromTop();
    // Set before the finger is tried, because this pointer is what limits taps to the first
    // building; the tutorial works without the finger.
    _tutorialPopup = popup;

    auto* finger = _blocks.get(0).empty() ? nullptr : orrin::create<orrin::SpineAnimation>("spine/finger_click.json");
    if (!finger) return;
    _finger = finger;
    // A child of the map, so that it keeps its place beside the building when the map is scaled or
    // moved by the opening zoom.
    _map->addChild(finger, kFingerZ);
    finger->setPosition(_blocks.get(0).front()->getPosition() + Vec2(10, -10));
    finger->setScale(SceneObject::kSurfaceScale);
    finger->setCascadeOpacityEnabled(true);
    finger->setOpacity(0);
    // Starts invisible and loops every 0.4 + 0.6 + 0.4 = 1.4 s. The plain pointer in the callback
    // holds because the finger itself runs the action.
    finger->runAction(repeatForever(sequence(
        fadeIn(0.4f), call([finger] { finger->setAnimation(1, "finger_click", false); }), delay(0.6f), fadeOut(0.4f))));
}

void City::endTutorial() {
    discard(_tutorialPopup);
    discard(_finger);
    // Undoes the freeze of startTutorial. With the bubble gone as well, findBuildingAt accepts all
    // buildings again.
    _navigator->setFrozen(false);
}
