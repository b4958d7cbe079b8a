#pragma once

#include "engine/scene/Node.h"

/// Three strings of bunting that drop in across the top of the screen. The node belongs at the screen's origin.
class WinFlags : public engine::Node {
public:
    bool init();
    void onExit() override;
};
