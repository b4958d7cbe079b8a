#pragma once

#include "engine/render/DrawNode.h"

namespace engine::ui {

/// The thin pill along the edge of a scroll view. It shows while the content moves and fades soon after.
class ScrollBar : public DrawNode {
public:
    bool init(bool vertical);

    /// x is the gap to the edge that the bar runs along, y the gap at both ends of its track.
    void setPositionFromCorner(Vec2 gap) { _gap = gap; }
    void setRestingOpacity(uint8_t opacity) { _restingOpacity = opacity; }

    /// Shows where a view of that size is in its content, which lies at `contentPosition`.
    void track(Size view, Size content, Vec2 contentPosition);
    /// Lets time pass; the bar stays lit while `held`.
    void fade(float seconds, bool held);

private:
    bool _vertical = true;
    Vec2 _gap{8, 12};
    uint8_t _restingOpacity = 102;
    float _secondsLeft = 0;
};

}  // namespace engine::ui
