#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "game/level/objects/Rod.h"

class MagnetArrow;
struct MagnetData;

/// A bar with a force field on its left, seen from head to tail. Red pushes balls and bombs away and blue pulls them
/// in. A tap switches it, and so does a swipe the way the balls should go. The node rests at its parent's origin.
class Magnet : public engine::Node {
public:
    bool init(const MagnetData& data);
    /// Builds the look and the field's sensor. The magnet needs its parent by then.
    void initPhysics();
    /// Runs after each switch.
    void setCallback(std::function<void()> callback) { _onSwitched = std::move(callback); }

    bool isRed() const { return _red; }
    /// For each square pixel of a body at that world point; zero outside the field.
    engine::Vec2 getForce(engine::Vec2 point) const;
    void magnetClicked();
    void removeParticle();

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onEnter() override;
    void onExit() override;

private:
    /// A unit vector from the bar into the field.
    engine::Vec2 normal() const { return _rod.direction().perpendicular(); }
    void updateMagnet();
    void rebuildBar();
    engine::Node* layBar(const char* picture, engine::Vec2 offset, int z);
    void showFlow();

    Rod _rod;
    std::function<void()> _onSwitched;
    engine::Node* _bar = nullptr;
    engine::Node* _barShadow = nullptr;
    engine::RefPtr<engine::Node> _horseshoe;
    // These two are siblings, behind the rest of the level.
    engine::RefPtr<MagnetArrow> _arrow;
    engine::RefPtr<engine::Node> _particles;
    bool _red = false;
    bool _busy = false;
    bool _swipeHandled = false;
};
