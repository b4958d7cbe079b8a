/*
 * Makes OpenGL ES 2 contexts through SDL, either on the caller's window or on a hidden one that
 * the object then owns. The attributes must be set before the window exists: `createOffscreen`
 * sees to that itself, while `createForWindow` relies on the caller. Both give null on failure.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>

#include "engine/render/Frame.h"

namespace engine {

void GlContext::requestAttributes(const GlContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // Zero samples switch the multisample buffer off as well.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisampling > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

std::unique_ptr<GlContext> GlContext::createForWindow(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    return context ? std::make_unique<GlContext>(context, nullptr) : nullptr;
}

std::unique_ptr<GlContext> GlContext::createOffscreen() {
    // Video that the program has already started keeps its driver; the hints matter only when it
    // starts here.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events from a hidden window, so a signal turned into one would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    }
    requestAttributes();
    // Drawing goes to framebuffers of any size; the window only carries the context.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return nullptr;
    std::unique_ptr<GlContext> context = createForWindow(window);
    if (context) {
        // Ownership passes only now; before this, a failure must destroy the window here.
        context->_ownWindow = window;
    } else {
        SDL_DestroyWindow(window);
    }
    return context;
}

GlContext::~GlContext() {
    // The engine's GL objects are deleted while their context still exists, and the window goes
    // last because the context was made on it.
    releaseGraphics();
    SDL_GL_DeleteContext(_context);
    if (_ownWindow) SDL_DestroyWindow(_ownWindow);
}

}  // namespace engine
