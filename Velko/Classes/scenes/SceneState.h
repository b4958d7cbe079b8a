#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/io/JsonFwd.h"
#include "engine/scene/Scene.h"

namespace orrin {

/// What it takes to make a scene again. It holds no reference to the scene that it came from.
class SceneState : public engine::Ref {
public:
    using Factory = std::function<engine::Scene*(SceneState*)>;

    explicit SceneState(Factory factory);
    ~SceneState() override;

    /// A new scene each time, not yet running; null when its `init` fails.
    virtual engine::Scene* restore() { return _factory(this); }

    /// For a scene to leave notes to its successor. Both start empty.
    std::map<std::string, int>& getValues() { return _values; }
    engine::Json& getData() { return *_data; }

private:
    Factory _factory;
    std::map<std::string, int> _values;
    std::unique_ptr<engine::Json> _data;
};

/// An autoreleased state that restores a T by `T::init(state)`.
template <class T>
SceneState* makeState() {
    return engine::autorelease(engine::makeRef<SceneState>([](SceneState* state) { return engine::create<T>(state); }));
}

}  // namespace orrin
