/*
 * Owns the SDL window and its OpenGL ES context, and presents frames in it. The window is created
 * hidden, so title and icon can be set before show() reveals it. Sizes come in two units, window
 * points and surface pixels, and getDensity() converts between them.
 */
#include "host/window/Window.h"

#include <SDL.h>

#include "engine/render/Frame.h"
#include "engine/scene/Director.h"
#include "host/StartupError.h"

using namespace engine;

namespace host {
namespace {

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;

}  // namespace

// The unnamed display parameter makes the caller open the display first, as SDL can create no
// window without its video system.
Window::Window(const Display&, Size points, const GlContextAttributes& attributes)
    : _window(nullptr, SDL_DestroyWindow) {
    // SDL reads the context attributes when it creates the window, so they must be set before.
    GlContext::requestAttributes(attributes);
    _window.reset(
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(points.width),
                         static_cast<int>(points.height),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (_window) _context = GlContext::createForWindow(_window.get());
    // Catches both failures, since without a window no context was made either.
    if (!_context) throw StartupError(std::string("cannot open an OpenGL ES window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWidth, kSmallestHeight);
    // Swaps wait for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
}

void Window::show(const std::string& title) {
    SDL_SetWindowTitle(_window.get(), title.c_str());
    SDL_ShowWindow(_window.get());
}

Image Window::readIcon() {
    Image icon;
    icon.initWithImageFile("res/app_icon.png");
    return icon;
}

void Window::setIcon(const Image& icon) {
    if (icon.isEmpty()) return;
    // SDL only reads the pixels, which it copies for the window system.
    auto* pixels = const_cast<uint8_t*>(icon.getData().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, icon.getWidth(), icon.getHeight(), 32, icon.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    // Frees the surface alone; the pixels still belong to the image.
    SDL_FreeSurface(surface);
}

Size Window::getSurfaceSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    // At least 1 each way, so that nobody divides by zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::getDensity() const {
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // Pixels per point: a surface 1500 wide in a window of 750 gives 2.
    return getSurfaceSize().width / static_cast<float>(std::max(width, 1));
}

int Window::getRefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // Stays 0, for unknown, when SDL cannot tell the mode.
    return mode.refresh_rate;
}

uint32_t Window::getId() const {
    return SDL_GetWindowID(_window.get());
}

// The surface size is taken anew before drawing, so a resize shows in the very next frame.
void Window::present(double uploadMs) {
    // Only the surface follows the window. A new frame size would rebuild the scene and restart the level.
    Director::get().getView()->setSurfaceSize(getSurfaceSize());
    drawFrame(uploadMs);
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace host
