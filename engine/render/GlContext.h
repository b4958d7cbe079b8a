#pragma once

#include <memory>

#include "engine/scene/Application.h"

struct SDL_Window;

namespace engine {

/// An OpenGL ES 2 context, current on the calling thread from its making. When making fails, SDL_GetError tells why.
class GlContext {
public:
    /// Call it before making the window. The default attributes are all that the renderer itself needs.
    static void requestAttributes(const GlContextAttributes& attributes = {});
    /// The window must outlive the context.
    static std::unique_ptr<GlContext> createForWindow(SDL_Window* window);
    /// With a hidden window of its own; needs no display.
    static std::unique_ptr<GlContext> createOffscreen();

    GlContext(void* context, SDL_Window* ownWindow) : _context(context), _ownWindow(ownWindow) {}
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    /// Calls `releaseGraphics`.
    ~GlContext();

private:
    void* _context;
    SDL_Window* _ownWindow;
};

}  // namespace engine
