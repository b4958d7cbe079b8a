#include "engine/physics/EdgeGuard.h"

#include "engine/physics/Chipmunk.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {

/// A body wedged between edges is pushed from one to the other; this many rounds settle it.
constexpr int kRounds = 4;
/// Half the thickness of the thinnest edge that is guarded against a body that does not touch it yet, in pixels.
constexpr double kThinEdgeRadius = 4;
/// Pixels. Smaller corrections are rounding noise.
constexpr double kTolerance = 1e-3;

bool isEdge(const cpShape* piece) {
    return shapeOf(piece).getKind() == PhysicsShape::Kind::kEdge;
}

/// The bias velocity moves a body like its real one, but only for one step and without giving it momentum.
cpVect plannedMove(const cpBody* body, double seconds) {
    return (body->v + body->v_bias) * seconds;
}

}  // namespace

void EdgeGuard::watch(cpShape* a, cpShape* b) {
    if (isEdge(a)) std::swap(a, b);
    if (isEdge(b) && a->body->m_inv > 0 && !a->sensor && !b->sensor) _touches.push_back({a, b});
}

void EdgeGuard::forget(const cpShape* piece) {
    std::erase_if(_touches, [piece](const Touch& touch) { return touch.mover == piece || touch.edge == piece; });
}

void EdgeGuard::limitMoves(cpSpace* space, const std::vector<RefPtr<PhysicsBody>>& bodies, double seconds) {
    bool corrected = true;
    for (int round = 0; corrected && round < kRounds; ++round) {
        corrected = false;
        for (const Touch& touch : _touches) corrected |= holdOff(touch, seconds);
    }
    _touches.clear();
    for (const PhysicsBody* body : bodies) {
        if (body->_type == PhysicsBody::Type::kDynamic) stopAtFirstEdge(space, *body, seconds);
    }
}

bool EdgeGuard::holdOff(const Touch& touch, double seconds) {
    cpBody* body = touch.mover->body;
    const cpBody* carrier = touch.edge->body;
    const auto* edge = reinterpret_cast<const cpSegmentShape*>(touch.edge);
    const cpVect nearest = cpClosetPointOnSegment(body->p, cpTransformPoint(carrier->transform, edge->a),
                                                  cpTransformPoint(carrier->transform, edge->b));
    const double distance = cpvdist(body->p, nearest);
    if (distance == 0) return false;

    const cpVect outward = (body->p - nearest) * (1 / distance);
    const double approach = cpvdot(plannedMove(carrier, seconds) - plannedMove(body, seconds), outward);
    const double excess = approach - std::max(0.0, distance - edge->r);
    if (excess < kTolerance) return false;
    body->v_bias = body->v_bias + outward * (excess / seconds);
    return true;
}

void EdgeGuard::stopAtFirstEdge(cpSpace* space, const PhysicsBody& body, double seconds) {
    cpBody* handle = body._handle;
    const cpVect move = plannedMove(handle, seconds);
    const double safeMove = body._innerRadius + kThinEdgeRadius;
    if (cpvlengthsq(move) < safeMove * safeMove) return;

    // An edge that the body touches already is either watched or one that the listener lets it through. One with a
    // speed of its own may be carrying the body, and is left to `holdOff` as well.
    struct Search {
        cpVect start;
        double radius;
        double fraction = 1;
    } search{handle->p, body._innerRadius};
    const auto keepNearest = [](cpShape* piece, cpVect, cpVect, cpFloat fraction, void* data) {
        Search& found = *static_cast<Search*>(data);
        if (!isEdge(piece) || piece->sensor || !cpveql(piece->body->v, cpvzero)) return;
        if (cpShapePointQuery(piece, found.start, nullptr) < found.radius) return;
        found.fraction = std::min(found.fraction, fraction);
    };
    const cpShapeFilter filter = cpShapeFilterNew(CP_NO_GROUP, body._category, body._collisionMask);
    cpSpaceSegmentQuery(space, handle->p, handle->p + move, 0, filter, keepNearest, &search);
    handle->v_bias = handle->v_bias - move * ((1 - search.fraction) / seconds);
}

}  // namespace engine
