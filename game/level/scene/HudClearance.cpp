#include "game/level/scene/HudClearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/level/objects/Bomb.h"
#include "game/level/objects/Pin.h"
#include "game/level/objects/PressPin.h"
#include "game/level/scene/Level.h"

using namespace engine;

namespace {

/// Left between a pin or a bomb and what covers the screen, and between the truck and the screen's bottom.
constexpr float kAir = 6;
/// The sinks tried, from 0 up.
constexpr float kSinkStep = 2;

/// The room that a piece takes: all within `radius` of the stretch from `head` to `tail`.
struct Capsule {
    Vec2 head;
    Vec2 tail;
    float radius;
};

float distanceTo(Vec2 point, const Rect& rect) {
    const float dx = std::max({rect.minX() - point.x, 0.f, point.x - rect.maxX()});
    const float dy = std::max({rect.minY() - point.y, 0.f, point.y - rect.maxY()});
    return std::hypot(dx, dy);
}

/// `offset` takes the capsule from the field's space to the screen.
bool isUnder(const Capsule& piece, Vec2 offset, const Rect& cover) {
    // Points along the middle, close enough together that none of the piece falls between them.
    const float step = std::max(piece.radius / 2, 1.f);
    const int steps = static_cast<int>(std::ceil(piece.head.distance(piece.tail) / step));
    for (int i = 0; i <= steps; ++i) {
        const float along = steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) : 0;
        const Vec2 point = piece.head + (piece.tail - piece.head) * along + offset;
        if (distanceTo(point, cover) < piece.radius + kAir) return true;
    }
    return false;
}

std::vector<Capsule> piecesOf(const LevelField& field) {
    std::vector<Capsule> pieces;
    for (const Pin* pin : field.getPins()) {
        if (!pin->isPulled()) pieces.push_back({pin->getRod().head, pin->getRod().tail, pin->getGirth() / 2});
    }
    for (const Node* child : field.getChildren()) {
        if (const auto* press = dynamic_cast<const PressPin*>(child)) {
            pieces.push_back({press->getRod().head, press->getRod().tail, press->getReach()});
        }
    }
    for (const Bomb* bomb : field.getBombs())
        pieces.push_back({bomb->getPosition(), bomb->getPosition(), Bomb::kRadius});
    return pieces;
}

}  // namespace

float sinkToClearHud(const Level& level, float footY, float headY) {
    if (!level.field || !level.container) return 0;
    const std::vector<Rect> covers = level.hud.getCoveredRects();
    const std::vector<Capsule> pieces = piecesOf(*level.field);
    const float room = std::min(footY - headY, footY + level.field->getStand().getLowestPoint() - kAir);

    const auto isClear = [&](float containerY) {
        const Vec2 offset(level.container->getPositionX(), containerY);
        return std::ranges::none_of(pieces, [&](const Capsule& piece) {
            return std::ranges::any_of(covers, [&](const Rect& cover) { return isUnder(piece, offset, cover); });
        });
    };
    for (float sink = 0; sink <= room; sink += kSinkStep) {
        if (isClear(footY - sink)) return sink;
    }
    return 0;
}
