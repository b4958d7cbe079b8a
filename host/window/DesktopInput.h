#pragma once

#include "engine/core/Geometry.h"

union SDL_Event;

namespace host {

class Window;

/// Turns mouse and keyboard into what a phone would send: the left button is a finger, the wheel scrolls or pinches,
/// Escape and Backspace are the back key, and Space is a shake.
class DesktopInput {
public:
    explicit DesktopInput(const Window& window) : _window(window) {}

    void handle(const SDL_Event& event);
    /// Switches the system's input method on while a text field has the keyboard. Once a frame.
    void followTextFocus() const;

private:
    engine::Vec2 toDesign(int x, int y) const;
    void turnWheel(float notches) const;

    const Window& _window;
};

}  // namespace host
