/*
 * Ties a node to a Chipmunk body and keeps the two in step. followNode() copies the node's
 * placement to the body, and leadNode() writes the simulated result back; both record it in
 * _placement, so that a change made by other code can be told from their own. Shapes are owned
 * here and passed on to the world while the body is in one. Changes to shapes or scale go through
 * updateMass(), which derives mass, moment, area and inner radius from them.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Chipmunk.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

/// Shapes of one group never meet. Bodies that no collision can move have nothing to say to each other.
constexpr cpGroup kImmovableGroup = 1;
/// A scale read back from a transform wobbles by less than this.
constexpr float kScaleNoise = 1e-4f;
/// Below this a shape would have no area left to weigh.
constexpr float kSmallestScale = 1e-3f;

// The mass and moment of 1 only stand in until updateMass() computes them from shapes.
cpBody* newHandle(PhysicsBody::Type type) {
    if (type == PhysicsBody::Type::kDynamic) return cpBodyNew(1, 1);
    return type == PhysicsBody::Type::kKinematic ? cpBodyNewKinematic() : cpBodyNewStatic();
}

// Takes x as the length of the first axis, never negative, and puts any mirroring into y. A node
// scaled by (-2, 3) has a determinant of -6 and yields (2, -3), while angleOf() reads it as turned
// by half a turn. Together they describe the same transform.
Vec2 scaleOf(const Affine& transform) {
    const float x = std::max(std::hypot(transform.a, transform.b), kSmallestScale);
    const float y = transform.determinant() / x;
    return {x, std::copysign(std::max(std::abs(y), kSmallestScale), y)};
}

float angleOf(const Affine& transform) {
    return transform.b == 0 && transform.a >= 0 ? 0 : std::atan2(transform.b, transform.a);
}

}  // namespace

// A node's existing body is removed first, so this replaces it and its shapes rather than adding a
// second.
PhysicsBody* PhysicsBody::attach(Node* node, Type type) {
    detach(node);
    PhysicsBody* body = create(type);
    node->addComponent(body);
    return body;
}

void PhysicsBody::detach(Node* node) {
    node->removeComponent(of(node));
}

PhysicsBody* PhysicsBody::of(const Node* node) {
    return node->getComponent<PhysicsBody>();
}

PhysicsBody::PhysicsBody(Type type) : _type(type), _handle(newHandle(type)) {
    cpBodySetUserData(_handle, this);
    if (type == Type::kDynamic) cpBodySetVelocityUpdateFunc(_handle, integrateVelocity);
}

PhysicsBody::~PhysicsBody() {
    // The library's shapes point to their body, so they are let go before it is freed.
    _shapes.clear();
    cpBodyFree(_handle);
}

// In a scene without a PhysicsWorld the body stays outside any simulation.
void PhysicsBody::onEnter() {
    const Scene* scene = getOwner()->getScene();
    if (auto* world = scene ? scene->getSystem<PhysicsWorld>() : nullptr) world->add(*this);
}

void PhysicsBody::onExit() {
    if (_world) _world->remove(*this);
}

PhysicsShape* PhysicsBody::addCircle(float radius, const PhysicsMaterial& material, Vec2 centre) {
    return addShape(PhysicsShape::Kind::kCircle, {centre}, radius, material);
}

PhysicsShape* PhysicsBody::addPolygon(std::vector<Vec2> corners, const PhysicsMaterial& material) {
    return addShape(PhysicsShape::Kind::kPolygon, std::move(corners), 0, material);
}

PhysicsShape* PhysicsBody::addSegment(Vec2 from, Vec2 to, const PhysicsMaterial& material, float radius) {
    return addChain({from, to}, material, radius);
}

PhysicsShape* PhysicsBody::addChain(std::vector<Vec2> points, const PhysicsMaterial& material, float radius) {
    return addShape(PhysicsShape::Kind::kEdge, std::move(points), radius, material);
}

PhysicsShape* PhysicsBody::addShape(PhysicsShape::Kind kind, std::vector<Vec2> points, float radius,
                                    const PhysicsMaterial& material) {
    const auto shape = std::make_shared<PhysicsShape>(*this, kind, std::move(points), radius, material);
    // Scale comes first because the mass depends on the scaled area, and the filters are set
    // before the world gets the shape. The returned pointer is not an owner: _shapes is.
    shape->applyScale(_scale);
    _shapes.push_back(shape);
    updateMass();
    updateFilters();
    if (_world) _world->add(shape);
    return shape.get();
}

void PhysicsBody::removeAllShapes() {
    // The list is emptied before the loop, so updateMass() then finds no shapes and a dynamic body
    // falls back to a mass and moment of 1.
    for (const auto& shape : std::exchange(_shapes, {})) {
        shape->_removed = true;
        if (_world) _world->remove(shape);
    }
    updateMass();
}

float PhysicsBody::getMass() const {
    return static_cast<float>(cpBodyGetMass(_handle));
}

void PhysicsBody::updateMass() {
    double mass = 0;
    double moment = 0;
    _area = _innerRadius = 0;
    for (const auto& shape : _shapes) {
        _area += shape->getArea();
        _innerRadius = std::max(_innerRadius, shape->getInnerRadius());
        mass += shape->getArea() * shape->getMaterial().density;
        moment += shape->getMoment();
    }
    // Area and inner radius are kept for every type, but the library accepts a mass and moment for
    // dynamic bodies only. Areas of 100 and 50 with densities 1 and 2 weigh 200. A sum of zero is
    // replaced by 1, since the solver divides by both.
    if (_type != Type::kDynamic) return;
    cpBodySetMass(_handle, mass > 0 ? mass : 1);
    cpBodySetMoment(_handle, moment > 0 ? moment : 1);
}

void PhysicsBody::setCategoryBitmask(uint32_t bits) {
    _category = bits;
    updateFilters();
}

void PhysicsBody::setCollisionBitmask(uint32_t bits) {
    _collisionMask = bits;
    updateFilters();
}

// The contact test mask is stored only; it is not part of the library's filter.
void PhysicsBody::setBitmasks(uint32_t bits) {
    _category = _collisionMask = _contactTestMask = bits;
    updateFilters();
}

// Two shapes meet only if each one's category is in the other's mask, so changing one side is
// enough to separate them. Must run again whenever a shape is added or a mask changes.
void PhysicsBody::updateFilters() {
    const cpGroup group = _type == Type::kDynamic ? CP_NO_GROUP : kImmovableGroup;
    for (const auto& shape : _shapes) {
        for (cpShape* piece : shape->_pieces)
            cpShapeSetFilter(piece, cpShapeFilterNew(group, _category, _collisionMask));
    }
}

Vec2 PhysicsBody::getVelocity() const {
    return toVec2(_handle->v);
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (_type != Type::kStatic) cpBodySetVelocity(_handle, toVect(velocity));
}

float PhysicsBody::getAngularVelocity() const {
    return static_cast<float>(_handle->w);
}

void PhysicsBody::setAngularVelocity(float velocity) {
    if (_type != Type::kStatic) cpBodySetAngularVelocity(_handle, velocity);
}

// Acts through the centre of gravity, so it causes no turning. Forces add up until the library's
// velocity update uses and clears them.
void PhysicsBody::applyForce(Vec2 force) {
    _handle->f = _handle->f + toVect(force);
}

void PhysicsBody::applyForce(Vec2 force, Vec2 worldPoint) {
    // The point needs the world's conversion, so outside a world this does nothing.
    if (_world) cpBodyApplyForceAtWorldPoint(_handle, toVect(force), toVect(_world->convertToSpace(worldPoint)));
}

void PhysicsBody::integrateVelocity(cpBody* handle, cpVect gravity, double damping, double seconds) {
    cpBodyUpdateVelocity(handle, gravity, damping, seconds);
    // Clamped after gravity and damping, keeping the direction: (30, 40) has length 50, and under
    // a limit of 25 becomes (15, 20).
    handle->v = cpvclamp(handle->v, static_cast<PhysicsBody*>(handle->userData)->_velocityLimit);
}

PhysicsBody::Placement PhysicsBody::getPlacement(const Affine& parentToSpace) const {
    const Node& node = *getOwner();
    return {parentToSpace,
            node.getPosition(),
            {node.getScaleX(), node.getScaleY()},
            node.getAnchorPointInPoints(),
            node.getContentSize().center() + _offset,
            node.getRotation()};
}

void PhysicsBody::followNode(const Affine& parentToSpace) {
    const Placement placement = getPlacement(parentToSpace);
    // Leaves the body alone if the node is where leadNode() put it, so the simulation goes on from
    // its own values rather than from ones rounded on the way through the node.
    if (_placed && placement == _placement) return;
    _placement = placement;
    _placed = true;

    const Affine toSpace = parentToSpace * getOwner()->getNodeToParentTransform();
    // Rebuilding shapes and mass is reserved for real changes of scale, not rounding from the
    // transform.
    if (const Vec2 scale = scaleOf(toSpace); scale.distance(_scale) > kScaleNoise) {
        _scale = scale;
        for (const auto& shape : _shapes) shape->applyScale(scale);
        updateMass();
    }
    cpBodySetAngle(_handle, angleOf(toSpace));
    cpBodySetPosition(_handle, toVect(toSpace.apply(placement.origin)));
    // Moving a body does not refresh its shapes' bounding boxes in the space, and static ones are
    // not refreshed by a step either.
    if (_handle->space) cpSpaceReindexShapesForBody(_handle->space, _handle);
}

void PhysicsBody::leadNode() {
    // A static or resting kinematic body was not moved by the step, so its node has nothing to
    // take over.
    if (_type != Type::kDynamic && cpveql(_handle->v, cpvzero) && _handle->w == 0) return;
    // What a contact callback did to the node wins over the simulation.
    const Affine parentToSpace = _placement.parentToSpace;
    if (!_placed || getPlacement(parentToSpace) != _placement) return;

    Node& node = *getOwner();
    const float mirror = parentToSpace.determinant() < 0 ? -1 : 1;
    const float halfTurn = node.getScaleX() < 0 ? 180 : 0;
    // Node and body turn in opposite senses, hence parent minus body; a mirrored parent reverses
    // that. The half turn undoes what angleOf() reads from a negative x scale: with an unturned
    // parent, a body at 180 degrees gives -180 + 180 = 0.
    _placement.rotation = mirror * toDegrees(angleOf(parentToSpace) - static_cast<float>(_handle->a)) + halfTurn;
    node.setRotation(_placement.rotation);

    _placement.position = parentToSpace.inverse().apply(toVec2(_handle->p));
    if (_placement.origin != _placement.anchor || node.isIgnoreAnchorPointForPosition()) {
        // The body sits at the origin point, but the node is placed by its own reference point.
        // With the node at (100, 50) and the origin landing at (110, 50), the difference is (-10,
        // 0), so a body at (200, 80) puts the node at (190, 80). The rotation must be set before
        // this, as the transform depends on it.
        _placement.position += node.getPosition() - node.getNodeToParentTransform().apply(_placement.origin);
    }
    node.setPosition(_placement.position);
}

}  // namespace engine
