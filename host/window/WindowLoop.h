#pragma once

namespace host {

class Device;
class Window;

/// Runs and shows frames, and passes the window's events on, until the window is closed or the game asks to quit.
void playUntilClosed(Window& window, Device& device);

}  // namespace host
