#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/GlContext.h"
#include "engine/scene/View.h"

namespace host {

/// The desktop window and its GL context.
class Window {
public:
    /// Hidden until `show`. Without a size, as tall a portrait as the display has room for. Throws `StartupError`.
    Window(std::optional<engine::Size> size, const engine::GlContextAttributes& attributes);

    void show(const std::string& title);
    /// In real pixels, of which a dense display has several to each of the window system's points.
    engine::Size getSurfaceSize() const;
    /// Surface pixels per point.
    float getDensity() const;
    /// In Hz; 0 when unknown.
    int getRefreshRate() const;

    /// Draws the running scene and puts it on the screen.
    void present();

private:
    struct Video {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<engine::GlContext> _context;
};

}  // namespace host
