#include "host/window/Display.h"

#include <SDL.h>

#include <algorithm>

#include "host/StartupError.h"

using namespace engine;

namespace host {
namespace {

constexpr Size kPhoneShape(750, 1334);
constexpr float kShareOfDisplay = 0.9f;  // leaves room for the title bar

}  // namespace

Display::Display() {
    // Left to choose, SDL would fall back to a driver that shows nothing, and the game would run unseen.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!hasDisplay) throw StartupError("there is no display to open a window on (DISPLAY is not set)");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_APP_NAME, "Trundle");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("cannot open the display: ") + SDL_GetError());
    SDL_StopTextInput();
}

Display::~Display() {
    SDL_Quit();
}

Size Display::fitPhone() const {
    SDL_Rect display{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &display);
    return kPhoneShape * (kShareOfDisplay * std::min(display.w / kPhoneShape.width, display.h / kPhoneShape.height));
}

}  // namespace host
