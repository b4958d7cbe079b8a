#include "tests/stress/monkey/Payouts.h"

#include "engine/io/Json.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/UserData.h"
#include "host/drive/Driver.h"
#include "tests/stress/monkey/Monkey.h"
#include "tests/stress/monkey/Watchdog.h"

using namespace engine;

namespace stress {
namespace {

/// Short, so that a kill can land anywhere in a show.
constexpr float kSliceSeconds = 0.1f;
constexpr int kFirstBlockHouses = 7;
constexpr int kHouseTopLevel = 2;

class Script {
public:
    Script(host::Driver& driver, Watchdog& watchdog) : _driver(driver), _watchdog(watchdog) {}

    bool run(const std::string& command) {
        closeNotice();
        say(command);
        const Json answer = _driver.execute(command);
        _watchdog.check(_driver);
        return opt<bool>(answer, "ok");
    }

    void require(const std::string& command) {
        if (!run(command)) throw Find("the show stopped at " + command + ": " + dumpJson(_driver.execute("state")));
    }

    void wait(float seconds) {
        for (float waited = 0; waited < seconds; waited += kSliceSeconds) run("wait 0.1");
    }

    /// Waits for it to come to rest, and taps it.
    void press(const std::string& target) {
        require("until " + target);
        wait(0.6f);
        require("tap " + target);
    }

    void enterCity() {
        require("until btn_home");
        wait(1);  // The level takes no taps while it comes in.
        press("btn_home");
        press("btn_building");
        wait(4);
    }

private:
    /// As a player does, who is told that their progress is not saved; the notice would cover what the show taps.
    void closeNotice() {
        const Json dialogs = _driver.execute("state")["dialogs"];
        if (dialogs.empty() || dialogs.back() != "ConfirmDialog") return;
        say("tap UnifiedButton");
        _driver.execute("tap UnifiedButton");
    }

    host::Driver& _driver;
    Watchdog& _watchdog;
};

/// So that the next piece finishes the postcard of the journey that the first wins have begun.
void leaveOnePieceMissing() {
    TravelEventManager* travel = TravelEventManager::shared();
    for (const EventAchievement* postcard = travel->getActiveAchi();
         postcard && postcard->pieces + 1 < postcard->totalPieces; postcard = travel->getActiveAchi()) {
        travel->finishPiece(true);
    }
}

}  // namespace

void playPayout(const std::string& show, host::Driver& driver, Watchdog& watchdog, Monkey& monkey,
                double deathSeconds) {
    Script script(driver, watchdog);
    const auto begin = [&] {
        if (deathSeconds >= 0) watchdog.dieAfter(deathSeconds);
    };
    if (show == "block") {
        for (int house = 0; house < kFirstBlockHouses; ++house) {
            UserData::shared()->updateBuildingLevel(0, 0, house, house + 1 < kFirstBlockHouses ? kHouseTopLevel : 1);
        }
        script.enterCity();
        // The opening zoom centres the house that is not finished.
        script.require("tap 375 700");
        script.require("until btn_buy");
        script.wait(0.6f);
        begin();
        script.require("tap btn_buy");
        script.wait(4);
        script.press("FlatButton1");
        script.wait(3);
    } else if (show == "race") {
        for (int win = 0; win < 4; ++win) {
            if (win == 2) {
                leaveOnePieceMissing();
                begin();
            }
            monkey.winLevel();
        }
    } else if (show == "purchase") {
        script.require("until btn_theme");
        script.wait(1);
        script.press("btn_theme");
        script.require("until bg_2");
        script.wait(0.6f);
        begin();
        script.require("tap bg_2");
        script.wait(2);
        script.press("btn_back");
        script.wait(2);
    } else if (show == "collect" && !UserData::shared()->getBlockRewards().empty()) {
        script.enterCity();
        if (script.run("until FlatButton1 8")) script.press("FlatButton1");
        script.wait(3);
    }
}

}  // namespace stress
