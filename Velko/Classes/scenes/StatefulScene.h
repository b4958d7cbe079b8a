#pragma once

#include <string>

#include "Velko/Classes/scenes/SceneState.h"

namespace orrin {

/// A scene that can be made again from its state, as it is when the screen's size changes.
class StatefulScene : public engine::Scene {
public:
    /// The state is null for a fresh scene. Overrides call the base first.
    virtual bool init(SceneState* state = nullptr);

    /// As a rule `makeState<ThisClass>()`.
    virtual SceneState* getState() = 0;

    /// Builds "layout/<name>.xml" into the scene.
    virtual void setContent(const std::string& name);
};

}  // namespace orrin
