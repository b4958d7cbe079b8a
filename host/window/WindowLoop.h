#pragma once

#include <functional>

namespace engine {
class GlWarmUp;
}

namespace host {

class Device;
class Window;

/// Runs and shows frames, and passes the window's events on, until the window is closed (its close button, the window
/// manager's close, Alt+F4, or a quit signal) or the game asks to quit. Between frames it lets the warm-up's threads go
/// as they end. `afterFirstFrame` runs once the loop has shown its first frame, unless the window closes before.
void playUntilClosed(Window& window, Device& device, engine::GlWarmUp* warmUp = nullptr,
                     const std::function<void()>& afterFirstFrame = {});

}  // namespace host
