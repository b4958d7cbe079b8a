/*
 * Shows progress as a ring, either drawn from 50 flat segments or, when a track image is given, as
 * a timer laid over that image. setOptions() rebuilds the children and then paints the remembered
 * progress. Before that, setProgress() only stores its value, as there is neither a draw node nor
 * a timer to paint with.
 */
#include "Velko/Classes/widgets/CircularProgress.h"

#include <array>

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/OrrinProgressTimer.h"
#include "engine/render/DrawNode.h"

using namespace engine;

namespace orrin {
namespace {

constexpr int kSegments = 50;

/// Towards where a segment begins. The first is centred on the top.
Vec2 segmentEdge(int segment) {
    // Angles fall by 7.2 degrees per segment, which runs clockwise: segment 0 spans 93.6 to 86.4
    // degrees, with the top at 90.
    return Vec2::fromAngle(kPi / 2 - (static_cast<float>(segment) - 0.5f) * 2 * kPi / kSegments);
}

}  // namespace

bool CircularProgress::init() {
    setAnchorPoint(kAnchorMiddle);
    setCascadeOpacityEnabled(true);
    return true;
}

void CircularProgress::setOptions(const Options& options) {
    _options = options;
    setContentSize(Size(2, 2) * options.outerRadius);
    createImages();
    setProgress(_progress);
}

void CircularProgress::setProgress(float progress) {
    _progress = progress;
    if (_drawNode) drawCircle();
    if (_timer) drawProgressTime();
}

void CircularProgress::createImages() {
    clear();
    if (_options.trackImage.empty()) {
        _drawNode = make<DrawNode>(this);
        return;
    }

    Sprite* track = makeSprite(this, _options.trackImage);
    // Leaves both pointers null, so setProgress() has nothing to paint.
    if (!track) return;
    track->setColor(_options.trackColor.toBytes().rgb());
    Sprite* fill = Sprite::create(_options.trackImage);
    fill->setColor(_options.progressColor.toBytes().rgb());
    _timer = make<OrrinProgressTimer>(this, fill);

    for (Node* ring : getChildren()) {
        // Fits the picture's width to the diameter: one 200 wide with an outer radius of 50 is
        // scaled by 0.5. The timer takes the track's scale, being made from the same image.
        ring->setScale(getContentSize().width / track->getContentSize().width);
        ring->setPosition(getContentSize().center());
    }
}

void CircularProgress::clear() {
    removeAllChildren();
    // setProgress() chooses its way of painting by these pointers, so they must not outlast the
    // children just removed.
    _drawNode = nullptr;
    _timer = nullptr;
}

void CircularProgress::drawCircle() {
    const Vec2 center(_options.outerRadius, _options.outerRadius);
    const auto drawSegments = [&](int count, const Color4F& color) {
        for (int segment = 0; segment < count; ++segment) {
            const Vec2 from = segmentEdge(segment), to = segmentEdge(segment + 1);
            _drawNode->drawSolidPoly(
                std::array{center + from * _options.outerRadius, center + from * _options.innerRadius,
                           center + to * _options.innerRadius, center + to * _options.outerRadius},
                color);
        }
    };
    // Shapes add up in the draw node, so the old ring goes before the full track is drawn, with
    // the progress on top.
    _drawNode->clear();
    drawSegments(kSegments, _options.trackColor);
    // Rounded down to whole segments: 50 fills 25, 1 fills none, and 99 fills 49, so the ring
    // closes only at 100.
    drawSegments(static_cast<int>(std::clamp(_progress, 0.0f, 100.0f) * kSegments / 100), _options.progressColor);
}

void CircularProgress::drawProgressTime() {
    _timer->setPercentage(_progress * 100);
}

}  // namespace orrin
