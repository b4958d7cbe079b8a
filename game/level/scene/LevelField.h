#pragma once

#include "engine/scene/Node.h"
#include "game/level/scene/BowlStand.h"

class Ball;
class BezierDraw;
class Bomb;
class Pin;
class Puzzle;
class Skin;
struct Level;

/// The objects of one level, or of one stage, in the level's own coordinates. Its own body is the boundary that no
/// ball may touch.
class LevelField : public engine::Node {
public:
    /// Builds the level's puzzle, and wires the objects to the level's rules.
    bool init(Level& level);

    /// Those still in place, in the order of the puzzle.
    const std::vector<engine::RefPtr<Pin>>& getPins() const { return _pins; }
    const std::vector<engine::RefPtr<Bomb>>& getBombs() const { return _bombs; }
    /// All that are still in the level, those in the truck included.
    std::vector<Ball*> getBalls() const;
    engine::Node* getBallHolder() const { return _ballHolder; }
    BowlStand& getStand() { return _stand; }
    const BowlStand& getStand() const { return _stand; }

    /// A big ball counts as the ten that it holds.
    int getBallTotal() const { return _ballTotal; }
    float getTotalBallArea() const { return _totalBallArea; }
    /// Null when every ball has fallen below the level.
    Ball* getTheTopmostBall() const;

    /// Sends a wave of colour through the ball's whole group, starting from it.
    void changeBallColor(Ball* ball);
    /// Splits the ball on the next frame, so it is safe inside a contact.
    void breakBigBall(Ball* ball);

    void forgetPin(Pin* pin);
    void removeBall(Ball* ball);
    void removeBomb(Bomb* bomb);
    void removeBoundary();

    void setPinSkin(Skin* skin);
    void setWallSkin(Skin* skin);
    void setBallSkin(Skin* skin);

private:
    using BallGroup = std::vector<engine::RefPtr<Ball>>;

    void buildBoundary();
    void buildPins();
    void buildStab();
    void buildWall();
    void buildMagnet();
    void buildBalls();
    void buildBombs();
    void buildBowl();

    void addBall(BallGroup& group, engine::Vec2 position, float radius, int color, bool eventBall, bool big);
    BallGroup* findGroupOf(const Ball* ball);
    void split(Ball* ball);

    Level* _level = nullptr;
    engine::RefPtr<Puzzle> _puzzle;  ///< The level moves on to the next stage's while this field is still fading out.
    std::vector<engine::RefPtr<Pin>> _pins;
    std::vector<engine::RefPtr<Bomb>> _bombs;
    std::vector<BezierDraw*> _walls;  ///< One for each of the puzzle's curves.
    std::vector<BallGroup> _ballGroups;
    engine::Node* _ballHolder = nullptr;
    BowlStand _stand;
    int _ballTotal = 0;
    float _totalBallArea = 0;
};
