/*
 * Runs one building on the map, whose level decides its picture, sign, hint and child objects.
 * Below level 0 it carries a sign and stands shifted by _lockedOffset; from 0 on it shows a built
 * picture. Data and looks change separately: upgrade saves the new level at once, while the
 * picture waits for updateBuildingSurface, which runs after the dialog has closed. _sign doubles
 * as the mark that the building still looks unbuilt.
 */
#include "game/city/map/Building.h"

#include <array>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteActions.h"
#include "game/app/Sounds.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/city/dialogs/UpgradeBuildingDialog.h"
#include "game/city/map/Bounce.h"
#include "game/city/map/PointInPolygon.h"
#include "game/city/map/TextBubble.h"
#include "game/player/UserData.h"

using namespace engine;
using orrin::Align;

// Saved levels are used here as they are, so the build stops if the two sets of numbers drift
// apart.
static_assert(Building::kLocked == UserData::kBuildingLocked && Building::kForSale == UserData::kBuildingUnbuilt);

namespace {

constexpr int kWaterZ = 9;
constexpr int kHintZ = 10;
constexpr int kTipZ = 2000;
constexpr Vec2 kAnchorFoot{0.5f, 0};

/// Where a fountain's jet is, from the middle of its picture, by level.
constexpr std::array<Vec2, 3> kWaterOffsets{{{-36, 30}, {-36, 30}, {-36, 50}}};

template <class T>
void removeAndForget(T*& node) {
    // Clears the member as well, since other methods test these pointers to learn what is on show.
    if (node) std::exchange(node, nullptr)->removeFromParent();
}

}  // namespace

bool Building::init(const Json& json) {
    // Has to come first: the ids find the saved level, and the type finds the top level.
    from_json(json, *this);
    _level = UserData::shared()->getBuildingLevel(_cityId, _blockId, _buildingId);
    _maxLevel = BuildingManager::getBuildingMaxLevel(getType());
    makeContent();
    return true;
}

void Building::makeContent() {
    setChildObjectVisible(_level >= 0);
    if (_level >= 0) {
        showLevel();
        BuildingManager::shared()->setBuildingLayerVisible(*this, true);
        return;
    }
    showSurface(BuildingManager::getBuildingSurface(getType(), _level));
    // updateBuildingSurface takes this shift off again when the building is first built.
    setPosition(getPosition() + _lockedOffset);
    _sign = orrin::make<Sprite>(_surface);
    showSign();
}

void Building::showSign() {
    const bool forSale = _level == kForSale;
    _sign->setSpriteFrame(forSale ? "icons/img_forsale.png" : "icons/icon_building_locked.png");
    Align(_sign).center(forSale ? Vec2(10, 30) : Vec2());
}

void Building::showLevel() {
    // A cloud save may hold any number; a picture exists only up to the top level.
    showSurface(BuildingManager::getBuildingSurface(getType(), std::min(_level, _maxLevel)));
    // Anchored at the middle of the foot, so that pictures of different heights stand on the same
    // spot.
    _surface->setAnchorPoint(kAnchorFoot);
    if (isSpecial()) runFountainAnimation();
    if (isAtMaxLevel()) {
        removeAndForget(_hint);
    } else {
        runOnUpgradeAnimation();
    }
}

void Building::setChildObjectVisible(bool visible) const {
    for (const int id : _childObjects) {
        if (SceneObject* object = BuildingManager::shared()->getSceneObject(id)) object->setVisible(visible);
    }
}

void Building::runFountainAnimation() {
    if (!_water) {
        _water = orrin::make<Sprite>(_surface);
        _water->setSpriteFrame("city/water_1.png");
        _water->setLocalZOrder(kWaterZ);
        _water->setScale(0.6f);
        _water->runAction(repeatForever(animate(orrin::createAnimation("city/water_%d.png", 1, 3, 0.08f))));
    }
    // The sprite is kept from level to level and only moved. Levels 0 to 2 have their own offsets;
    // from 3 on the water sits in the middle.
    Align(_water).center(_level < std::ssize(kWaterOffsets) ? kWaterOffsets[_level] : Vec2());
}

std::optional<int> Building::getNextPrice() const {
    // Empty at the top level and also when no cost is found. At level 1 this asks for the cost of
    // level 2.
    const auto cost = isAtMaxLevel() ? std::nullopt : BuildingManager::shared()->getUpgradeCost(*this, _level + 1);
    return cost ? std::optional(cost->price) : std::nullopt;
}

std::string Building::getUpdateIcon() const {
    const std::optional<int> price = getNextPrice();
    const bool withinReach = isAtMaxLevel() || (price && UserData::shared()->getCoins() >= *price);
    return withinReach ? "icons/img_update.png" : "icons/img_update_nocoins.png";
}

void Building::runOnUpgradeAnimation() {
    if (!_hint) {
        _hint = Sprite::create();
        _surface->addChild(_hint, kHintZ);
    }
    updateOnUpgradeIcon();
}

void Building::updateOnUpgradeIcon() {
    if (!_hint || isAtMaxLevel()) return;
    _hint->setSpriteFrame(getUpdateIcon());
    // This can be called in mid-hop. Without the stop and the fresh alignment, the new loop would
    // start from a raised spot and the hint would stay too high.
    _hint->stopAllActions();
    Align(_hint).center();
    _hint->runAction(repeatForever(sequence(moveBy(0.5f, {0, 30}), moveBy(0.6f, {0, -30}))));
}

bool Building::onTouchBegan(const Touch& touch) {
    // The cheap box test comes first; the triangles of the mesh then keep the picture's empty
    // corners from catching touches.
    if (!_surface->containsWorldPoint(touch.location)) return false;
    const Vec2 point = _surface->convertToNodeSpace(touch.location);
    const auto [vertices, indices] = _surface->getMesh();
    // Adding to i, not subtracting from the unsigned size, keeps this right for an empty list,
    // where size() - 2 would wrap around.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 first = vertices[indices[i]];
        // The first corner is repeated at the end to close the outline.
        const std::array triangle{first, vertices[indices[i + 1]], vertices[indices[i + 2]], first};
        if (Point_In_Polygon_2D(point, triangle)) return true;
    }
    return false;
}

void Building::onTouchEnded(const Touch&) {
    // Turns away a locked building, and also one below the top level that has no price.
    if (_level < kForSale || !(isAtMaxLevel() || getNextPrice())) {
        showTipAnimation(orrin::L_STR("BUILDING_DESC2"));
        return;
    }
    Sounds::playEffect(Sounds::EffectType::kClick);
    runClickAnimation();
    if (isAtMaxLevel()) {
        showTipAnimation(orrin::L_STR("Max Level"));
    } else {
        openUpgradeDialog();
    }
}

void Building::openUpgradeDialog() {
    auto* dialog = orrin::show<UpgradeBuildingDialog>(this, 0.3f);
    if (!dialog) return;
    // Purchases raise _level while the dialog is open and the map keeps the old picture. Comparing
    // at the exit gives one animation for however many levels were bought, and none if nothing
    // was.
    dialog->setOnExitCallback(guarded(this, [this, levelAtOpen = _level] {
        if (_level != levelAtOpen) runUpgradeBuildingAnimation();
    }));
}

void Building::showTipAnimation(const std::string& text) {
    if (!_tip) {
        // Belongs to the parent, so it does not jump along with the building, and its position is
        // set in the parent's coordinates.
        _tip = orrin::make<TextBubble>(getParent(), "common/img_city_title_bg.png", 71, Size(50, 20));
        _tip->setLocalZOrder(kTipZ);
    }
    _tip->setText(text, isAtMaxLevel() ? 0 : 780);
    _tip->setPosition(getPosition() + Vec2(0, _level >= 0 ? orrin::getScaledSize(_surface).height / 4 : 0));
    // A second tap while the tip is showing starts it over instead of running two fades at once.
    _tip->stopAllActions();
    _tip->setOpacity(0);
    _tip->runAction(sequence(showSelf(), fadeIn(0.1f), delay(2), fadeOut(0.1f), hideSelf()));
}

void Building::runClickAnimation() {
    // Before the building is built, only its sign jumps.
    Node* target = _sign ? static_cast<Node*>(_sign) : this;
    target->runAction(bounce(isSpecial() ? 0.5f : 0.4f));
}

void Building::setLevel(int level) {
    // Set before the transaction, because recordBlockReward is handed this building and has to see
    // the new level.
    _level = level;
    // In the same write as the level, so that the reward for a block that this finishes cannot be lost.
    UserData::shared()->transaction([this] {
        UserData::shared()->updateBuildingLevel(_cityId, _blockId, _buildingId, _level);
        if (City* city = BuildingManager::shared()->getCity()) city->recordBlockReward(*this);
    });
}

void Building::unlock() {
    // The tip may still say that the building is locked.
    removeAndForget(_tip);
    setLevel(kForSale);
    if (!_sign) return;
    showSign();
    _sign->runAction(hop(88, 0.135f, 0.215f, {{0.135f, 1, 1.4f}, {0.215f, 1, 0.6f}, {0.265f, 1, 1}}));
}

// Changes the data and the child objects only. The building's own picture is left for the
// animation that follows the dialog.
void Building::upgrade() {
    if (City* city = BuildingManager::shared()->getCity()) city->markForUpload();
    setChildObjectVisible(true);
    setLevel(_level + 1);
}

// Puts back the field and the child objects but writes nothing to the player's data.
void Building::undoUpgrade(int level) {
    _level = level;
    setChildObjectVisible(_level >= 0);
}

void Building::reportUpgrade() const {
    // Ids and levels count from 0 here and from 1 in the event: block 2 at level 0 is reported as
    // block 3, level 1.
    Stats::onEvent("City_upgrade_building",
                   {{"city", _cityId + 1}, {"block", _blockId + 1}, {"build", _buildingId + 1}, {"level", _level + 1}});
}

void Building::upgradeToMaxLevel(bool animate) {
    // A building already at the top is not saved again, but its picture is still refreshed below.
    if (!isAtMaxLevel()) setLevel(_maxLevel);
    if (animate) {
        runUpgradeBuildingAnimation();
    } else {
        updateBuildingSurface();
    }
    setChildObjectVisible(true);
}

void Building::runUpgradeBuildingAnimation() {
    if (_sign) {
        _sign->runAction(spawn(sequence(delay(0.05f), hop(98, 0.135f, 0.165f, {})),
                               sequence(scaleTo(0.05f, 1.1f, 0.8f), scaleTo(0.135f, 0.9f, 1.2f),
                                        scaleTo(0.21f, 1.1f, 0.8f), scaleTo(0.265f, 1))));
    } else {
        runClickAnimation();
    }
    if (auto* confetti = isAtMaxLevel() ? ParticleSystem::create("particle/building_complete.plist") : nullptr) {
        confetti->setAutoRemoveOnFinish(true);
        addEffect(confetti, getPosition() + Vec2(0, 100));
    }
    // With a sign the picture changes at 0.3 seconds, shortly before the sign's jump ends at 0.05
    // + 0.135 + 0.165 = 0.35. Without one it changes at 0.13, early in the bounce.
    runAction(sequence(delay(_sign ? 0.3f : 0.13f), call([this] { updateBuildingSurface(); }), delay(0.2f),
                       isAtMaxLevel() ? call([this] { showMaxLevelAnimations(); }) : nullptr));
}

void Building::updateBuildingSurface() {
    Sounds::playEffect(Sounds::EffectType::kBoardJump);
    if (_sign) {
        // Forgetting the sign also makes this a one-time step, so the shift from makeContent is
        // taken off exactly once.
        removeAndForget(_sign);
        setPosition(getPosition() - _lockedOffset);
        runAction(hop(-30, 0.1f, 0.25f, {{0.1f, 1.1f, 0.8f}, {0.25f, 1, 1}}));
    }
    showLevel();
    if (_listener) _listener->onBuildingUpgrade(*this);
}

void from_json(const Json& json, Building& building) {
    building.readPlacement(json);
    readField(json, "cityId", building._cityId);
    readField(json, "blockId", building._blockId);
    readField(json, "buildingId", building._buildingId);
    readField(json, "children", building._childObjects);
    building._lockedOffset = {opt<float>(json, "lockedOffX"), opt<float>(json, "lockedOffY")};
}

void to_json(Json& json, const Building& building) {
    to_json(json, static_cast<const SceneObject&>(building));
    // Adds just the ids to what the base writes. The level is not among them, because init reads
    // it from the player's data.
    json.update({{"cityId", building._cityId}, {"blockId", building._blockId}, {"buildingId", building._buildingId}});
}
