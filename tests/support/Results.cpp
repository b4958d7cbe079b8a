/*
 * Leads the game past its dialogs by looking at its state every half second and tapping the front
 * dialog's way on. goOnToNextLevel waits for a level to end and another to start, passDialogs for
 * a stretch without dialogs. Both return the dialogs met, and throw when their looks run out.
 */
#include "tests/support/Results.h"

#include <algorithm>
#include <map>
#include <stdexcept>

using engine::Json;

namespace test {

namespace {

constexpr int kPlaying = 0;
constexpr int kFailed = 3;
constexpr double kLookSeconds = 0.5;
// With half a second between looks, this gives up after 120 seconds of waiting.
constexpr int kMaxLooks = 240;

/// The buttons that lead on from a dialog. The first of them that shows is tapped.
struct WaysOn {
    std::vector<std::string> plain;
    std::vector<std::string> withVideo;  ///< Where that differs.
};

// Keyed by the dialog's name, with buttons in order of preference. A dialog that is not listed is
// still noted, but left to go by itself.
const std::map<std::string, WaysOn> kWaysOn = {
    {"ChampionDialog", {{"btn_ok"}}},
    {"ChampionWelcome", {{"btn_ok"}}},
    {"DialogBlockCleared", {{"FlatButton1"}}},
    {"DialogBonusLevel", {{"btn_continue"}}},
    {"DialogChallengeDone", {{"btn_second"}, {"btn_main"}}},
    {"DialogChallengeList", {{"btn_back"}}},
    {"DialogCityDone", {{"FlatButton1"}}},
    {"DialogFirstWin", {{"btn_no"}, {"btn_claim"}}},
    {"DialogLuckyDraw", {{"btn_prize", "btn_close", "FREE SPIN"}, {"btn_prize", "btn_run"}}},
    {"DialogTutorial", {{"btn_OK"}}},
    {"DoneDialog", {{"btn_plain", "FlatButton1"}, {"btn_multiply", "FlatButton1"}}},
    {"HoursRushDialog", {{"btn_ok"}}},
    {"RateUsDialog", {{"btn_close"}}},
    {"SignGuideDialog", {{"btn_close"}}},
    {"TravelCollectDialog", {{"btn_continue"}, {"btn_another", "btn_continue"}}},
};

/// Notes the frontmost dialog in `met`, and tries its way on.
void answerFrontDialog(Drive& game, const Json& state, Videos videos, std::vector<std::string>& met) {
    if (state["dialogs"].empty()) return;
    const std::string front = state["dialogs"].back();
    if (front != "LoadingLayer" && std::ranges::count(met, front) == 0) met.push_back(front);

    const auto ways = kWaysOn.find(front);
    if (ways == kWaysOn.end()) return;
    const auto& [plain, withVideo] = ways->second;
    // An empty video list falls back on the plain one: watching picks btn_claim in DialogFirstWin,
    // but btn_OK in DialogTutorial either way.
    for (const std::string& button : videos == Videos::kWatch && !withVideo.empty() ? withVideo : plain) {
        // One tap per look, so that the next look sees what it led to.
        if (game.tapIfSeen(button)) return;
    }
}

}  // namespace

std::vector<std::string> goOnToNextLevel(Drive& game, Videos videos) {
    std::vector<std::string> met;
    bool won = false;
    for (int look = 0; look < kMaxLooks; ++look) {
        const Json state = game.state();
        // Between two scenes there is no level, and so no play state.
        const int playState = state.value("playState", -1);
        if (playState == kFailed) throw std::runtime_error("the level has failed: " + state.dump());
        // Playing counts as the next level only after some other state was seen. The states 0, 0,
        // -1, 0 return at the fourth look, as the gap between scenes is enough to set the flag.
        if (playState == kPlaying && won) return met;
        won = won || playState != kPlaying;

        if (won) answerFrontDialog(game, state, videos, met);
        game.wait(kLookSeconds);
    }
    throw std::runtime_error("no way on to the next level: " + game.state().dump());
}

std::vector<std::string> passDialogs(Drive& game, double quietSeconds, Videos videos) {
    std::vector<std::string> met;
    double quiet = 0;
    for (int look = 0; look < kMaxLooks; ++look) {
        const Json state = game.state();
        // A dialog or a level that is not playing starts the count afresh; a missing play state
        // does not. If nothing shows from the start, 3 quiet seconds are reached at the seventh
        // look.
        if (!state["dialogs"].empty() || state.value("playState", kPlaying) != kPlaying) quiet = 0;
        if (quiet >= quietSeconds) return met;
        answerFrontDialog(game, state, videos, met);
        game.wait(kLookSeconds);
        quiet += kLookSeconds;
    }
    throw std::runtime_error("a dialog does not let go: " + game.state().dump());
}

}  // namespace test
