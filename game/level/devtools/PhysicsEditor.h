#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

namespace engine {
class DrawNode;
}
class Skin;

/// A developer's tool for tracing a ball skin's collision outline. It shows the ball enlarged with its present outline
/// in green; each touch adds a red corner, and "Print" logs them for pasting. No screen of the game opens it.
class PhysicsEditor : public engine::Sprite {
public:
    /// False when the skin's picture is not loaded.
    bool init(Skin* skin, float scale);

    /// From the centre of the picture.
    const std::vector<engine::Vec2>& getOutline() const { return _outline; }

    bool onTouchBegan(const engine::Touch& touch);

private:
    /// `place` is the middle of the button's bottom edge, in screen pixels from that of the picture.
    void addButton(const std::string& title, engine::Vec2 place, std::function<void()> onClick);
    engine::DrawNode* addCanvas();
    void drawPolygons(engine::DrawNode* canvas, const std::vector<engine::Vec2>& corners,
                      const engine::Color4F& color) const;
    void repaintTriangles();
    void print() const;

    float _zoom = 1;
    std::vector<engine::Vec2> _outline;
    engine::DrawNode* _outlineCanvas = nullptr;
};
