/*
 * Takes over drawing from the walls and goes through all of them once per pass; children that are
 * not a BezierDraw are skipped.
 */
#include "game/level/objects/WallLayer.h"

#include "game/level/objects/BezierDraw.h"
#include "game/level/objects/TexturedBezier.h"

using namespace engine;

bool WallLayer::init() {
    setCascadeOpacityEnabled(true);
    return true;
}

void WallLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isDrawnBy(renderer)) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    // The back strips of all walls come before any front strip, or one wall's back would cover its
    // neighbour's front.
    for (const auto stripOf : {&BezierDraw::getBackStrip, &BezierDraw::getStrip}) {
        const auto forEachStrip = [&](const auto& paint) {
            for (const Node* child : getChildren()) {
                const auto* wall = dynamic_cast<const BezierDraw*>(child);
                TexturedBezier* strip = wall && wall->isVisible() ? (wall->*stripOf)() : nullptr;
                if (strip)
                    paint(*strip, toWorld * wall->getNodeToParentTransform() * strip->getNodeToParentTransform());
            }
        };
        // Caps go before the strips of the same pass, so that a strip covers the cap of a wall
        // ending on it.
        forEachStrip([&](const TexturedBezier& strip, const Affine& stripToWorld) {
            for (Node* cap : strip.getChildren()) cap->visit(renderer, stripToWorld);
        });
        forEachStrip([&](TexturedBezier& strip, const Affine& stripToWorld) { strip.draw(renderer, stripToWorld); });
    }
}
