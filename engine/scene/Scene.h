#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Work that a scene does once a frame, after all actions and timers: its physics world, say.
class SceneSystem : public Ref {
public:
    virtual void step(float seconds) = 0;
};

/// The root of a screen. As large as the design area, and placed by its corner.
class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    Scene();

    void addSystem(SceneSystem* system) { _systems.emplace_back(system); }
    template <class T>
    T* getSystem() const {
        for (SceneSystem* system : _systems) {
            if (auto* match = dynamic_cast<T*>(system)) return match;
        }
        return nullptr;
    }

    virtual void stepSystems(float seconds);

private:
    std::vector<RefPtr<SceneSystem>> _systems;
};

}  // namespace engine
