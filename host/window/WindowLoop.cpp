#include "host/window/WindowLoop.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Clock.h"
#include "engine/render/Frame.h"
#include "engine/render/GlWarmUp.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "host/Device.h"
#include "host/window/DesktopInput.h"
#include "host/window/FramePacer.h"
#include "host/window/Window.h"

using namespace engine;

namespace host {
namespace {

/// In the background nothing runs until the window system has news, so the wait for it has no limit.
bool nextEvent(SDL_Event& event, const Device& device) {
    return device.isInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);
}

/// SDL quits by itself only once its last window is closed, and the warm-up may still have hidden ones. Without a
/// window manager to take them, Alt+F4 come to the window as keys.
bool asksToClose(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == window.getId();
        case SDL_KEYDOWN: return event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & KMOD_ALT);
    }
    return false;
}

}  // namespace

void playUntilClosed(Window& window, Device& device, GlWarmUp* warmUp, const std::function<void()>& afterFirstFrame) {
    DesktopInput input(window);
    FramePacer pacer(window.getRefreshRate(), clock::steadySeconds());
    bool shown = false;
    while (!Application::isQuitRequested()) {
        for (SDL_Event event; nextEvent(event, device);) {
            if (asksToClose(event, window)) return;
            if (event.type != SDL_WINDOWEVENT) {
                if (!device.isInBackground()) input.handle(event);
                continue;
            }
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: device.enterBackground(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: device.enterForeground(); [[fallthrough]];
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: pacer = {window.getRefreshRate(), clock::steadySeconds()}; break;
            }
        }
        Director::get().tick(pacer.beginFrame(clock::steadySeconds()));
        input.followTextFocus();
        window.present();
        if (!std::exchange(shown, true) && afterFirstFrame) afterFirstFrame();
        allocateBetweenFrames();
        if (warmUp) warmUp->closeEndedThreads();
        SDL_Delay(static_cast<Uint32>(1000 * pacer.timeToNextFrame(clock::steadySeconds())));
    }
}

}  // namespace host
