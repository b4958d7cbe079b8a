#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "tests/support/Player.h"

using namespace engine;
using test::Drive;
using test::Player;

namespace {

constexpr int kEarlyLevel = 20;
constexpr int kLateLevel = 200;
/// The player looks twice a second, and no dialog passes in less than this many looks.
constexpr int kLooksPerDraw = 3;

/// A line of the kernel's account of a process, such as "VmRSS:".
double readMegabytes(const Drive& game, const std::string& field) {
    std::ifstream status(format("/proc/%d/status", game.getProcessId()));
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / 1e6;
}

/// The frontmost dialog, else the scene, by class name.
std::string screenOf(const Json& state) {
    return state["dialogs"].empty() ? state["scene"].get<std::string>() : state["dialogs"].back().get<std::string>();
}

std::string placeOf(const Json& state) {
    constexpr int kPlaying = 0;
    if (state["scene"] == "City") return "city";
    if (!state["dialogs"].empty()) return "dialog";
    return state.value("playState", kPlaying) == kPlaying ? "level" : "ending";
}

/// 200 levels in one process of the driver, with every screen drawn and no video watched. Reports the memory after 20
/// levels and after all, the most draw calls, by place and by screen, and where the coins came from and went.
void LongPlay(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path() / "trundle-bench-XXXXXX";
    files::setWritablePath(mkdtemp(folder.data()));
    setenv("LC_ALL", "C", 1);

    const auto keepMost = [&](const std::string& name, double value) {
        state.counters[name] = std::max<double>(state.counters[name], value);
    };
    int looks = 0;
    const auto draw = [&](Drive& game) {
        if (++looks % kLooksPerDraw != 0) return;
        const Json drawn = game.run("stats 1");
        const Json seen = game.state();
        const std::string place = placeOf(seen);
        keepMost(place + "DrawCalls", drawn["drawCalls"]);
        keepMost("drawCalls." + screenOf(seen), drawn["drawCalls"]);
        keepMost(place + "MB", readMegabytes(game, "VmRSS:"));
    };

    for (auto _ : state) {
        Player player({.afterWait = draw});
        player.setQuitsAtNight(false);
        player.playThrough(kEarlyLevel);
        state.counters["earlyMB"] = readMegabytes(player.getGame(), "VmRSS:");
        player.playThrough(kLateLevel);
        state.counters["lateMB"] = readMegabytes(player.getGame(), "VmRSS:");
        state.counters["peakMB"] = readMegabytes(player.getGame(), "VmHWM:");
        for (const auto& [way, coins] : player.getDiary().earned) state.counters["earned." + way] = coins;
        state.counters["skins"] = player.getDiary().skinsBought;
        state.counters["upgrades"] = player.getDiary().events.at("City_upgrade_building");
    }
    files::removeDirectory(folder);
}
BENCHMARK(LongPlay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
