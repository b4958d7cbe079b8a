#pragma once

#include <vector>

#include "engine/render/BlendFunc.h"

namespace engine {

/// Bits per channel and per buffer, and the number of multisampling samples.
struct GlContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 8, multisampling = 0;
};

/// The program that runs on the engine. The host calls it on the main thread.
class Application {
public:
    /// The newest one alive, or null.
    static Application* getCurrent() { return _current; }

    /// Asks the host to end the program after this frame, as if the player had closed it.
    static void requestQuit() { _quitRequested = true; }
    static bool isQuitRequested() { return _quitRequested; }

    Application() { _current = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (_current == this) _current = nullptr;
    }

    /// Asked before the GL context is made.
    virtual GlContextAttributes getGlContextAttributes() const { return {}; }
    /// Every blend that the program's nodes draw with, for which the GL driver's code is built ahead.
    virtual std::vector<BlendFunc> getBlendsDrawn() const = 0;
    /// Sets the director's first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationScreenSizeChanged(int /*width*/, int /*height*/) {}

private:
    static inline Application* _current = nullptr;
    static inline bool _quitRequested = false;
};

}  // namespace engine
