#pragma once

#include "engine/ui/Widget.h"

namespace orrin {

/// An empty place in a list or a row.
class Spacer : public engine::ui::Widget {
public:
    bool init(engine::Size size) {
        setContentSize(size);
        return true;
    }
};

}  // namespace orrin
