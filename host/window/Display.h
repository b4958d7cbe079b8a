#pragma once

#include "engine/core/Geometry.h"

namespace host {

/// The connection to the window system. It must outlive the window and the sound.
class Display {
public:
    /// Throws `StartupError`.
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// As tall a portrait as there is room for, in points.
    engine::Size fitPhone() const;
};

}  // namespace host
