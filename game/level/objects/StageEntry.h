#pragma once

#include "engine/scene/Node.h"

/// The column of icons that shows the way through a multi-stage level: done, current and locked.
class StageEntry : public engine::Node {
public:
    /// `current` counts from 0.
    bool init(int current, int total);
    void finishStage();
    void updateState();

private:
    engine::Node* addIcon(int stage);

    int _current = 0;
    std::vector<engine::Node*> _icons;
};
