#include "Velko/Classes/dialogs/DialogBase.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "game/player/UserData.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"

using namespace engine;

namespace host {
namespace {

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
}

constexpr Command kCommands[] = {
    {"state", "", 0, 0, state},
};

}  // namespace

std::span<const Command> gameCommands() {
    return kCommands;
}

}  // namespace host
