#pragma once

namespace engine {
class Label;
namespace ui {
class ScrollView;
}
}  // namespace engine

namespace orrin {

/// Below this, a text on a phone is hard to read; a text that would need to shrink further scrolls.
inline constexpr float kSmallestTextScale = 0.75f;

/// Fits `label`, which wraps at a width and lies in the vertical scroll view `window`, into that width and at most
/// `maxHeight`: the label shrinks, keeping its width and wrapping anew, as far as `kSmallestTextScale`, and a text
/// still taller scrolls, from its top, with a scroll bar beside it. The window then holds the label's column and room
/// for the bar on either side, is as high as what it shows, and is placed by its middle. It may be called again, for
/// another text or height.
void fitTextInWindow(engine::ui::ScrollView* window, engine::Label* label, float maxHeight);

}  // namespace orrin
