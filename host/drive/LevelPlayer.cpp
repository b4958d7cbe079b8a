/*
 * Plays a list of moves by tapping the screen, judging from positions when to go on. `play` waits
 * for the level to take input, then for each move waits for rest, turns the text into spots with
 * `aim` and taps the first one in reach. Time passes only through the driver's frames, and
 * `isDecided` is checked before each tap, so a win or loss cuts the play short. A last wait gives
 * the rules time for their verdict.
 */
#include "host/drive/LevelPlayer.h"

#include <optional>
#include <sstream>

#include "engine/scene/Director.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/Bomb.h"
#include "game/level/scene/Level.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"

using namespace engine;

namespace host {
namespace {

// At rest means that nothing has strayed further than this many pixels between two glances.
constexpr float kStillPixels = 5;
constexpr double kGlanceSeconds = 0.3;
/// Balls that a magnet juggles never rest.
constexpr int kMostGlances = 16;
/// Longer than the rules take to call a level stuck.
constexpr double kVerdictSeconds = 11;
/// The view of a long level takes its time to follow the balls.
constexpr double kScrollSeconds = 6;

/// From a pull pin's head to the middle of its ring.
constexpr float kRingPixels = 22;
/// The height of the title and buttons.
constexpr float kHeaderPixels = 110;

}  // namespace

LevelPlayer::LevelPlayer(Driver& driver, GameScene& scene) : _driver(driver), _scene(&scene) {}

// Defined here because the header only declares `GameScene`, and releasing the reference needs the
// full type.
LevelPlayer::~LevelPlayer() = default;

int LevelPlayer::play(const std::vector<std::string>& moves, Pace pace) {
    waitForInput();
    const RefPtr<Node> field = _scene->getLevel().field;
    const Size screen = Director::get().getVisibleSize();
    // On a screen 1334 high, spots from 0 up to 1224 are in reach.
    const Rect reach(0, 0, screen.width, screen.height - kHeaderPixels);

    int made = 0;
    for (const std::string& move : moves) {
        if (!pace.rush || made == 0) waitForRest();
        _driver.runUntil([this] { return isDecided(); }, pace.linger);
        // `aim` runs once, when the lambda is made, so an unknown move throws at this point. The
        // conversion to screen places is repeated in each call because the view may scroll between
        // frames.
        const auto findSpot = [&, spots = aim(move)]() -> std::optional<Vec2> {
            for (const Vec2 spot : spots) {
                if (reach.contains(field->convertToWorldSpace(spot))) return field->convertToWorldSpace(spot);
            }
            return std::nullopt;
        };
        if (!_driver.runUntil([&] { return isDecided() || findSpot(); }, kScrollSeconds) || isDecided()) break;
        // The wait has just found a spot and no frame has run since, so there is one to tap.
        _driver.tap(*findSpot());
        ++made;
    }
    _driver.runUntil([this] { return isDecided(); }, kVerdictSeconds);
    return made;
}

bool LevelPlayer::isDecided() const {
    return !_scene->getLevel().isPlaying();
}

void LevelPlayer::waitForInput() {
    const Level& level = _scene->getLevel();
    const auto isReady = [&] {
        if (_scene->isRunning() && level.isPlaying() && level.takesInput()) return true;
        const Node* tutorial = findTarget("DialogTutorial");
        const Node* ok = tutorial ? findTarget("btn_OK") : nullptr;
        // The tap runs two frames inside the condition, which `runUntil` does not count. The
        // result stays false, and the next test sees what the tap has changed.
        if (ok && ok->getDisplayedOpacity() == 255) _driver.tap(ok->getWorldBoundingBox().center());
        return false;
    };
    if (!_driver.runUntil(isReady)) throw CommandError("the level does not take input");
}

void LevelPlayer::waitForRest() {
    // A press pin or magnet has barely begun to act at the first glance.
    _driver.runFor(kGlanceSeconds);
    const auto isNear = [](Vec2 a, Vec2 b) { return a.distance(b) < kStillPixels; };
    // With the first wait, this gives up after 17 glances of 0.3 seconds, about 5 seconds.
    for (int glance = 0; glance < kMostGlances && !isDecided(); ++glance) {
        const std::vector<Vec2> before = getPlaces();
        _driver.runFor(kGlanceSeconds);
        if (isDecided()) return;
        const bool fuseBurns = std::ranges::any_of(_scene->getLevel().field->getBombs(), &Bomb::isExploding);
        // Lists of different length are unequal, so a ball that has just been collected counts as
        // movement.
        if (!fuseBurns && std::ranges::equal(before, getPlaces(), isNear)) return;
    }
}

std::vector<Vec2> LevelPlayer::getPlaces() const {
    const Level& level = _scene->getLevel();
    std::vector<Vec2> places;
    for (const Ball* ball : level.field->getBalls()) {
        if (!level.collector.holds(ball)) places.push_back(ball->getWorldPosition());
    }
    for (const Bomb* bomb : level.field->getBombs()) {
        if (bomb->getPositionY() > 0) places.push_back(bomb->getWorldPosition());
    }
    return places;
}

std::vector<Vec2> LevelPlayer::aim(const std::string& move) const {
    const Puzzle& puzzle = *_scene->getPuzzle();
    std::string verb;
    size_t index = 0;
    if (std::istringstream(move) >> verb >> index) {
        if (verb == "pull" && index < puzzle.pins.size()) {
            const auto& [head, tail] = puzzle.pins[index];
            // For a head at (0, 0) and a tail at (0, 200), the spots are (0, 22) and (0, 150).
            return {head + (tail - head).normalized() * kRingPixels, mix(head, tail, 0.75f)};
        }
        if (verb == "press" && index < puzzle.pressPins.size()) return {puzzle.pressPins[index].pin.head};
        if (verb == "flip" && index < puzzle.magnets.size()) {
            return {(puzzle.magnets[index].pin.head + puzzle.magnets[index].pin.tail) / 2};
        }
    }
    throw CommandError("this level has no move \"" + move + "\"");
}

}  // namespace host
