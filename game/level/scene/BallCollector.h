#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/level/scene/LevelRole.h"

class Ball;

/// Counts the balls into the truck, which sinks under them, and calls the win when all have arrived.
class BallCollector : public LevelRole {
public:
    using LevelRole::LevelRole;

    void reset();
    // A big ball counts as the ten that it holds.
    int getCollected() const { return _collected; }
    int getTotal() const { return _total; }
    bool holds(const Ball* ball) const;

    /// A ball has crossed the collect line from above.
    void collectBall(Ball* ball);
    /// Scatters the load over the bed of a truck that has changed its shape.
    void resetBallsPositionAndRadiusBySkin();
    /// Lets the load keep up with the truck, which drives faster than a ball may fall.
    void liftVelocityLimit();

private:
    /// How much every ball must shrink for all of them to fit.
    float getPackingFactor() const;
    void collectGrayBall(Ball* ball);
    void puffSmoke();
    void playSoundsBallCollect();
    void collectBallsAndGameWin();

    std::vector<engine::RefPtr<Ball>> _load;
    int _collected = 0;
    int _total = 0;
};
