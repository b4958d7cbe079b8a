// trundle-play: the level designer's tireless player, which tools/levels runs. It takes the driver's options, reads one
// trial a line as JSON, and answers each with one line that says how it ended.

#include <iostream>

#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "game/level/model/MapValues.h"
#include "game/level/objects/Ball.h"
#include "game/level/objects/Bomb.h"
#include "game/level/scene/Level.h"
#include "game/player/skins/SkinManager.h"
#include "host/StartupError.h"
#include "host/drive/Driver.h"
#include "host/drive/LevelTrial.h"

using namespace engine;
using namespace host;

namespace {

// The trial runs first. The balls and bombs are then read from whichever scene is current, so they
// show the field as it stands once the trial is over.
Json answer(Driver& driver, const Json& request) {
    const LevelTrial trial{opt<std::vector<std::string>>(request, "moves"),
                           opt<bool>(request, "bonus"),
                           opt<uint32_t>(request, "seed"),
                           opt<bool>(request, "dress"),
                           {opt<double>(request, "linger"), opt<bool>(request, "rush")}};
    const LevelTrial::Result result = trial.run(driver, member(request, "level"));

    Json balls = Json::array();
    Json bombs = Json::array();
    // Measured in world coordinates, since it is set against the visible height, and to a ball's
    // centre. With no field, or no ball above 0, it stays 0 and the headroom is the whole visible
    // height.
    float highest = 0;
    if (const LevelField* field = GameScene::getCurrent()->getLevel().field) {
        for (const Ball* ball : field->getBalls()) {
            balls.push_back({ball->getPosition(), ball->getRadius(), ball->isColorful()});
            highest = std::max(highest, ball->getWorldPosition().y);
        }
        for (const Bomb* bomb : field->getBombs()) bombs.push_back(bomb->getPosition());
    }
    return {{"outcome", result.outcome},
            {"moves", result.movesMade},
            {"ballSkin", SkinManager::activeBall()->getId()},
            {"headroom", Director::get().getVisibleSize().height - highest},
            {"balls", balls},
            {"bombs", bombs}};
}

int serve(int argc, char** argv) {
    const std::optional<Options> options = Options::parse(Program::kDrive, argc, argv);
    if (!options) return 0;
    // One Driver serves every line of input. When parsing yields no options, the program has
    // already ended with 0 and no driver is built.
    Driver driver(*options);
    for (std::string line; std::getline(std::cin, line);) {
        // A line that does not parse goes on as a default Json instead of being skipped. The flush
        // in std::endl matters to a caller on a pipe that waits for each answer before sending the
        // next trial.
        std::cout << dumpJson(answer(driver, tryParseJson(line).value_or(Json()))) << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle-play", serve, argc, argv);
}
