#pragma once

#include "engine/scene/Node.h"

namespace engine {
class PhysicsBody;
class Sprite;
}  // namespace engine
class Skin;

/// One of the balls that the player steers into the truck. Its picture and its outlines are drawn for `kArtRadius`,
/// and the node's scale brings both to size.
class Ball : public engine::Node {
public:
    using Polygon = std::vector<engine::Vec2>;

    static constexpr float kArtRadius = 48;
    static constexpr int kGray = 0;
    /// Pixels per second. Any faster, and a small ball could skip through a pin between two steps.
    static constexpr float kVelocityLimit = 600;
    /// The collision outlines of the built-in skins, by id. A skin without any is round.
    static const std::vector<std::vector<Polygon>> ballPolygons;

    /// A built-in skin's are in `ballPolygons`; a postcard's come with it.
    static const std::vector<Polygon>& getOutlines(Skin* skin);
    /// From 1 to the number of colours that the skin has.
    static int randomColor(const Skin& skin);
    /// Plays one of the skin's variants of the sound "pop_meet" or "pop_target".
    static void playSkinSound(const Skin& skin, const char* sound);

    /// A ball of a bonus level keeps its look when the skin changes.
    bool init(float radius, int color, bool bonus, Skin* skin, bool eventBall, bool big);
    void setSkin(Skin* skin);

    std::string getBallResource() const;
    engine::Color4F getParticalColor() const;
    engine::PhysicsBody* getBody() const { return _body; }
    bool isBigBall() const { return _big; }
    bool isMiniEventBall() const { return _eventBall; }
    int getResColor() const { return _color; }
    bool isColorful() const { return _color != kGray; }
    bool isChangingColor() const { return _changingColor; }
    /// As drawn, until the ball is in the truck; from then on, as it collides.
    float getRadius() const { return _radius; }
    /// The room that the ball needs in the truck.
    float getArea() const;

    /// Gives a grey ball a colour after `delay` seconds. A very short delay can bring a pending change forward, once.
    void setColorful(float delay);
    void playSoundsBallColorChange() const;
    void changeToSmallBall(float radius);

    /// Shrinks what collides, but not what is seen, so that all the balls pack into the truck. Acts once, on the next
    /// frame, and never on a big ball.
    void reduceCollisionRadius(float factor);
    /// The same at once, and again if need be, for a ball that is moved into another truck.
    void setPositionAndRadius(engine::Vec2 position, float factor);

private:
    void buildPhysics();
    const std::vector<Polygon>& getOutlines() const;
    void takeColor();
    void shrinkRadius(float factor);
    void reducePhysicsRadius();

    engine::Sprite* _sprite = nullptr;
    engine::PhysicsBody* _body = nullptr;
    engine::RefPtr<Skin> _skin;
    int _color = kGray;
    float _radius = 0;
    bool _bonus = false;
    bool _big = false;
    bool _eventBall = false;
    bool _changingColor = false;
    bool _colorChangeHurried = false;
    bool _collisionReduced = false;
};
