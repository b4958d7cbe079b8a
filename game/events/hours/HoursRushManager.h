#pragma once

#include "game/events/hours/HoursRushManagerBase.h"

/// This game's hours rush: who may enter, and after how many wins.
class HoursRushManager final : public HoursRushManagerBase {
public:
    static constexpr int kWarmUpWins = 2;

    /// The game has one rush; a second manager sees what the next launch would.
    static HoursRushManager* shared();

    bool preconditionOK() const override;
    bool preFinishCountOK() const override { return getPreFinishCount() >= kWarmUpWins; }
};
