#include "tests/support/Results.h"

#include <algorithm>
#include <map>
#include <stdexcept>

using engine::Json;

namespace test {

namespace {

constexpr int kPlaying = 0;
constexpr int kFailed = 3;
/// Of half a second each.
constexpr int kMaxLooks = 240;

/// By dialog: the buttons that lead on without a video. The first of them that shows is tapped.
const std::map<std::string, std::vector<std::string>> kWaysOn = {
    {"ChampionDialog", {"btn_ok"}},
    {"DialogFirstWin", {"btn_no"}},
    {"DialogLuckyDraw", {"btn_prize", "btn_close", "FREE SPIN"}},
    {"DoneDialog", {"btn_plain", "FlatButton1"}},
    {"RateUsDialog", {"btn_close"}},
    {"TravelCollectDialog", {"btn_continue"}},
};

void tapWayOn(Drive& game, const std::string& dialog) {
    const auto ways = kWaysOn.find(dialog);
    if (ways == kWaysOn.end()) return;
    for (const std::string& button : ways->second) {
        if (game.ask("tap " + Json(button).dump())["ok"]) return;
    }
}

}  // namespace

std::vector<std::string> goOnToNextLevel(Drive& game) {
    std::vector<std::string> met;
    bool won = false;
    for (int look = 0; look < kMaxLooks; ++look) {
        const Json state = game.state();
        // Between two scenes there is no level, and so no play state.
        const int playState = state.value("playState", -1);
        if (playState == kFailed) throw std::runtime_error("the level has failed: " + state.dump());
        if (playState == kPlaying && won) return met;
        won = won || playState != kPlaying;

        if (won && !state["dialogs"].empty()) {
            const std::string front = state["dialogs"].back();
            if (front != "LoadingLayer" && std::ranges::count(met, front) == 0) met.push_back(front);
            tapWayOn(game, front);
        }
        game.run("wait 0.5");
    }
    throw std::runtime_error("no way on to the next level: " + game.state().dump());
}

}  // namespace test
