#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Results.h"

namespace test {

/// Somebody who has just installed the game and plays it by touches alone. Each deed begins and ends in a level that
/// waits for its first move, and throws if the game leaves no way there or if its coins do not add up.
class Player {
public:
    /// All that has come up since the install.
    struct Diary {
        std::set<std::string> dialogs;      ///< Class names.
        std::map<std::string, int> events;  ///< How often, by name.
        std::map<std::string, int> earned;  ///< Coins, by the way that the game reports.
        std::map<std::string, int> spent;
        std::set<std::string> missing;
        int bonusLevels = 0;
        int stages = 0;
        int skinsBought = 0;
    };

    explicit Player(Drive::Options phone = {});

    Drive& getGame() { return *_game; }
    const Diary& getDiary() const { return _diary; }
    /// The number of the classic level that comes next, from 1.
    int getLevel();
    void setVideos(Videos videos) { _videos = videos; }
    /// False keeps one process running for all the days.
    void setQuitsAtNight(bool quits) { _quitsAtNight = quits; }

    /// Wins the next classic level, with all its stages and any bonus level after it.
    void winLevel();
    /// Wins levels until that one is behind, and does between them what a keen player would: blunders now and then,
    /// spends the coins, looks at the postcards, and sleeps.
    void playThrough(int level);

    /// Pulls every pin at once, which seldom wins, and takes what comes of it.
    void blunder();
    /// Buys the first skin on one of the shop's pages that the coins are enough for.
    void goShopping();
    /// Buys what there is in view in the city until the coins run out.
    void build();
    void winChallenge();
    void lookAtPostcards();
    /// Until the next day, with the game either quit or left in the background.
    void sleep(bool quitting);

private:
    void launch();
    /// Passes the dialogs that come up, and checks the books once all is quiet.
    void settle();
    void note(const std::vector<std::string>& dialogs);
    void checkBooks();
    /// Plays the recorded solution. False if it has been unlucky, and the level has failed.
    bool solve();
    /// False once the coins have run out.
    bool upgradeOpenBuilding();
    int getCoins();

    Drive::Options _phone;
    std::optional<Drive> _game;
    Diary _diary;
    Videos _videos = Videos::kDecline;
    bool _quitsAtNight = true;
    int _shopVisits = 0;
    int _challengesWon = 0;
    int _mishaps = 0;
};

}  // namespace test
