#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

/// The star that carries a won level from the middle of the screen into an event's entry.
class StarFlight {
public:
    struct Path {
        engine::Vec2 start;  ///< From the middle of the screen.
        engine::Vec2 pull;   ///< The curve's first control point, from the start.
        engine::Vec2 swing;  ///< Its second, from the middle of the screen.
        float wait = 0;      ///< Seconds before the star appears.
    };

    /// `onArrival` runs as the star lands, about a second after it appeared, unless the flight is stopped first.
    void launch(engine::Node* entry, const std::string& picture, const Path& path, std::function<void()> onArrival);
    void stop();

private:
    engine::WeakPtr<engine::Node> _star;
};
