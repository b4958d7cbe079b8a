#pragma once

#include <string>

namespace host {
class Driver;
}

namespace stress {

class Monkey;
class Watchdog;

/// The shows during which coins are on their way to the player, for the kills trial to aim at:
/// - "block": the last purchase of the first city's first block, its celebration, its dialog and the coins' flight;
/// - "race": three wins, the third of which pays an hours-rush stage, a champion race and a postcard (the trial gives
///   the configuration that makes them so), and the way through the next level.
/// - "purchase": the background bg_2 bought in the skin shop, which the trial may play on a nearly full disk.
/// The save must be at level 14 or beyond for "block" and "purchase", fresh for "race". "collect" enters the city and
/// claims what it offers, when a block's reward is waiting there. With `deathSeconds` of 0 or more, the process dies as
/// if killed that many seconds of the game's clock into the show. Throws `Find`.
void playPayout(const std::string& show, host::Driver& driver, Watchdog& watchdog, Monkey& monkey, double deathSeconds);

}  // namespace stress
