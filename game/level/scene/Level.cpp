/*
 * Assembles a level inside its scene and holds the state its collaborators share. build runs once
 * per scene: physics world, skins, sky and container first, then the objects, landscape and
 * buttons. rebuildGameContainer is the part that can be repeated for a further stage, and it
 * resets whatever is counted by the stage.
 */
#include "game/level/scene/Level.h"

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/level/objects/LuckyTicket.h"
#include "game/player/UserData.h"

using namespace engine;

namespace {

constexpr Vec2 kGravity{0, -900};
constexpr int kStepsPerSecond = 60;
/// Above the buttons and below the dialogs.
constexpr int kShieldZ = 100;

// Challenge levels advance neither counter.
void countEntry(const Level& level) {
    UserData* player = UserData::shared();
    if (level.isOrdinary()) player->setClassicEnterCount(player->getClassicEnterCount() + 1);
    if (level.isBoss()) player->setBossEnterCount(player->getBossEnterCount() + 1);
}

}  // namespace

void Level::build() {
    world = PhysicsWorld::of(&scene);
    world->setGravity(kGravity);
    world->setFixedUpdateRate(kStepsPerSecond);

    // The backdrop reads the active skin, so the choice comes before any picture is loaded.
    skins.choose();
    backdrop.rebuildSky();
    buildContainer();
    rebuildGameContainer();
    backdrop.rebuildBg();
    backdrop.rebuildLeaf();
    hud.build();
    // Without a puzzle the scene keeps its surroundings and buttons, but has no field, counts no
    // entry and receives no updates.
    if (!puzzle) return;

    countEntry(*this);
    if (isOrdinary()) {
        entries.makeClassicEntry(hud.getButtonGroup(), hud.getLevelLabel());
        analytics.reportGameEnterEvent();
    }
    // The buttons stand only now, so the rectangles they cover can be measured and a long level's
    // view lowered to clear them.
    camera.clearTheHud();
    scene.scheduleUpdate();
}

void Level::buildContainer() {
    container = orrin::make<Node>(&scene);
    container->setName("node_container");
    world->setReferenceNode(container);
    backdrop.addBannerShield();
}

void Level::rebuildGameContainer() {
    if (!puzzle || !container) return;
    state = PlayState::kPlaying;
    paused = bombInBowl = false;
    camera.frameLevel();
    field = orrin::make<LevelField>(container, *this);
    camera.clearTheHud();  // Does nothing before the buttons are there.
    hint.reset();
    moves.reset();
    collector.reset();
}

Node* Level::addTouchShield() {
    auto* shield = create<orrin::ShallowTouches>();
    scene.addChild(shield, kShieldZ);
    return shield;
}

bool Level::takesInput() const {
    // Only direct children of the scene are examined, which is where addTouchShield puts its
    // shield.
    return field && std::ranges::none_of(scene.getChildren(), [](const Node* child) {
               const auto* dialog = dynamic_cast<const orrin::DialogBase*>(child);
               return (dialog && dialog->holdsInput()) || dynamic_cast<const orrin::ShallowTouches*>(child) ||
                      dynamic_cast<const LuckyTicket*>(child);
           });
}
