#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace voui {

/// A row of hearts, which empty from the right.
class HpWidget : public engine::ui::Widget {
public:
    /// From a layout element; see docs/widget-library.md.
    bool init(const engine::Json& element);
    /// `icon` is a stem for "_on.png" and "_off.png".
    bool init(const std::string& icon, int max);

    /// Makes a new row, all full. With no hearts, or without their picture, the widget has no size.
    void setMaxHp(int max);
    /// Kept between 0 and the maximum.
    void setCurrentHp(int current);
    int getCurrentHp() const { return _current; }
    /// Shakes the last full heart, then empties it.
    void loseHp();

private:
    std::string getPicture(bool full) const { return _icon + (full ? "_on.png" : "_off.png"); }
    void restHeart(int index);

    std::string _icon;
    std::vector<engine::Sprite*> _hearts;  ///< Children, from the left.
    int _max = 0;
    int _current = 0;
};

}  // namespace voui
