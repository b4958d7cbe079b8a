// trundle-monkey: one run of the real game under random input and whatever other trouble is asked for. What it prints
// is the driver commands that it gives, with remarks after "#". docs/testing.md tells how tests/stress uses it.

#include <CLI/CLI.hpp>

#include <filesystem>

#include "engine/io/Files.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/UserData.h"
#include "host/StartupError.h"
#include "host/drive/Driver.h"
#include "tests/stress/monkey/BadDisk.h"
#include "tests/stress/monkey/BadServer.h"
#include "tests/stress/monkey/Monkey.h"
#include "tests/stress/monkey/Payouts.h"
#include "tests/stress/monkey/Watchdog.h"

using namespace engine;
using namespace host;
using namespace stress;

namespace {

// Counted in the monkey's inputs, to which the proofs themselves add.
constexpr long kInputsBetweenWins = 2000;
/// Noon UTC on Wednesday 6 January 2027.
constexpr std::time_t kUsualStartTime = 1'799'236'800;

// The defaults mean a run without trouble: a fatalChange of 0 and a negative deathSeconds or
// payoutRoom switch their faults off.
struct Plan {
    Options game{.time = kUsualStartTime};
    long inputs = 0;
    int level = 0;
    int coins = 0;
    bool wins = false;
    bool draws = false;
    std::string server = "good";
    bool fullDisk = false;
    int fatalChange = 0;
    std::vector<std::string> filesToMangle;
    bool damaged = false;
    std::string payout;
    double deathSeconds = -1;
    /// Bytes to which a file may grow during the payout; below 0, as many as the disk holds.
    long payoutRoom = -1;
};

// The options keep references to the fields of the plan, so it must stay in place until the
// parsing is done.
void describe(CLI::App& app, Plan& plan) {
    app.add_option("--data-dir", plan.game.dataDir, "The save to play on")->required();
    app.add_option("--seed", plan.game.seed, "Of the game's chance and the monkey's");
    app.add_option("--time", plan.game.time, "Start of the virtual clock, in seconds since the epoch");
    app.add_option("--config", plan.game.configFile, "A JSON object laid over the remote configuration");
    app.add_option("--inputs", plan.inputs, "How many to make");
    app.add_option("--level", plan.level, "Jump to this classic level first");
    app.add_option("--coins", plan.coins, "Set the balance first");
    app.add_flag("--win", plan.wins, "Prove now and then, and at the end, that a level can still be won");
    app.add_flag("--draw", plan.draws, "Draw a frame now and then");
    app.add_option("--server", plan.server, "How the server behaves")
        ->check(CLI::IsMember({"good", "slow", "nonsense", "absent", "offline"}));
    app.add_flag("--full-disk", plan.fullDisk, "Let writes fail for spells, but not during the proofs");
    app.add_option("--die-at-change", plan.fatalChange, "Die at this change to the save's files, counted from launch");
    app.add_option("--mangle", plan.filesToMangle, "Spoil a few values in these files before the launch");
    app.add_flag("--damaged", plan.damaged, "The save is damaged, so assets may be missing");
    app.add_option("--payout", plan.payout, "Play a show that pays coins through, before any other input")
        ->check(CLI::IsMember({"block", "race", "collect", "purchase"}));
    app.add_option("--die-after", plan.deathSeconds, "Die that many seconds of the game's clock into the payout");
    app.add_option("--payout-room", plan.payoutRoom, "Let no file grow beyond this many bytes during the payout");
}

// The plan is taken by value because the server's address and the offline flag are filled in here.
// The order matters: files are spoilt before the game reads them, and disk faults, server and
// watchdog are ready before the Driver launches it.
void play(Plan plan) {
    Dice dice(plan.game.seed);
    for (const std::string& file : plan.filesToMangle) {
        const std::string path = std::filesystem::absolute(file);
        files::write(path, mangled(files::readText(path), dice));
    }
    // Set after the mangling, whose own writes would otherwise be among the changes counted.
    if (plan.fatalChange > 0) disk::dieAtChange(plan.game.dataDir, plan.fatalChange);

    const bool slow = plan.server == "slow";
    // Declared before the driver, so that it is destroyed after it and the game has its server to
    // the end.
    std::optional<BadServer> server;
    if (slow || plan.server == "nonsense") {
        server.emplace(plan.game.dataDir, slow ? BadServer::Fault::kSlow : BadServer::Fault::kNonsense, plan.game.seed);
        plan.game.serverUrl = server->getApiUrl();
    }
    // Nothing normally listens on this port of the machine itself, so connections are refused at
    // once, whereas offline is told to the game through its options.
    if (plan.server == "absent") plan.game.serverUrl = "http://127.0.0.1:1/api/";
    plan.game.offline = plan.server == "offline";

    // Half the time no byte fits; otherwise the limit is a power of two from 1 to 32,768 bytes, so
    // that a write can also break off partway.
    const auto fillDisk = [&] { disk::failBeyond(dice.oneIn(2) ? 0 : 1 << dice.below(16)); };
    // Half of the runs with a full disk have the limit in force at launch already.
    if (plan.fullDisk && dice.oneIn(2)) fillDisk();

    // Made before the driver, so that its log sink hears the launch as well. Failing writes and
    // nonsense replies can cost the game assets just as damage can, so none of these runs treats a
    // missing one as a find.
    Watchdog watchdog(!plan.damaged && !plan.fullDisk && plan.server != "nonsense");
    Driver driver(plan.game);
    UserData& player = *UserData::shared();
    if (plan.level > 0) PuzzleStore::fixPuzzleIndex(plan.level);
    if (plan.coins > 0) player.updateCoins(plan.coins);
    watchdog.check(driver);

    // The monkey soon finds out how to delete its progress, and would then never leave the first levels again.
    const auto restoreProgress = [&, index = player.getClassicIndex(), coins = player.getCoins()] {
        // The index and coins were captured at the start of play, after --level and --coins had
        // been applied. Only a fall below that start is mended: from 13, a drop to 2 is restored,
        // but a drop from 20 to 15 is left alone.
        if (player.getClassicIndex() >= index) return;
        say("# restored");
        PuzzleStore::fixPuzzleIndex(index + 1);
        // The larger balance is kept, so restoring takes no coins away.
        player.updateCoins(std::max(coins, player.getCoins()));
    };

    const auto setLagging = [&](bool lagging) {
        // Past this line the server exists, since slow is one of the two cases that create it.
        if (!slow) return;
        server->setPrompt(!lagging);
        driver.setSettleBound(lagging ? 0 : Driver::kUsualSettleBound);
    };
    Monkey monkey(driver, watchdog, plan.game.seed, plan.draws);
    if (!plan.payout.empty()) {
        // Only a value of 0 or more may reach the cast, as -1 would turn into a huge size.
        if (plan.payoutRoom >= 0) disk::failBeyond(static_cast<std::size_t>(plan.payoutRoom));
        playPayout(plan.payout, driver, watchdog, monkey, plan.deathSeconds);
        disk::recover();
    }
    // The body runs at least once, so with --win even a run of 0 inputs proves that a level can be
    // won.
    do {
        setLagging(true);
        // A round ends 2000 inputs on or at the total, whichever is nearer. A move of several
        // inputs may overshoot, which is why the count is compared and not stepped.
        for (const long end = std::min(monkey.getInputs() + kInputsBetweenWins, plan.inputs);
             monkey.getInputs() < end;) {
            // About once in 40 moves the disk changes state, with equal chances of a new limit and
            // of recovery, so failures come in spells.
            if (plan.fullDisk && dice.oneIn(40)) dice.oneIn(2) ? fillDisk() : disk::recover();
            if (dice.oneIn(100)) restoreProgress();
            monkey.fidget();
        }
        // The disk and the server are put right before winLevel, so that a level that can't be won
        // is the game's doing and not that of a fault still in force.
        disk::recover();
        setLagging(false);
        if (plan.wins) monkey.winLevel();
    } while (monkey.getInputs() < plan.inputs);
    say("# inputs " + std::to_string(monkey.getInputs()));
}

int run(int argc, char** argv) {
    CLI::App app("Tries to break Trundle.", "trundle-monkey");
    Plan plan;
    describe(app, plan);
    // The macro returns from run with the library's exit code on bad arguments or --help, so play
    // sees only a plan that was parsed in full.
    CLI11_PARSE(app, argc, argv);
    try {
        // Only a Find is caught here and becomes the failure code, with its text on stderr, apart
        // from the commands on stdout. Any other exception passes on to reportingStartupErrors,
        // which main wraps around run.
        play(plan);
    } catch (const Find& find) {
        std::fprintf(stderr, "found: %s\n", find.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return reportingStartupErrors("trundle-monkey", run, argc, argv);
}
