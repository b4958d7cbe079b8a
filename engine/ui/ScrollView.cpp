/*
 * Scrolls content by moving one inner container under drags, flings, wheel steps and jumps.
 * Touches come in as the view's own, as reports from widgets inside and through a separate
 * listener; follow() merges them into one hold with a press, moves and a release. The release
 * hands its velocity to settle(), which may start a glide that update() advances frame by frame.
 * Drags, glides and jumps shift the container through moveInnerContainer(), where the limits, the
 * scroll bars and the spring back are handled. In range, a position lies between the view's size
 * minus the content's and zero.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Ease.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/ScrollBar.h"

namespace engine::ui {
namespace {

/// How far a finger may wander before it drags. A tap on a child is given more room than one on the bare view.
constexpr float kChildSlop = 16;
constexpr float kOwnSlop = 6;

constexpr float kVelocityWindowSeconds = 0.1f;
constexpr float kShortestHoldSeconds = 1.0f / 60;
constexpr float kSlowestFling = 60;  // Pixels a second.
constexpr float kFastestFling = 6000;
constexpr float kLongestFlingSeconds = 1.8f;
/// An attenuated glide starts at this multiple of its mean speed.
constexpr float kAttenuatedStartSpeed = 3;

constexpr float kOverdragShare = 0.45f;  // Of the finger's move, past the content's ends.
constexpr float kBrakeSeconds = 0.1f;
constexpr float kBounceSeconds = 0.4f;
constexpr float kOvershootTolerance = 0.01f;

constexpr int kBeforeAllNodes = -1;  // A listener priority.

constexpr float kWheelStep = 120;
constexpr float kWheelSeconds = 0.2f;

}  // namespace

// Holds the scrolled nodes apart from the scroll bars. Because it reports removals itself, the
// view also hears of a child that is taken out through its parent rather than through the view.
class ScrollView::InnerContainer : public Layout {
public:
    void removeChild(Node* child, bool cleanup) override {
        // Null and nodes that belong elsewhere stop here, so onContentRemoved() is told of real
        // children.
        if (!child || child->getParent() != this) return;
        Layout::removeChild(child, cleanup);
        if (auto* view = dynamic_cast<ScrollView*>(getParent())) view->onContentRemoved(child);
    }
};

ScrollView* ScrollView::create() {
    return engine::create<ScrollView>();
}

ScrollView::ScrollView()
    : _inner(engine::create<InnerContainer>()),
      _verticalBar(engine::create<ScrollBar>(true)),
      _horizontalBar(engine::create<ScrollBar>(false)) {
    _inner->setCascadeOpacityEnabled(true);
    _inner->setCascadeColorEnabled(true);
    // Layout's addChild() is named because the view's own one puts nodes into the container. The
    // bars get a higher z to lie above the content.
    Layout::addChild(_inner, 0);
    Layout::addChild(_verticalBar, 1);
    Layout::addChild(_horizontalBar, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    listen<WheelListener>(this)->onWheel = std::bind_front(&ScrollView::scrollByWheel, this);
}

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
}

// Content

void ScrollView::addChild(Node* child, int z) {
    _inner->addChild(child, z);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    _inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) {
    _inner->removeAllChildren(cleanup);
}

void ScrollView::setContentSize(Size size) {
    // Has to be read before the size changes.
    const float growth = size.height - getContentSize().height;
    Layout::setContentSize(size);
    _inner->setPositionY(_inner->getPositionY() + growth);  // The content hangs from the top edge.
    // The wanted size is used, not the container's present one, which may have been stretched to
    // the old view. Content of 100 in a view of 300 is 300 high; when the view shrinks to 200 it
    // becomes 200.
    resizeContentInPlace(_wantedInnerSize);
}

void ScrollView::setInnerContainerSize(Size size) {
    resizeContentInPlace(size);
    // Shows the top left corner: content of 1000 in a view of 300 lies at y = -700, which puts its
    // top edge at 300.
    _inner->setPosition(0, getContentSize().height - getInnerContainerSize().height);
}

void ScrollView::resizeContentInPlace(Size size) {
    _wantedInnerSize = size;
    const Size view = getContentSize();
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // Lowering the container by its growth keeps its top edge still: from 500 to 700 high, y goes
    // from -200 to -400.
    const Vec2 position = _inner->getPosition() - Vec2(0, inner.height - getInnerContainerSize().height);
    _inner->setContentSize(inner);
    _inner->setPosition(clampToContent(position));
}

// Moving

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {scrollsHorizontally() ? vector.x : 0, scrollsVertically() ? vector.y : 0};
}

Vec2 ScrollView::clampToContent(Vec2 position) const {
    // With a view of 300 and content of 1000, y runs from -700, which shows the top, to 0, which
    // shows the bottom.
    const Size lowest = getContentSize() - getInnerContainerSize();
    return {std::min(std::max(position.x, lowest.width), 0.0f), std::min(std::max(position.y, lowest.height), 0.0f)};
}

Vec2 ScrollView::getOvershoot() const {
    // The part of the position beyond the range, with its sign: y = 20 gives (0, 20), and
    // bounceBack() glides by -20. Tiny remainders count as none, so rounding does not start
    // another bounce.
    const Vec2 overshoot = _inner->getPosition() - clampToContent(_inner->getPosition());
    return overshoot.length() > kOvershootTolerance ? overshoot : Vec2();
}

void ScrollView::moveInnerContainer(Vec2 delta, bool canBounceBack) {
    const Vec2 position = _inner->getPosition() + delta;
    _inner->setPosition(_bounce ? position : clampToContent(position));
    if (scrollsVertically()) _verticalBar->track(getContentSize(), getInnerContainerSize(), _inner->getPosition());
    if (scrollsHorizontally()) _horizontalBar->track(getContentSize(), getInnerContainerSize(), _inner->getPosition());
    // Drags and unfinished glides pass false, as springing back would work against them. A finger
    // still held down prevents it too.
    if (canBounceBack && !_hold) bounceBack();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    layoutIfNeeded();
    // Going through moveInnerContainer() rather than setting the position lets overrides hear of
    // the change and redraws the bars.
    moveInnerContainer(position - _inner->getPosition(), true);
}

void ScrollView::jumpToPosition(Vec2 position) {
    layoutIfNeeded();
    // A glide left running would pull the content away again at the next update.
    stopAutoScroll();
    setInnerContainerPosition(clampToContent(position));
}

void ScrollView::jumpToTop() {
    // Y grows upwards, so the top shows at the lowest position. The clamp in jumpToPosition()
    // turns this extreme into the real limit.
    jumpToPosition({_inner->getPositionX(), std::numeric_limits<float>::lowest()});
}

void ScrollView::jumpToBottom() {
    jumpToPosition({_inner->getPositionX(), 0});
}

void ScrollView::jumpToLeft() {
    jumpToPosition({0, _inner->getPositionY()});
}

void ScrollView::jumpToRight() {
    jumpToPosition({std::numeric_limits<float>::lowest(), _inner->getPositionY()});
}

void ScrollView::startAutoScroll(Vec2 delta, float seconds, bool attenuated) {
    // Replaces a glide under way and starts where the content is now, so the change of course
    // causes no leap.
    _glide = Glide{.from = _inner->getPosition(), .delta = delta, .seconds = seconds, .attenuated = attenuated};
}

bool ScrollView::bounceBack() {
    const Vec2 overshoot = getOvershoot();
    if (overshoot == Vec2()) return false;
    startAutoScroll(-overshoot, kBounceSeconds, true);
    return true;
}

void ScrollView::settle(Vec2 velocity) {
    const float speed = std::min(velocity.length(), kFastestFling);
    // Content past an end springs back and the fling is dropped.
    if (bounceBack() || speed < kSlowestFling) return;
    const float seconds = kLongestFlingSeconds * std::sqrt(speed / kFastestFling);
    // The eased glide starts at three times its mean speed, so dividing by three makes it start at
    // the finger's speed. At 1500 pixels a second it lasts 1.8 * sqrt(0.25) = 0.9 seconds and
    // covers 1500 * 0.9 / 3 = 450 pixels.
    startAutoScroll(velocity.normalized() * (speed * seconds / kAttenuatedStartSpeed), seconds, true);
    // Set afterwards, because startAutoScroll() builds a new glide.
    _glide->brakesAtEnds = true;
}

void ScrollView::stepGlide(float seconds) {
    _glide->elapsed += seconds;
    // A copy, since the calls below can end or replace the glide while its values are still
    // needed.
    const Glide glide = *_glide;
    const bool arrived = glide.elapsed >= glide.seconds;
    const float progress = arrived ? 1 : glide.elapsed / glide.seconds;
    const Vec2 target = glide.from + glide.delta * (glide.attenuated ? ease::cubicOut(progress) : progress);
    // Measured against the planned course and not added up from frame to frame, so rounding errors
    // do not gather.
    const Vec2 step = target - _inner->getPosition();

    // Stopping comes before the last move, as that move may start a bounce, which a later stop
    // would cancel.
    if (arrived) stopAutoScroll();
    moveInnerContainer(step, arrived);

    // A fling that runs off an end loses its speed in a moment, and the end of that glide springs back.
    if (!arrived && glide.brakesAtEnds && getOvershoot() != Vec2()) {
        // step / seconds is the speed at this moment: at 3000 pixels a second the brake covers
        // 3000 * 0.1 / 3 = 100 pixels more. Without bouncing the position is clamped, so there is
        // no overshoot and this is not reached.
        startAutoScroll(step / seconds * (kBrakeSeconds / kAttenuatedStartSpeed), kBrakeSeconds, true);
    }
}

bool ScrollView::scrollByWheel(Vec2 location, float notches) {
    if (!scrollsVertically() || _hold || !isTouchEnabled() || !isReachableAt(location)) return false;
    // Counting from where the running glide will end lets quick notches add up: three in a row aim
    // 360 away, even though the first has not arrived.
    const Vec2 heading = _glide ? _glide->from + _glide->delta : _inner->getPosition();
    const Vec2 target = clampToContent(heading - Vec2(0, notches * kWheelStep));
    startAutoScroll(target - _inner->getPosition(), kWheelSeconds, true);
    return true;
}

void ScrollView::update(float seconds) {
    Layout::update(seconds);
    // The hold keeps its own clock, which dates the drag samples.
    if (_hold) _hold->seconds += seconds;
    // A frame of zero length is skipped because stepGlide() divides by the seconds.
    if (_glide && seconds > 0) stepGlide(seconds);
    for (ScrollBar* bar : {_verticalBar, _horizontalBar}) bar->fade(seconds, isDragging());
}

void ScrollView::onEnter() {
    Layout::onEnter();
    watchHeldFinger();
}

void ScrollView::onExit() {
    // Pairs with the watcher set up in onEnter(); left in place, it would be joined by another at
    // the next entry.
    EventDispatcher::get().remove(std::exchange(_watcher, nullptr));
    _hold.reset();
    Layout::onExit();
}

// Touches

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    follow(TouchPhase::kBegan, this, touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // Besides moving this view, the touch is reported upwards, so that a scroll view around it can
    // claim the gesture.
    follow(TouchPhase::kMoved, this, touch);
    reportUpwards(TouchPhase::kMoved, this, touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    follow(TouchPhase::kEnded, this, touch);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    follow(TouchPhase::kCancelled, this, touch);
    Layout::onTouchCancelled(touch);
}

void ScrollView::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (isTouchEnabled()) follow(phase, sender, touch);
    Layout::interceptTouchEvent(phase, sender, touch);
}

// A recycling list drops the row under the finger as soon as that is dragged out of sight, and the row's reports end
// there. The view therefore also listens to every finger by itself, without taking it from anybody.
void ScrollView::watchHeldFinger() {
    _watcher = listen<TouchListener>(kBeforeAllNodes);
    // Accepting the touch is what brings its later phases here. The beginning is not passed to
    // follow(), so the watcher can continue a hold but not start one.
    _watcher->onBegan = [](const Touch&) { return true; };
    const auto following = [this](TouchPhase phase) {
        return guarded(this, [this, phase](const Touch& touch) { follow(phase, nullptr, touch); });
    };
    _watcher->onMoved = following(TouchPhase::kMoved);
    _watcher->onEnded = following(TouchPhase::kEnded);
    _watcher->onCancelled = following(TouchPhase::kCancelled);
}

// One finger is followed at a time: the first press makes the hold, and others are ignored until
// it ends. The same event may arrive twice, from a widget and from the watcher; a second release
// finds no hold, and a second move is dropped in handleMoveLogic().
void ScrollView::follow(TouchPhase phase, Widget* sender, const Touch& touch) {
    if (phase == TouchPhase::kBegan && !_hold) {
        _hold = Hold{.touchId = touch.id, .sender = sender, .followedTo = touch.location, .recentMoves = {}};
        return handlePressLogic(touch);
    }
    if (phase == TouchPhase::kBegan || !_hold || _hold->touchId != touch.id) return;
    if (phase != TouchPhase::kMoved) {
        // Without samples the velocity is zero, so a cancelled touch does not fling the content.
        if (phase == TouchPhase::kCancelled) _hold->recentMoves.clear();
        return handleReleaseLogic(touch);
    }
    // The move that passes the slop is handled at once. followedTo still holds the place of the
    // press, so the content catches up with the whole way travelled.
    if (!_hold->dragging && hasTravelled(touch, _hold->sender == this ? kOwnSlop : kChildSlop)) takeGesture();
    if (isDragging()) handleMoveLogic(touch);
}

bool ScrollView::isDragGesture(const Touch& touch) const {
    return hasTravelled(touch, kChildSlop);
}

bool ScrollView::hasTravelled(const Touch& touch, float distance) const {
    const Vec2 travel = touch.location - touch.startLocation;
    const float along = alongDirection(travel).length();
    // The move must also run at least as much along the scroll direction as across it. In a
    // vertical view with a slop of 16, a travel of (10, 20) counts and (30, 20) does not.
    return along > distance && along >= (travel - alongDirection(travel)).length();
}

// Makes this view the one that moves with the finger. The widgets from the pressed one up to this
// view give up the touch, so a drag does not end as a click; above it, just the scroll views do.
void ScrollView::takeGesture() {
    _hold->dragging = true;
    for (Widget* inside = _hold->sender; inside && inside != this; inside = inside->getWidgetParent()) {
        inside->surrenderTouch();
    }
    for (Widget* above = getWidgetParent(); above; above = above->getWidgetParent()) {
        if (dynamic_cast<ScrollView*>(above)) above->surrenderTouch();
    }
}

void ScrollView::onTouchSurrendered() {
    // A view that loses the finger to another one settles without speed, so content pulled past
    // its end still returns.
    if (std::exchange(_hold, std::nullopt)) settle({});
}

void ScrollView::handlePressLogic(const Touch&) {
    layoutIfNeeded();
    // A finger put down catches gliding content.
    stopAutoScroll();
}

void ScrollView::handleMoveLogic(const Touch& touch) {
    // Drops the repeat of a move that has already come in by the other route.
    if (!_hold || touch.location == _hold->followedTo) return;
    const Vec2 from = std::exchange(_hold->followedTo, touch.location);
    // Both points are converted, so the distance is in the view's own units even when it is scaled
    // or rotated.
    Vec2 delta = alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(from));

    std::deque<DragSample>& moves = _hold->recentMoves;
    // Stored before the damping below, so the velocity is that of the finger. The new sample is
    // younger than the window, so the loop after it cannot empty the queue.
    moves.push_back({delta, _hold->seconds});
    while (moves.front().time <= _hold->seconds - kVelocityWindowSeconds) moves.pop_front();

    const Vec2 overshoot = getOvershoot();
    // Past an end the content lags behind: a move of 10 shifts it by 4.5.
    if (overshoot.x != 0) delta.x *= kOverdragShare;
    if (overshoot.y != 0) delta.y *= kOverdragShare;
    moveInnerContainer(delta, false);
}

Vec2 ScrollView::getDragVelocity() const {
    Vec2 travel;
    for (const DragSample& move : _hold->recentMoves) {
        // Checked again because time may have passed since the last move: a finger that rests for
        // 0.1 seconds before letting go leaves no speed.
        if (move.time > _hold->seconds - kVelocityWindowSeconds) travel += move.delta;
    }
    // A hold shorter than the window is divided by its own length: 30 pixels in 0.05 seconds give
    // 600 a second. The lower bound avoids dividing by zero when no frame has passed.
    return travel / std::clamp(_hold->seconds, kShortestHoldSeconds, kVelocityWindowSeconds);
}

void ScrollView::handleReleaseLogic(const Touch&) {
    if (!_hold) return;
    // Read before the reset, because the samples live in the hold.
    const Vec2 velocity = getDragVelocity();
    _hold.reset();
    settle(velocity);
}

// Scroll bars

void ScrollView::setScrollBarEnabled(bool enabled) {
    for (ScrollBar* bar : {_verticalBar, _horizontalBar}) bar->setVisible(enabled);
}

bool ScrollView::isScrollBarEnabled() const {
    // Both bars are switched together, so one answers for the two.
    return _verticalBar->isVisible();
}

void ScrollView::setScrollBarColor(Color3B color) {
    for (ScrollBar* bar : {_verticalBar, _horizontalBar}) bar->setColor(color);
}

void ScrollView::setScrollBarOpacity(uint8_t opacity) {
    for (ScrollBar* bar : {_verticalBar, _horizontalBar}) bar->setRestingOpacity(opacity);
}

void ScrollView::setScrollBarPositionFromCornerForVertical(Vec2 gap) {
    _verticalBar->setPositionFromCorner(gap);
}

}  // namespace engine::ui
