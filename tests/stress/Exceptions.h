#pragma once

#include <algorithm>
#include <string>

namespace stress {

/// Whether a log line is `engine::log::containing`'s. The game carries on after one, but something was left half done.
inline bool tellsOfException(const std::string& line) {
    static constexpr const char* kPlaces[] = {"action",           "background task", "call from Java", "event handler",
                                              "main-thread task", "scene change",    "scene step",     "timer"};
    return std::ranges::any_of(kPlaces,
                               [&](const char* place) { return line.starts_with(place + std::string(" failed: ")); });
}

}  // namespace stress
