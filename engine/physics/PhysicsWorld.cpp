/*
 * Keeps a scene's nodes and a Chipmunk space in step with each other. Each `simulate` first moves
 * bodies after their nodes, then steps the space, runs the edits that waited for it, and finally
 * moves nodes after their bodies. `_bodies` and a body's `_world` change at once, but the space
 * changes through `change`, so during a step the two can disagree; `report` and the queued edits
 * allow for that.
 */
#include "engine/physics/PhysicsWorld.h"

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/physics/Chipmunk.h"

namespace engine {

namespace {

/// Pixels of overlap that are left alone, so that resting contacts do not flicker.
constexpr double kCollisionSlop = 0.3;

}  // namespace

PhysicsWorld* PhysicsWorld::of(Scene* scene) {
    if (!scene->getSystem<PhysicsWorld>()) scene->addSystem(makeRef<PhysicsWorld>(scene));
    return scene->getSystem<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld(Scene* scene) : _scene(scene), _space(newQuietSpace()) {
    cpSpaceSetCollisionSlop(_space, kCollisionSlop);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space);
    handler->userData = this;
    handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
        auto& world = *static_cast<PhysicsWorld*>(self);
        return world.report(arbiter, world._listener.onBegin);
    };
    handler->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* self) -> cpBool {
        auto& world = *static_cast<PhysicsWorld*>(self);
        if (!world.report(arbiter, world._listener.onPreSolve)) return false;
        CP_ARBITER_GET_SHAPES(arbiter, a, b);
        // A pair refused for this step has returned above and is not watched.
        world._guard.watch(a, b);
        return true;
    };
    handler->postSolveFunc = [](cpArbiter*, cpSpace*, void*) {};
    handler->separateFunc = [](cpArbiter*, cpSpace*, void*) {};
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies can outlive the world on their nodes, so their handles and shapes must leave the
    // space before it is freed.
    removeAllBodies();
    cpSpaceFree(_space);
}

Vec2 PhysicsWorld::getGravity() const {
    return toVec2(cpSpaceGetGravity(_space));
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    cpSpaceSetGravity(_space, toVect(gravity));
}

// Waiting edits run in the order in which they came, so a body that a callback adds and then
// removes is in the space by the time its removal runs.
void PhysicsWorld::change(std::function<void()> edit) {
    if (_simulating) {
        _waitingEdits.push_back(std::move(edit));
    } else {
        edit();
    }
}

void PhysicsWorld::add(PhysicsBody& body) {
    if (body._world) return;
    body._world = this;
    body._placed = false;
    _bodies.emplace_back(&body);
    // The edit holds a reference, as the body may be removed again before a running step ends. It
    // is then still added, to match the removal queued behind it, but not placed.
    change([this, body = RefPtr(&body)] {
        cpSpaceAddBody(_space, body->_handle);
        // Placed first, or all shapes would start out in one heap at the origin of the library's search tree.
        if (body->_world) body->followNode(getTransformToSpace(body->getNode()->getParent()));
    });
    for (const auto& shape : body._shapes) add(shape);
}

void PhysicsWorld::remove(PhysicsBody& body) {
    // Cleared at once, so that `report` refuses further contacts of this body while its shapes
    // wait to leave the space.
    body._world = nullptr;
    for (const auto& shape : body._shapes) remove(shape);
    change([this, body = RefPtr(&body)] { cpSpaceRemoveBody(_space, body->_handle); });
    // Last, because the list may hold the final reference to `body`.
    std::erase(_bodies, &body);
}

void PhysicsWorld::add(const std::shared_ptr<PhysicsShape>& shape) {
    change([this, shape] {
        for (cpShape* piece : shape->_pieces) cpSpaceAddShape(_space, piece);
    });
}

void PhysicsWorld::remove(const std::shared_ptr<PhysicsShape>& shape) {
    change([this, shape] {
        for (cpShape* piece : shape->_pieces) {
            // This edit may hold the last reference to the shape, so the guard has to let go of
            // the piece before the edit is destroyed.
            _guard.forget(piece);
            cpSpaceRemoveShape(_space, piece);
        }
    });
}

void PhysicsWorld::removeAllBodies() {
    while (!_bodies.empty()) remove(*RefPtr(_bodies.back()));
}

const Node* PhysicsWorld::getReference() const {
    const Node* reference = _reference;
    return reference && reference->isRunning() ? reference : _scene;
}

// Stopping at the reference node keeps its own movement out of the result, so bodies below it
// count as unmoved when it moves. For a node elsewhere the loop runs past the root and yields a
// world transform, which the inverse brings into the space: world x 130 with the reference at 100
// gives 30.
Affine PhysicsWorld::getTransformToSpace(const Node* node) const {
    const Node* reference = getReference();
    Affine transform;
    for (; node && node != reference; node = node->getParent())
        transform = node->getNodeToParentTransform() * transform;
    return node ? transform : reference->getNodeToWorldTransform().inverse() * transform;
}

void PhysicsWorld::followNodes() {
    // Bodies come in runs of siblings, which share the way to the reference node.
    const Node* parent = getReference();
    // The identity, which is right for children of the reference node itself.
    Affine parentToSpace;
    for (PhysicsBody* body : _bodies) {
        if (body->getNode()->getParent() != parent) {
            parent = body->getNode()->getParent();
            parentToSpace = getTransformToSpace(parent);
        }
        body->followNode(parentToSpace);
    }
}

void PhysicsWorld::step(float seconds) {
    if (!_autoStep) return;
    const auto start = std::chrono::steady_clock::now();
    // `_autoStep` is tested before each step because a callback may turn it off. The steps still
    // due are then lost, since the clock has already counted them.
    for (int due = _clock.advance(seconds); due > 0 && _autoStep; --due) simulate();
    _busySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsWorld::simulate() {
    followNodes();
    _guard.limitMoves(_space, _bodies, _clock.getStepSeconds());

    _simulating = true;
    cpSpaceStep(_space, _clock.getStepSeconds());
    // Cleared before the edits run, so that a change made from now on acts at once instead of
    // joining the queue.
    _simulating = false;
    ++_steps;
    for (const auto& edit : std::exchange(_waitingEdits, {})) edit();
    _contactTable.shrinkIfSparse(_space);

    // A copy, because a node's setter may remove bodies.
    for (PhysicsBody* body : std::vector(_bodies)) {
        // An earlier body's setter may have taken this one out of the world; the copy only keeps
        // it alive.
        if (body->_world) body->leadNode();
    }
}

bool PhysicsWorld::report(const cpArbiter* arbiter, const std::function<bool(const PhysicsContact&)>& callback) {
    CP_ARBITER_GET_SHAPES(arbiter, pieceA, pieceB);
    PhysicsShape& a = shapeOf(pieceA);
    PhysicsShape& b = shapeOf(pieceB);
    // Something removed by an earlier callback of this step is still in the space until the step
    // ends, and must no longer collide or be reported.
    if (a._removed || b._removed || !a._body._world || !b._body._world) return false;

    const bool wanted =
        (a._body._contactTestMask & b._body._category) && (b._body._contactTestMask & a._body._category);
    // A pair that nobody asked about collides as usual. With category 1 and mask 2 against
    // category 2 and mask 4, the second test is 4 & 1 = 0, so there is no callback.
    if (!callback || !wanted) return true;

    // An exception that unwound through the library would leave its space locked for good.
    bool collides = true;
    log::containing("contact callback", [&] {
        collides = callback({&a, &b, a._body.getNode(), b._body.getNode(), toVec2(cpArbiterGetNormal(arbiter))});
    });
    return collides;
}

std::vector<PhysicsRayHit> PhysicsWorld::rayCast(Vec2 from, Vec2 to) {
    // During a step the bodies are ahead of their nodes, and following these would undo their
    // motion.
    if (!_simulating) followNodes();
    const cpVect start = toVect(convertToSpace(from));
    const cpVect end = toVect(convertToSpace(to));

    // Not the library's own query, which leaves out the bodies that collide with nothing.
    std::vector<PhysicsRayHit> hits;
    for (PhysicsBody* body : _bodies) {
        for (const auto& shape : body->_shapes) {
            std::optional<float> nearest;
            for (const cpShape* piece : shape->_pieces) {
                cpSegmentQueryInfo info;
                if (cpBBIntersectsSegment(piece->bb, start, end) && cpShapeSegmentQuery(piece, start, end, 0, &info)) {
                    nearest = std::min(nearest.value_or(1), static_cast<float>(info.alpha));
                }
            }
            // One hit for each shape, however many links the ray crosses. Fractions survive the
            // change of coordinates, so the point is taken on the world ray: 0.25 of the way from
            // (0, 0) to (200, 0) is (50, 0).
            if (nearest) hits.push_back({shape.get(), body->getNode(), mix(from, to, *nearest), *nearest});
        }
    }
    // Stable, so that hits at equal fractions keep the order in which their bodies arrived.
    std::ranges::stable_sort(hits, {}, &PhysicsRayHit::fraction);
    return hits;
}

}  // namespace engine
