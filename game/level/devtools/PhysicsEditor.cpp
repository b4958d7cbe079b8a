/*
 * Draws two outlines over one picture of a ball skin: the one the game holds for it, painted once,
 * and the one being traced. Touches, "Clear" and "Undo" change `_outline` and then have its canvas
 * repainted from scratch, so the vector alone decides what is shown and printed. Corners are kept
 * unscaled, measured from the picture's centre. The whole node is scaled by the zoom, so sizes
 * meant in screen pixels are divided by it.
 */
#include "game/level/devtools/PhysicsEditor.h"

#include "Velko/Classes/util/CheckedFormat.h"
#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/DrawNode.h"
#include "game/level/objects/Ball.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr Color4F kPresentColor{0, 1, 0, 1};
constexpr Color4F kEditedColor{1, 0, 0, 1};

// In screen pixels, whatever the zoom.
constexpr float kDotRadius = 5;
constexpr Size kButtonSize{240, 120};
constexpr float kButtonFontSize = 60;

}  // namespace

bool PhysicsEditor::init(Skin* skin, float scale) {
    const std::string pattern = SkinManager::skinBall()->getSkinFrameFormat(skin->getId(), skin->getEventId());
    if (!Sprite::init(orrin::formatChecked(pattern, "%d", 1))) return false;
    // Must be set before the first button or canvas is made, as both divide by it; a scale of 0 is
    // therefore not allowed.
    _zoom = scale;
    setScale(scale);
    addChild(engine::create<orrin::ShallowTouches>(), -1);

    addButton("Clear", {-260, -200}, [this] {
        _outline.clear();
        repaintTriangles();
    });
    addButton("Undo", {0, -200}, [this] {
        if (!_outline.empty()) _outline.pop_back();
        repaintTriangles();
    });
    addButton("Print", {260, -200}, [this] { print(); });
    addButton("Destroy", {0, -400}, [this] { removeFromParent(); });

    // Has a canvas of its own, because each repaint clears the other one.
    DrawNode* present = addCanvas();
    for (const std::vector<Vec2>& polygon : Ball::getOutlines(skin)) drawPolygons(present, polygon, kPresentColor);
    _outlineCanvas = addCanvas();
    repaintTriangles();
    orrin::registerTouchEvents(this);
    return true;
}

void PhysicsEditor::addButton(const std::string& title, Vec2 place, std::function<void()> onClick) {
    auto* button = orrin::make<ClaimButton>(this);
    button->setStyle(ClaimButton::kBlue);
    button->setContentSize(kButtonSize);
    button->setText(title, kButtonFontSize);
    button->setScale(1 / _zoom);
    // Adding half the height turns the bottom edge into the button's centre. At zoom 4, {-260,
    // -200} becomes (-260, -140) / 4 = (-65, -35) from the middle of the picture's bottom edge.
    button->setPosition(Vec2(getContentSize().width / 2, 0) + (place + Vec2(0, kButtonSize.height / 2)) / _zoom);
    button->setCallBack(std::move(onClick));
}

DrawNode* PhysicsEditor::addCanvas() {
    DrawNode* canvas = DrawNode::create(DrawNode::kDefaultLineWidth / _zoom);
    canvas->setPosition(orrin::getCenter(this));
    addChild(canvas);
    return canvas;
}

void PhysicsEditor::drawPolygons(DrawNode* canvas, const std::vector<Vec2>& corners, const Color4F& color) const {
    for (const Vec2 corner : corners) canvas->drawDot(corner, kDotRadius / _zoom, color);
    canvas->drawPoly(corners, corners.size() >= 3, color);
}

void PhysicsEditor::repaintTriangles() {
    _outlineCanvas->clear();
    // Marks the origin of the coordinates, and stays when the outline is empty.
    _outlineCanvas->drawDot({}, kDotRadius / _zoom, kEditedColor);
    drawPolygons(_outlineCanvas, _outline, kEditedColor);
}

void PhysicsEditor::print() const {
    std::string forCode;
    std::string forConfig;
    for (const Vec2 corner : _outline) {
        // A corner at (12.34, -5) gives "{12.3,-5.0}," here and "12.3,-5.0," below; the last comma
        // stays.
        forCode += format("{%.1f,%.1f},", corner.x, corner.y);
        forConfig += format("%.1f,%.1f,", corner.x, corner.y);
    }
    log::info("%s", forCode.c_str());
    log::info("%s", forConfig.c_str());
}

bool PhysicsEditor::onTouchBegan(const Touch& touch) {
    // The conversion undoes the zoom, and the subtraction matches the canvas's position, so the
    // dot appears under the finger.
    _outline.push_back(convertToNodeSpace(touch.location) - orrin::getCenter(this));
    repaintTriangles();
    return true;
}
