#pragma once

#include <array>

#include "game/events/champion/ChampionManagerBase.h"

/// This game's champion race: who may enter, and how fast the robots are.
class ChampionManager final : public ChampionManagerBase {
public:
    /// The game has one race; a second manager sees what the next launch would.
    static ChampionManager* shared();

    bool preconditionOK() const override;

private:
    void initRobot() override;

    KeptConfigList _speeds{"Champion_robot_speed"};  ///< Levels a day, the slowest first.
    std::array<size_t, 10> _speedSlots{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};
