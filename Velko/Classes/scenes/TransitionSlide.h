#pragma once

#include "engine/scene/TransitionScene.h"

namespace orrin {

/// Both scenes slide sideways by one screen, the new one pushing the old one out. Kept dialogs are not carried over.
class TransitionSlide : public engine::TransitionScene {
public:
    void onEnter() override;

protected:
    /// -1 slides to the left, 1 to the right.
    explicit TransitionSlide(float direction) : _direction(direction) {}

private:
    float _direction;
};

/// Forwards: the new scene comes from the right.
class TransitionPushIn : public TransitionSlide {
public:
    static TransitionPushIn* create(float seconds, engine::Scene* scene) {
        return engine::create<TransitionPushIn>(seconds, scene);
    }
    TransitionPushIn() : TransitionSlide(-1) {}
};

/// Back: the new scene comes from the left.
class TransitionPopOut : public TransitionSlide {
public:
    static TransitionPopOut* create(float seconds, engine::Scene* scene) {
        return engine::create<TransitionPopOut>(seconds, scene);
    }
    TransitionPopOut() : TransitionSlide(1) {}
};

}  // namespace orrin
