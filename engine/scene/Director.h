#pragma once

#include <optional>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

class TransitionScene;

/// Runs the frames and decides which scene is on screen.
class Director {
public:
    static Director& get();

    /// Null until the host or the application has set one.
    View* getView() { return _view ? &*_view : nullptr; }
    void setView(View view) { _view = std::move(view); }

    /// The design area, all of which is always visible; its origin is (0, 0). Zero without a view.
    Size getVisibleSize() const { return _view ? _view->getDesignSize() : Size(); }
    Vec2 getVisibleOrigin() const { return {}; }
    Rect getVisibleRect() const { return {{}, getVisibleSize()}; }

    /// During a transition, this is the transition.
    Scene* getRunningScene() const { return _running; }
    /// The running scene if it is a transition.
    TransitionScene* getTransition() const;
    /// The scene that takes over with the next frame, if any.
    Scene* getNextScene() const { return _next; }
    /// Also sets the first scene. Of several calls in one frame the last counts; null is ignored.
    void replaceScene(Scene* scene);

    /// A node above every scene that outlives them all and gets input first. It belongs to the host.
    Node& getOverlay() const { return *_overlay; }

    /// While stopped, as in the background, `tick` does nothing.
    bool isAnimating() const { return _animating; }
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }

    /// One frame without its drawing: the scene change, actions, timers, results from other threads, scene systems.
    void tick(float seconds);
    uint64_t getFrameCount() const { return _frames; }

    /// Visits the running scene and the overlay, in design coordinates.
    void draw(Renderer& renderer);

    /// Takes the running scene down, with all its exit handlers, for the end of the program.
    void end();

    Director();

private:
    void changeScene();
    void endTransition();
    void leaveRunningScene();

    std::optional<View> _view;
    RefPtr<Scene> _running;
    RefPtr<Scene> _next;
    RefPtr<Node> _overlay;
    uint64_t _frames = 0;
    bool _animating = true;
};

}  // namespace engine
