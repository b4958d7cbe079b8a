/*
 * Answers questions about the running game, and starts and plays levels. `level` reads a map file,
 * swaps in a scene for it and runs frames until it can be played; `solve` then feeds a recorded
 * play to `LevelPlayer`. The two share `playOfFileLevel`, which `readLevel` fills and
 * `findWinningPlay` uses for a puzzle with id `kIdOfFileLevel`. Puzzles with other ids are looked
 * up in a table of plays on disk.
 */
#include <filesystem>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/services/IntentDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Frame.h"
#include "engine/scene/Director.h"
#include "game/level/model/LevelBounds.h"
#include "game/level/scene/Level.h"
#include "game/player/UserData.h"
#include "host/drive/Driver.h"
#include "host/drive/LevelTrial.h"
#include "host/drive/SceneSurvey.h"

using namespace engine;

namespace host {
namespace {

constexpr int kNotFailed = -1;
constexpr int kIdOfFileLevel = 0;

/// The winning play that came with the level file loaded last.
std::vector<std::string> playOfFileLevel;

void state(Driver&, const Arguments&, Json& answer) {
    const Scene* scene = Director::get().getRunningScene();
    answer["scene"] = scene ? classNameOf(*scene) : "";
    Json& dialogs = answer["dialogs"] = Json::array();
    for (const SeenNode& seen : surveyScene()) {
        if (dynamic_cast<orrin::DialogBase*>(seen.node)) dialogs.push_back(classNameOf(*seen.node));
    }

    const UserData& player = *UserData::shared();
    answer["coins"] = player.getCoins();
    answer["classicIndex"] = player.getClassicIndex();
    answer["bossIndex"] = player.getBossIndex();
    answer["leftOut"] = getPicturesLeftOut();

    const GameScene* game = GameScene::getCurrent();
    // Outside a level the answer ends here, so the fields below are absent rather than zero.
    if (!game || !game->getPuzzle()) return;
    const Level& level = game->getLevel();
    answer["kind"] = static_cast<int>(level.puzzle->kind);
    answer["playState"] = static_cast<int>(game->getPlayState());
    answer["failReason"] = level.failReason ? static_cast<int>(*level.failReason) : kNotFailed;
    answer["collected"] = level.collector.getCollected();
    answer["total"] = level.collector.getTotal();
}

Puzzle* readLevel(const std::string& file) {
    const std::optional<Json> map = tryParseJson(files::readText(std::filesystem::absolute(file)));
    if (!map || !map->is_object()) throw CommandError("cannot read a level map from " + file);
    Puzzle* puzzle = loadPuzzleFromJson(*map, PuzzleType::kNormal, LevelTrial::kPlainLevelIndex, kIdOfFileLevel);
    if (const std::string breach = level_bounds::findBreach(*puzzle); !breach.empty()) {
        throw CommandError(file + " cannot be played: it has " + breach);
    }
    // Stored only after the map has passed its checks, so a refused file leaves the previous play
    // in place.
    playOfFileLevel = opt<std::vector<std::string>>(*map, "win");
    return puzzle;
}

void level(Driver& driver, const Arguments& arguments, Json&) {
    // A file that cannot be read or played throws here, before the running scene is replaced.
    const RefPtr<GameScene> scene = create<GameScene>(readLevel(arguments.word(0)));
    Director::get().replaceScene(scene);
    IntentDispatcher::processCachedUrl();  // As the splash would have, in case it has been cut short.

    // A tutorial page takes input too: it waits for its button, while the goal page and the opening pan pass by
    // themselves.
    const auto isReady = [&] {
        const Node* ok = findTarget("btn_OK");
        // Counts as ready too, so that a level decided at once does not run into the time limit.
        const bool isDecided = !scene->getLevel().isPlaying();
        // An opacity of 255 means that the button has fully faded in; before that the page still
        // counts as on its way.
        return scene->isRunning() &&
               (scene->getLevel().takesInput() || isDecided || (ok && ok->getDisplayedOpacity() == 255));
    };
    if (!driver.runUntil(isReady)) throw CommandError("the level does not take input");
}

std::vector<std::string> findWinningPlay(const Puzzle& puzzle) {
    if (puzzle.id == kIdOfFileLevel) return playOfFileLevel;
    const std::string plays = files::readText(files::getInstallPath() + "server-content/levels/plays.json");
    // Plays are keyed by the puzzle's id written as text, so id 12 is looked up as "12".
    return opt<std::vector<std::string>>(tryParseJson(plays).value_or(Json()), std::to_string(puzzle.id));
}

void solve(Driver& driver, const Arguments&, Json& answer) {
    // The level may still be on its way in, or between two stages.
    const auto isInPlay = [] { return GameScene::getCurrent() && GameScene::getCurrent()->getLevel().isPlaying(); };
    if (!driver.runUntil(isInPlay)) throw CommandError("no level is being played");
    // Held by reference count, because the play runs frames in which the game may move to another
    // scene, and the play state is still read afterwards.
    const RefPtr<GameScene> scene = GameScene::getCurrent();
    const auto moves = scene->getPuzzle() ? findWinningPlay(*scene->getPuzzle()) : std::vector<std::string>();
    if (moves.empty()) throw CommandError("this level has no recorded solution");

    answer["moves"] = LevelPlayer(driver, *scene).play(moves, {});
    // The play also returns when the level is lost or still undecided. Throwing here makes
    // `execute` discard the count of moves set above.
    if (scene->getPlayState() != PlayState::kWinning) throw CommandError("the recorded solution did not win");
}

constexpr Command kCommands[] = {
    {"state", "", 0, 0, state},
    {"level", "FILE", 1, 1, level},
    {"solve", "", 0, 0, solve},
};

}  // namespace

std::span<const Command> gameCommands() {
    return kCommands;
}

}  // namespace host
