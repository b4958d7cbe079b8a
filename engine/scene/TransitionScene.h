#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Stands in as the running scene while one scene gives way to another. Both keep ticking; neither takes new input.
/// A subclass animates them from `onEnter` and calls `finish` when it is done.
class TransitionScene : public Scene {
public:
    /// False without an incoming scene.
    bool init(float duration, Scene* incoming);

    Scene* getInScene() const { return _inScene; }
    /// Never null once the transition has entered: the very first scene comes in over an empty one.
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    bool isInSceneOnTop() const { return _inSceneOnTop; }

    /// Puts the incoming scene squarely on screen; it becomes the running scene with the next frame.
    void finish();

    void onEnter() override;
    void onExit() override;
    void stepSystems(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    /// Called by `init`, to choose with `setInSceneOnTop` which scene covers the other.
    virtual void sceneOrder() {}
    void setInSceneOnTop(bool onTop) { _inSceneOnTop = onTop; }

private:
    friend class Director;

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;
    bool _inSceneOnTop = true;
};

}  // namespace engine
