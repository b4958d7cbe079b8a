#pragma once

#include <vector>

#include "engine/core/Ref.h"

struct cpBody;
struct cpShape;
struct cpSpace;

namespace engine {

class PhysicsBody;

/// Keeps dynamic bodies on their own side of edges.
///
/// The solver pushes a body out of an edge on whichever side its centre is. So a small ball that a heavy one squeezes
/// past the middle of a rod, or that jumps it in one step, would come out beyond. Before each step the guard shortens
/// any move that would take a body's centre inside an edge.
class EdgeGuard {
public:
    /// Notes two pieces that collide in this step; only a dynamic body on an edge is of interest.
    void watch(cpShape* a, cpShape* b);
    /// For a piece that is leaving the space.
    void forget(const cpShape* piece);
    /// Call just before the step.
    void limitMoves(cpSpace* space, const std::vector<RefPtr<PhysicsBody>>& bodies, double seconds);

private:
    struct Touch {
        cpShape* mover;
        cpShape* edge;
    };

    static bool holdOff(const Touch& touch, double seconds);
    static void stopAtFirstEdge(cpSpace* space, const PhysicsBody& body, double seconds);

    std::vector<Touch> _touches;
};

}  // namespace engine
