#pragma once

namespace engine {

enum class TextHAlignment { kLeft, kCenter, kRight };
enum class TextVAlignment { kTop, kCenter, kBottom };

/// How much of the spare room comes before the text: none, half or all.
constexpr float shareBefore(TextHAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}
constexpr float shareBefore(TextVAlignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace engine
