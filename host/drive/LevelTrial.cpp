/*
 * Plays one level from a known starting state and names how it ended. `run` clears away the old
 * scene, switches off two tutorials, seeds the random numbers, chooses the skins and only then
 * builds the level. A random draw added after the seeding changes how existing seeds play out.
 */
#include "host/drive/LevelTrial.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "game/level/scene/Level.h"
#include "game/player/Settings.h"
#include "game/player/skins/SkinManager.h"
#include "host/drive/Driver.h"

using namespace engine;

namespace host {
namespace {

// Indexed by the fail reason's numeric value, so the order must match that enumeration.
constexpr std::array kFailReasons = {"grey ball", "blast", "bomb in truck", "ball lost", "stuck"};

void wear(SkinType& wardrobe, bool atRandom) {
    // The last skin is the bonus levels' own.
    const auto& skins = wardrobe.getSkins();
    // Drawn even when the default skin is worn, so the random sequence after it is the same with
    // and without `dress`. With 5 skins the index runs from 0 to 3.
    const int drawn = skins[random::integer(0, std::max(static_cast<int>(skins.size()) - 2, 0))]->getId();
    wardrobe.setActiveSkin(atRandom ? drawn : wardrobe.getDefaultSkinId());
}

std::string outcomeOf(const Level& level) {
    if (level.failReason) return kFailReasons[static_cast<size_t>(*level.failReason)];
    return level.isPlaying() ? "undecided" : "won";
}

}  // namespace

LevelTrial::Result LevelTrial::run(Driver& driver, const Json& levelMap) const {
    // The scene before must not outlive the seeding: whatever it did would draw random numbers.
    Director::get().replaceScene(Scene::create());
    driver.runFrame();
    Settings::set(Settings::kPressPinTutorial, false);
    Settings::set(Settings::kMagnetTutorial, false);
    random::seed(seed);
    for (SkinType* kind : {SkinManager::skinBall(), SkinManager::skinCar(), SkinManager::skinPin()}) wear(*kind, dress);

    const PuzzleType kind = bonus ? PuzzleType::kBonus : PuzzleType::kNormal;
    const RefPtr<GameScene> scene = create<GameScene>(loadPuzzleFromJson(levelMap, kind, kPlainLevelIndex, 0));
    scene->getLevel().suppressBonusIntro = true;
    Director::get().replaceScene(scene);

    const int movesMade = LevelPlayer(driver, *scene).play(moves, pace);
    return {outcomeOf(scene->getLevel()), movesMade};
}

}  // namespace host
