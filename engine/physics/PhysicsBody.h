#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Component.h"

struct cpBody;
struct cpVect;

namespace engine {

class PhysicsWorld;

/// A rigid body. It takes part in its scene's `PhysicsWorld` while its node is in that scene.
///
/// The body's origin is the centre of the node's content box plus the position offset. Node and body follow each
/// other: moving, turning or scaling the node or a parent puts the body there without giving it speed, and what the
/// simulation does to the body is written back through the node's setters.
class PhysicsBody : public Component {
public:
    enum class Type {
        kDynamic,    ///< Moved by gravity, forces and collisions.
        kKinematic,  ///< Moved only by its node or by a velocity that it is given; pushes dynamic bodies aside.
        kStatic,     ///< Like a kinematic body without velocity: free while it rests, dear to move.
    };

    static PhysicsBody* create(Type type) { return autorelease(makeRef<PhysicsBody>(type)); }
    /// Gives `node` a new body without shapes, in place of any that it has.
    static PhysicsBody* attach(Node* node, Type type);
    /// Takes the node's body away, if it has one.
    static void detach(Node* node);
    /// Null for a node without a body.
    static PhysicsBody* of(const Node* node);

    explicit PhysicsBody(Type type);
    ~PhysicsBody() override;

    Type getType() const { return _type; }
    Node* getNode() const { return getOwner(); }
    /// Null while the body takes part in none.
    PhysicsWorld* getWorld() const { return _world; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Shapes. Each adds its mass and moment to a dynamic body. They may be changed inside a contact callback.

    PhysicsShape* addCircle(float radius, const PhysicsMaterial& material, Vec2 centre = {});
    /// The convex hull of the corners, which may come in any order.
    PhysicsShape* addPolygon(std::vector<Vec2> corners, const PhysicsMaterial& material);
    /// A rod with round ends, twice `radius` thick.
    PhysicsShape* addSegment(Vec2 from, Vec2 to, const PhysicsMaterial& material, float radius);
    /// Such rods from point to point. Repeat the first point to close a loop.
    PhysicsShape* addChain(std::vector<Vec2> points, const PhysicsMaterial& material, float radius);
    void removeAllShapes();
    const std::vector<std::shared_ptr<PhysicsShape>>& getShapes() const { return _shapes; }

    /// In the node's own coordinates.
    void setPositionOffset(Vec2 offset) { _offset = offset; }

    /// Of all shapes at the node's scale as of the last step, in square pixels.
    float getArea() const { return _area; }
    float getMass() const;

    // Two bodies meet when each one's collision mask has a bit of the other's category. All bits are set at first.

    uint32_t getCategoryBitmask() const { return _category; }
    uint32_t getCollisionBitmask() const { return _collisionMask; }
    uint32_t getContactTestBitmask() const { return _contactTestMask; }
    void setCategoryBitmask(uint32_t bits);
    void setCollisionBitmask(uint32_t bits);
    void setContactTestBitmask(uint32_t bits) { _contactTestMask = bits; }
    /// All three at once.
    void setBitmasks(uint32_t bits);

    // Motion, in pixels and anticlockwise radians per second.

    Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);
    float getAngularVelocity() const;
    void setAngularVelocity(float velocity);
    float getVelocityLimit() const { return _velocityLimit; }
    void setVelocityLimit(float limit) { _velocityLimit = limit; }

    /// Acts for one step: the running one when called from a contact callback, else the next.
    void applyForce(Vec2 force);
    void applyForce(Vec2 force, Vec2 worldPoint);

private:
    friend class PhysicsShape;
    friend class PhysicsWorld;
    friend class EdgeGuard;

    /// All that decides where the body is. Comparing it tells whether the game has moved the node.
    struct Placement {
        Affine parentToSpace;
        Vec2 position;
        Vec2 scale;
        Vec2 anchor;
        Vec2 origin;
        float rotation = 0;

        bool operator==(const Placement&) const = default;
    };

    void onEnter() override;
    void onExit() override;

    PhysicsShape* addShape(PhysicsShape::Kind kind, std::vector<Vec2> points, float radius,
                           const PhysicsMaterial& material);
    void updateMass();
    void updateFilters();
    Placement getPlacement(const Affine& parentToSpace) const;
    /// Moves the body if its node has moved.
    void followNode(const Affine& parentToSpace);
    /// Moves the node if its body has moved.
    void leadNode();
    static void integrateVelocity(cpBody* handle, cpVect gravity, double damping, double seconds);

    const Type _type;
    cpBody* _handle;
    PhysicsWorld* _world = nullptr;
    std::vector<std::shared_ptr<PhysicsShape>> _shapes;
    Placement _placement;
    bool _placed = false;  ///< Whether `_placement` is where the body is.
    Vec2 _offset;
    Vec2 _scale{1, 1};
    float _area = 0;
    float _innerRadius = 0;
    float _velocityLimit = std::numeric_limits<float>::infinity();
    uint32_t _category = ~0u;
    uint32_t _collisionMask = ~0u;
    uint32_t _contactTestMask = ~0u;
    int _tag = 0;
};

}  // namespace engine
