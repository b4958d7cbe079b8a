/*
 * Checks the running game after driver commands and throws Find at the first fault: an exception
 * told of in the log, a missing asset, a node without a finite place or a dialog open twice. The
 * log sink only raises a flag, which the next check turns into a Find. When nothing is wrong, the
 * check prints progress if it has changed, and then, if a deadline set by dieAfter has passed,
 * kills the process.
 */
#include "tests/stress/monkey/Watchdog.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "Velko/Classes/dialogs/DialogBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "game/player/UserData.h"
#include "game/player/skins/SkinManager.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneSurvey.h"
#include "host/java/DesktopJava.h"
#include "tests/stress/Exceptions.h"

using namespace engine;
using namespace host;

namespace stress {
namespace {

/// A reward code's offer and its notices, one of each kind, may be open side by side, and deleting the data asks twice.
constexpr std::string_view kStackingDialogs[] = {"BonusConfirmDialog", "DeleteDataDialog"};

// Nothing clears it, so once it is set every later check throws.
std::atomic<bool> exceptionEscaped = false;

void watchLog(log::Level level, const std::string& line) {
    if (level < log::Level::kWarning) return;
    std::fprintf(stderr, "log: %s\n", line.c_str());
    // The line has gone to stderr by now, which keeps stdout for commands and remarks.
    if (tellsOfException(line)) exceptionEscaped = true;
}

}  // namespace

Json describeProgress() {
    UserData& player = *UserData::shared();
    Json owned = Json::array();
    for (const SkinType* type : SkinManager::shared()->getSkinTypes()) {
        for (const int id : type->getUnlockedSkinIds()) {
            // One that a level earns is not stored, but worked out again from the level.
            const Skin* skin = type->getSkinById(id);
            if (skin && skin->getUnlockLevel() < 1) owned.push_back({"skin", type->getType(), id});
        }
    }
    for (const auto& [city, blocks] : player.getBuildingRecords()) {
        for (const auto& [block, buildings] : blocks) {
            for (const auto& [building, level] : buildings) {
                // Each step reached is an entry of its own: level 2 gives steps 0, 1 and 2, so an
                // upgrade only adds entries and a loss shows as one that is gone. The cap at 9
                // keeps a spoilt level from flooding the list.
                for (int step = 0; step <= std::min(level, 9); ++step)
                    owned.push_back({"building", city, block, building, step});
            }
        }
    }
    for (const auto& [level, state] : player.getChallengeStats()) {
        // Starts at 1, so a challenge with state 0 adds nothing.
        for (int step = 1; step <= std::min(state, 9); ++step) owned.push_back({"challenge", level, step});
    }
    // Coins that are the player's and not yet on the balance: claimed and on their way, or a block's reward.
    int owed = 0;
    for (const auto& [way, coins] : player.getOwedCoins()) owed += coins;
    for (const BlockReward& reward : player.getBlockRewards()) owed += reward.coins;
    return {{"classic", player.getClassicIndex()},
            {"bonus", player.getBossIndex()},
            {"coins", player.getCoins()},
            {"owed", owed},
            {"owned", owned}};
}

void say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

Watchdog::Watchdog(bool expectsAllAssets) : _expectsAllAssets(expectsAllAssets) {
    // The sink is shared by the whole process and the destructor empties it, so two watchdogs must
    // not overlap.
    log::setSink(watchLog);
}

Watchdog::~Watchdog() {
    log::setSink({});
}

void Watchdog::check(Driver& driver) {
    if (exceptionEscaped) throw Find("an exception reached the frame loop");
    if (const auto missing = takeMissing(); _expectsAllAssets && !missing.empty())
        throw Find("missing: " + *missing.begin());
    for (const auto& [name, params] : driver.getDevice().getJava().takeEvents()) {
        if (name.starts_with("Coin_")) say("# " + name + " " + params);
    }
    checkScene();
    reportProgress();
    // Comes after reportProgress, so that the last progress line tells what the player had at the
    // moment of the kill. SIGKILL cannot be caught, so no destructor or exit handler runs.
    if (_deathTime && clock::steadySeconds() >= *_deathTime) {
        say("# dying");
        std::raise(SIGKILL);
    }
}

void Watchdog::dieAfter(double seconds) {
    _deathTime = clock::steadySeconds() + seconds;
}

void Watchdog::checkScene() {
    std::set<std::pair<const Node*, std::string>> dialogs;
    for (const auto& [node, depth] : surveyScene()) {
        // One sum is enough, as a NaN or an infinity in any of the four makes it not finite. Nodes
        // at every depth are tested, before the depth limit for dialogs applies.
        if (!std::isfinite(node->getPositionX() + node->getPositionY() + node->getScaleX() + node->getScaleY())) {
            throw Find("a " + classNameOf(*node) + " \"" + node->getName() + "\" is nowhere");
        }
        if (depth > 3) continue;
        const auto* dialog = dynamic_cast<const orrin::DialogBase*>(node);
        if (!dialog && !dynamic_cast<const Scene*>(node)) continue;

        const std::string name = classNameOf(*node);
        if (_screens.insert(name).second) say("# screen " + name);
        if (!dialog || dialog->isDismissed() || std::ranges::count(kStackingDialogs, name) > 0) continue;
        // The key is parent and class together, so equal dialogs under different parents are
        // allowed, as is one beside another that is already dismissed.
        if (!dialogs.emplace(node->getParent(), name).second) throw Find(name + " is open twice");
    }
}

void Watchdog::reportProgress() {
    std::string progress = dumpJson(describeProgress());
    // The first call prints in any case, because _progress starts empty and the dumped text does
    // not.
    if (progress == _progress) return;
    _progress = std::move(progress);
    say("# progress " + _progress);
}

}  // namespace stress
