#include <filesystem>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/services/IntentDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "game/level/scene/Level.h"
#include "game/player/UserData.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"

using namespace engine;

namespace host {
namespace {

/// Past the tutorial, and before anything else that opens by level.
constexpr int kPlainLevelIndex = 5;
constexpr int kNotFailed = -1;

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

    const GameScene* game = GameScene::getCurrent();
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
    Puzzle* puzzle = loadPuzzleFromJson(*map, PuzzleType::kNormal, kPlainLevelIndex, 0);
    if (puzzle->getNumOfBalls() > Puzzle::kMaxBalls) throw CommandError(file + " asks for too many balls");
    return puzzle;
}

void level(Driver& driver, const Arguments& arguments, Json&) {
    const RefPtr<GameScene> scene = create<GameScene>(readLevel(arguments.word(0)));
    Director::get().replaceScene(scene);
    IntentDispatcher::processCachedUrl();  // As the splash would have, in case it has been cut short.

    // A tutorial page takes input too: it waits for its button, while the goal page and the opening pan pass by
    // themselves.
    const auto isReady = [&] {
        const Node* ok = findTarget("btn_OK");
        const bool isDecided = !scene->getLevel().isPlaying();
        return scene->isRunning() &&
               (scene->getLevel().takesInput() || isDecided || (ok && ok->getDisplayedOpacity() == 255));
    };
    if (!driver.runUntil(isReady)) throw CommandError("the level does not take input");
}

constexpr Command kCommands[] = {
    {"state", "", 0, 0, state},
    {"level", "FILE", 1, 1, level},
};

}  // namespace

std::span<const Command> gameCommands() {
    return kCommands;
}

}  // namespace host
