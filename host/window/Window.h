#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Frame.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/scene/View.h"
#include "host/window/Display.h"

namespace host {

/// The desktop window and its GL context.
class Window {
public:
    /// Hidden until `show`. Throws `StartupError`.
    Window(const Display& display, engine::Size points, const engine::GlContextAttributes& attributes);

    void show(const std::string& title);
    /// The game's icon, decoded on any thread; empty when it cannot be read.
    static engine::Image readIcon();
    /// Leaves the window system's own icon when `icon` is empty.
    void setIcon(const engine::Image& icon);
    /// In real pixels, of which a dense display has several to each of the window system's points.
    engine::Size getSurfaceSize() const;
    /// Surface pixels per point.
    float getDensity() const;
    /// In Hz; 0 when unknown.
    int getRefreshRate() const;
    /// SDL's, which its window events carry.
    uint32_t getId() const;

    /// Draws the running scene and puts it on the screen.
    /// Draws the frame and shows it. `uploadMs` is what it may spend on uploading pictures.
    void present(double uploadMs = engine::kFrameUploadMs);

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<engine::GlContext> _context;
};

}  // namespace host
