#pragma once

#include "engine/scene/Node.h"

namespace orrin {
class SpineAnimation;
}

/// Rolls like a ball until something lights its fuse. What its blast does is for the level to work out.
class Bomb : public engine::Node {
public:
    /// Of its body and, near enough, of its look.
    static constexpr float kRadius = 36;

    using Callback = std::function<void(Bomb*)>;

    bool init();
    /// Runs at the moment of the blast. The bomb does not remove itself.
    void setCallback(Callback callback) { _onBlast = std::move(callback); }
    /// After `delay` seconds the bomb swells for half a second and goes off. The first call wins.
    void explode(float delay);
    bool isExploding() const { return _exploding; }

private:
    void swell();
    void blast();

    orrin::SpineAnimation* _animation = nullptr;
    Callback _onBlast;
    bool _exploding = false;
};
