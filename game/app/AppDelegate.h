#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Application.h"

/// The game as the engine sees it: launch, background and foreground, and changes of the screen's size.
class AppDelegate : public engine::Application {
public:
    /// The design area for a screen of that many pixels. It has the screen's shape and covers 750 x 1334, but grows
    /// no further than 1000 x 1668; beyond that the picture is letterboxed.
    static engine::Size getDesignSizeFor(engine::Size frame);

    /// Installs the game's side of the framework, for which the Java side may call even before the launch.
    AppDelegate();

    engine::GlContextAttributes getGlContextAttributes() const override;
    std::vector<engine::BlendFunc> getBlendsDrawn() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationScreenSizeChanged(int width, int height) override;
};
