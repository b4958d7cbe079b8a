/*
 * Stages the celebration for a building that has reached its top level. showMaxLevelAnimations
 * first settles whether the block's reward is claimed, and that answer decides both how far the
 * fireworks spread and whether a touch shield and the reward dialogs follow. Effects are added to
 * the building's parent, in the same coordinates as the building itself, so the building must be
 * on the map before this runs.
 */
#include <array>

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Shuffle.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "game/app/Sounds.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/city/map/Building.h"
#include "game/level/objects/Effects.h"
#include "game/player/UserData.h"
#include "game/results/Festivities.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::shuffled;
using orrin::SpineAnimation;

namespace {

// Added to the building's own draw order, so an effect covers neighbours that are up to 99 above
// it.
constexpr int kAboveBuildingZ = 100;
constexpr int kShieldZ = 100;
constexpr float kSecondsToReward = 3.2f;

constexpr Vec2 kBalloonsAbove{0, 230};
constexpr std::array kBalloonColours{"img_balloon_blue", "img_balloon_green", "img_balloon_red", "img_balloon_yellow"};
/// Of those on the right; the left ones mirror them.
constexpr std::array<Vec2, 6> kBalloonOffsets{{{58, -73}, {102, -41}, {140, 1}, {114, 25}, {56, 44}, {85, -7}}};

constexpr Vec2 kFireworksAbove{0, 350};
constexpr float kFireworksSeconds = 2.5f;
/// How many rockets stay over the building itself when the whole block joins in.
constexpr int kOwnFireworks = 3;
// clang-format off
constexpr std::array<Vec2, 18> kFireworkOffsets{{
    {0, 0}, {139, 37}, {-40, 115}, {-135, -33}, {-109, -180}, {68, -240}, {143, -135}, {148, -23}, {60, 114},
    {-98, 45}, {-44, -230}, {82, -138}, {-83, -44}, {106, -44}, {-23, 47}, {-132, 91}, {8, 164}, {-148, -140}}};
// clang-format on

}  // namespace

void Building::showMaxLevelAnimations() {
    City* city = BuildingManager::shared()->getCity();
    // The claim is attempted only for a cleared block, as && stops at a false left side. If it
    // answers false, the building still gets its own effects, but no shield, no dialogs and no
    // fireworks over its neighbours.
    const bool cleared = BuildingManager::shared()->blockCleared(*this) && city->claimBlockReward(_blockId);

    if (auto* scissors = engine::create<SpineAnimation>("spine/city_scissors.json")) {
        addEffect(scissors, getPosition());
        playOnceAndRemove(scissors, 0, "animation");
        // The texture is released when the effect leaves the scene, because until then it is still
        // being drawn.
        scissors->setOnExitCallback([] { results::releaseTextures({"spine/city_scissors.png"}); });
    }
    releaseBalloons();
    setOffFireworks(cleared);
    Sounds::playEffect(Sounds::EffectType::kHouseComplete);
    if (!cleared) return;

    auto* shield = engine::create<orrin::ShallowTouches>();
    city->addChild(shield, kShieldZ);
    // The wait runs on the shield, which goes away only after the dialogs have been asked for. The
    // shield belongs to the city, so the callback is tied to this building with guarded: it uses
    // the building's members 3.2 seconds from now.
    shield->runAction(
        sequence(delay(kSecondsToReward), call(guarded(this, [this] { showBlockClearDialogs(); })), removeSelf()));
}

// A null effect is skipped, which lets getBalloon hand on a failed creation without a check by its
// caller.
void Building::addEffect(Node* effect, Vec2 position) const {
    if (!effect) return;
    effect->setPosition(position);
    getParent()->addChild(effect, getLocalZOrder() + kAboveBuildingZ);
}

// Sends up 3 to 5 balloons on each side. Offsets are shuffled per side and not repeated there,
// while the colour count runs on across both sides, so all four colours appear before the fifth
// balloon starts them over. The offset {58, -73} lands at (58, 157) from the building, or at (-58,
// 157) on the left.
void Building::releaseBalloons() const {
    const auto colours = shuffled(kBalloonColours);
    size_t released = 0;
    for (const bool left : {true, false}) {
        const auto offsets = shuffled(kBalloonOffsets);
        const int count = random::integer(3, 5);
        for (const auto [x, y] : std::span(offsets).first(count)) {
            addEffect(getBalloon(colours[released++ % colours.size()], left),
                      getPosition() + kBalloonsAbove + Vec2(left ? -x : x, y));
        }
    }
}

void Building::setOffFireworks(bool overBlock) const {
    const auto offsets = shuffled(kFireworkOffsets);
    // Must not exceed the 18 offsets, since each rocket takes its own.
    const int count = random::integer(8, 14);
    const auto neighbours =
        overBlock ? shuffled(BuildingManager::shared()->getBlockBuildingPosition(*this)) : std::vector<Vec2>();
    for (int i = 0; i < count; ++i) {
        // With 8 rockets, the first 5 can go to neighbours and the last 3 stay here. With 2
        // neighbours, 2 go to them and 6 stay.
        const Vec2 below = i < std::ssize(neighbours) && i < count - kOwnFireworks ? neighbours[i] : getPosition();
        addEffect(getRandomFireworks(random::real(0, kFireworksSeconds)), below + kFireworksAbove + offsets[i]);
    }
}

// The animation is named for the side opposite to the start: a balloon from the left plays
// "right".
SpineAnimation* Building::getBalloon(const std::string& colour, bool fromLeft) {
    auto* balloon = engine::create<SpineAnimation>("spine/city_balloons.json");
    if (!balloon) return nullptr;
    playOnceAndRemove(balloon, 0, fromLeft ? "right" : "left");
    balloon->setAttachment("img_balloon_yellow", colour);
    return balloon;
}

SpineAnimation* Building::getRandomFireworks(float wait) {
    const auto& skeletons = results::kRocketSkeletons;
    auto* rocket = engine::create<SpineAnimation>(skeletons[random::integer(0, skeletons.size() - 1)]);
    results::playLater(rocket, wait, 0, "animation");
    return rocket;
}

// Looks the city up again and checks it, since this runs some seconds after the claim.
void Building::showBlockClearDialogs() const {
    // A block that pays nothing has no reward kept, and a city that pays nothing is celebrated all the same.
    const BlockReward none{.city = _cityId, .block = _blockId};
    if (City* city = BuildingManager::shared()->getCity())
        city->offerBlockReward(UserData::shared()->findBlockReward(_cityId, _blockId).value_or(none));
}
