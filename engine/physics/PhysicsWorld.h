#pragma once

#include <functional>
#include <vector>

#include "engine/physics/ContactTable.h"
#include "engine/physics/EdgeGuard.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/StepClock.h"
#include "engine/scene/Scene.h"

struct cpArbiter;
struct cpSpace;

namespace engine {

/// The rigid-body simulation of one scene, in pixels and seconds. It advances in equal steps whatever the display's
/// rate, so the same bodies and the same moves always give the same result.
class PhysicsWorld : public SceneSystem {
public:
    /// The scene's world, made on first use. Ask for it before bodies enter the scene: they join only one that exists.
    static PhysicsWorld* of(Scene* scene);

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld() override;

    /// Pixels per second squared; none at first.
    Vec2 getGravity() const;
    void setGravity(Vec2 gravity);
    /// Steps per second; 60 at first.
    void setFixedUpdateRate(int rate) { _clock = StepClock(rate); }
    /// Off, time stands still for all bodies.
    bool isAutoStep() const { return _autoStep; }
    void setAutoStep(bool enabled) { _autoStep = enabled; }

    /// The node in whose coordinates bodies are simulated; the scene when there is none. Moving it, as a camera does,
    /// costs nothing and disturbs nothing. Velocities, forces and normals use its axes, so it should not be turned.
    void setReferenceNode(Node* node) { _reference = node; }

    /// An empty listener clears it. Not from inside one of its own callbacks.
    void setContactListener(PhysicsContactListener listener) { _listener = std::move(listener); }

    /// Every shape on the line between two world points, sensors included, nearest first.
    std::vector<PhysicsRayHit> rayCast(Vec2 from, Vec2 to);

    /// In the order of their arrival.
    const std::vector<RefPtr<PhysicsBody>>& getBodies() const { return _bodies; }
    /// The bodies stay on their nodes, out of play until these enter a scene again.
    void removeAllBodies();

    void step(float seconds) override;
    uint64_t getStepCount() const { return _steps; }
    /// Real time that all worlds have spent in `step`, contact callbacks and node updates included. For measurements
    /// only.
    static double getBusySeconds() { return _busySeconds; }

private:
    friend class PhysicsBody;

    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    void add(const std::shared_ptr<PhysicsShape>& shape);
    void remove(const std::shared_ptr<PhysicsShape>& shape);
    /// The library's lists cannot change during its step, so changes made by a callback wait for the end of it.
    void change(std::function<void()> edit);

    const Node* getReference() const;
    Affine getTransformToSpace(const Node* node) const;
    Vec2 convertToSpace(Vec2 worldPoint) const { return getReference()->convertToNodeSpace(worldPoint); }
    void followNodes();
    void simulate();
    bool report(const cpArbiter* arbiter, const std::function<bool(const PhysicsContact&)>& callback);

    static inline double _busySeconds = 0;

    Scene* _scene;
    cpSpace* _space;
    WeakPtr<Node> _reference;
    std::vector<RefPtr<PhysicsBody>> _bodies;
    std::vector<std::function<void()>> _waitingEdits;
    PhysicsContactListener _listener;
    StepClock _clock{60};
    EdgeGuard _guard;
    ContactTable _contactTable;
    uint64_t _steps = 0;
    bool _autoStep = true;
    bool _simulating = false;
};

}  // namespace engine
