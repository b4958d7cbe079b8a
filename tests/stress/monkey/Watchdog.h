#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/io/JsonFwd.h"

namespace host {
class Driver;
}

namespace stress {

/// Something that the game must never do, whatever is done to it.
class Find : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Prints one line at once, so that it is out before a crash or a kill.
void say(const std::string& line);

/// All that a player would be sorry to lose, as the store holds it now: "classic" and "bonus" levels, "coins", the
/// coins "owed" (on their way, or a block's reward to claim), and what is "owned" (skins, buildings, challenges).
engine::Json describeProgress();

/// Looks the game over between two commands for the faults that don't crash it. It also says, as "# " lines, which
/// screens have shown and what progress the player has.
class Watchdog {
public:
    /// An intact game has all its assets; one with spoilt files or replies may ask for any.
    explicit Watchdog(bool expectsAllAssets);
    ~Watchdog();

    /// Throws `Find`.
    void check(host::Driver& driver);
    /// From then on, the first check after that many seconds of the game's clock ends the process as a kill does, when
    /// it has said the progress.
    void dieAfter(double seconds);

private:
    void checkScene();
    void reportProgress();

    const bool _expectsAllAssets;
    std::set<std::string> _screens;
    std::string _progress;
    std::optional<double> _deathTime;
};

}  // namespace stress
