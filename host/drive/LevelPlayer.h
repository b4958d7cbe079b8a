#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

class GameScene;

namespace host {

class Driver;

/// Plays a level by touches, as a patient person would: before each move it waits for everything to come to rest.
/// A move is "pull N", "press N" or "flip N", for the pull pin, press pin or magnet at that place in the level's list.
class LevelPlayer {
public:
    struct Pace {
        double linger = 0;  ///< Seconds more to wait before each move.
        bool rush = false;  ///< Makes all moves at once instead.
    };

    LevelPlayer(Driver& driver, GameScene& scene);
    ~LevelPlayer();

    /// Plays until the level is won or lost, or has stood still for longer than its rules would wait. Answers how many
    /// of the moves it made; one that is off the screen, or under the buttons, ends the play. Throws `CommandError`.
    int play(const std::vector<std::string>& moves, Pace pace);

private:
    bool isDecided() const;
    void waitForInput();
    void waitForRest();
    /// Of all that can roll, on the screen.
    std::vector<engine::Vec2> getPlaces() const;
    /// The places that make the move when touched, in the level's coordinates, the likeliest first.
    std::vector<engine::Vec2> aim(const std::string& move) const;

    Driver& _driver;
    engine::RefPtr<GameScene> _scene;
};

}  // namespace host
