#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class PhysicsBody;
}
class Skin;

/// The truck, whose open bed catches the balls. A line across the top of the bed counts them in, and then serves as
/// the lid that keeps them there. Anchored at the middle of its bottom edge.
class Bowl : public engine::Sprite {
public:
    /// From the picture's centre to the body's origin.
    static constexpr engine::Vec2 kBodyOffset{-46, -15};
    /// Pixels per second.
    static constexpr float kTopSpeed = 1000;

    /// The truck is the same on bonus levels; it is the skin that differs.
    bool init(bool bonus, Skin* skin);
    void setSkin(Skin* skin);

    /// The part of the bed that balls can fill, in the truck's own coordinates.
    engine::Rect getCargoSpace() const;
    float getArea() const;
    /// From the picture's centre to where a grey ball goes up in smoke.
    engine::Vec2 getBoxSmokeOffset() const;
    /// Where the lucky ticket rides, in the truck's own coordinates.
    engine::Vec2 getTicketPlace() const;

    void idling();
    /// Celebrates, and takes off after `delay` seconds. `done` runs once the truck has left the screen.
    void driveAway(float delay, std::function<void()> done);
    /// Stops a departure where it is; `done` will not run.
    void resetWinState();
    void removeSmoke(float delay);
    void blownUp();
    /// Presents the lucky ticket and flies it into the bed.
    void runLuckyTicketAnimation(std::function<void()> done);
    /// A ticket fills the empty bed, and is drawn over the balls. This shrinks it, so that it lies among them.
    void makeRoomForLoad();

    using Node::setPosition;
    void setPosition(engine::Vec2 position) override;

private:
    /// The centre lines of the bed's walls and floor, and the collect line, around the body's origin.
    engine::Rect getBed() const;
    void buildPhysics();
    void layShadow();
    void showSmile();
    void takeOff();
    void speedUp(float delay);

    engine::RefPtr<Skin> _skin;
    engine::PhysicsBody* _body = nullptr;
    engine::Node* _shadow = nullptr;
    engine::RefPtr<engine::Node> _smile;
    std::vector<engine::RefPtr<engine::Node>> _smoke;  ///< Siblings, and only while the truck drives.
    std::function<void()> _onDrivenAway;
    bool _driving = false;
    bool _idling = false;
    bool _blownUp = false;
    bool _loaded = false;
};
