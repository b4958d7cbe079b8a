#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orrin {

/// A short message that fades in a quarter of the way up the screen, stays a second and goes. Toasts do not queue.
class Toast : public engine::Node {
public:
    /// The text is shown as given: pass it through L_STR.
    static void show(const std::string& text, engine::Vec2 offset = {});

    bool init(const std::string& text, engine::Vec2 offset = {});
};

}  // namespace orrin
