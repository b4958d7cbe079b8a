/*
 * Keeps the scene tree: placement, colour, draw order, life cycle, actions and timers of each
 * node. Transforms and child order are worked out lazily, when read after a change, while
 * displayed colours are pushed down the tree at once. Entering, leaving and clean-up spread from a
 * node to its children, and handlers may change the tree on the way, so the flags are set before
 * any handler runs and checked again for each child. Actions are listed in the node itself; timers
 * are kept by the Scheduler under the node and a key.
 */
#include "engine/scene/Node.h"

#include <tuple>

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/actions/FrameStep.h"
#include "engine/input/EventListener.h"
#include "engine/render/Renderer.h"
#include "engine/scene/PictureGate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Shares the key space of `schedule`, so a timer given this same key by a caller would take the
// place of the update timer.
constexpr const char* kUpdateKey = "<update>";

/// Nodes held at present, so that nobody need look up the tree while there are none.
int gHeldNodes = 0;

uint64_t nextArrival() {
    static uint64_t arrivals = 0;
    return ++arrivals;
}

/// Handlers may add and remove children, so this walks a copy and skips those that have left meanwhile.
template <class Handler>
void forEachChild(Node& parent, Handler handle) {
    // The copy also holds a reference to each child, which keeps it alive through its handler.
    // Children added meanwhile are not visited.
    for (Node* child : Node::Children(parent.getChildren())) {
        if (child->getParent() == &parent) handle(*child);
    }
}

}  // namespace

Node::~Node() {
    // Takes this node out of the count of held nodes, which would otherwise stay too high for
    // good. Below, the raw back pointers are cleared because children, components and listeners
    // may outlive the node through other references.
    setHeld(false);
    unscheduleAllCallbacks();
    for (Node* child : _children) child->_parent = nullptr;
    for (Component* component : _components) component->_owner = nullptr;
    for (EventListener* listener : _listeners) listener->_node = nullptr;
}

void Node::setPosition(Vec2 position) {
    _position = position;
    _transformStale = true;
}

void Node::setScale(float x, float y) {
    _scale = {x, y};
    _transformStale = true;
}

void Node::setRotation(float degrees) {
    _rotation = {degrees, degrees};
    _transformStale = true;
}

void Node::setRotationSkewX(float degrees) {
    _rotation.x = degrees;
    _transformStale = true;
}

void Node::setRotationSkewY(float degrees) {
    _rotation.y = degrees;
    _transformStale = true;
}

void Node::setContentSize(Size size) {
    _contentSize = size;
    _transformStale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
    _transformStale = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoresAnchor = ignore;
    _transformStale = true;
}

// Chosen so that the anchor point lands on the position. With position (100, 50), size 40 by 20,
// anchor (0.5, 0.5), scale 2 and no rotation, the pivot is (20, 10) and the origin (100 - 40, 50 -
// 20) = (60, 30); the pivot then maps back to (100, 50). When the anchor is ignored, the added
// pivot cancels the subtracted one at scale 1 without rotation, which leaves the origin at the
// position.
const Affine& Node::getNodeToParentTransform() const {
    if (!_transformStale) return _toParent;
    _transformStale = false;

    // Node angles run clockwise, hence the minus. Zero degrees skips the trigonometry and gives an
    // exact axis.
    const auto turned = [](float degrees) { return degrees == 0 ? Vec2(1, 0) : Vec2::fromAngle(-toRadians(degrees)); };
    const Vec2 xTurn = turned(_rotation.y);
    const Vec2 xAxis = xTurn * _scale.x;
    const Vec2 yAxis = (_rotation.x == _rotation.y ? xTurn : turned(_rotation.x)).perpendicular() * _scale.y;
    const Vec2 pivot = getAnchorPointInPoints();
    const Vec2 origin = _position + (_ignoresAnchor ? pivot : Vec2()) - xAxis * pivot.x - yAxis * pivot.y;
    return _toParent = {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

// The product is not cached, only each node's own matrix, so a moved ancestor needs no notice to
// its descendants, and the cost grows with depth.
Affine Node::getNodeToWorldTransform() const {
    return _parent ? _parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

void Node::setOpacity(uint8_t opacity) {
    _color.a = opacity;
    refreshDisplayedColor();
}

void Node::setColor(Color3B color) {
    _color = {color, _color.a};
    refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadesOpacity = enabled;
    // Goes straight to the children: this node's own displayed colour has not changed, so
    // `refreshDisplayedColor` would return early and never reach them.
    refreshChildColors();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadesColor = enabled;
    refreshChildColors();
}

void Node::refreshDisplayedColor() {
    Color4B shown = _color;
    if (_parent) {
        const Color4B above = _parent->_displayedColor;
        if (_parent->_cascadesOpacity) shown.a = modulate(shown.a, above.a);
        if (_parent->_cascadesColor) {
            shown = {modulate(shown.r, above.r), modulate(shown.g, above.g), modulate(shown.b, above.b), shown.a};
        }
    }
    // Children depend only on this node's displayed colour and its cascade flags, and a flag
    // change refreshes them itself, so an unchanged colour ends the walk here.
    if (shown == _displayedColor) return;
    _displayedColor = shown;
    onDisplayedColorChanged();
    if (_cascadesOpacity || _cascadesColor) refreshChildColors();
}

void Node::refreshChildColors() {
    for (Node* child : _children) child->refreshDisplayedColor();
}

Scene* Node::getScene() {
    for (Node* node = this; node; node = node->_parent) {
        if (auto* scene = dynamic_cast<Scene*>(node)) return scene;
    }
    return nullptr;
}

const Node::Children& Node::getChildren() const {
    // Sorting happens inside a const getter, so a call after a change of z can reorder the list
    // under a loop that is still walking it. Arrival numbers differ between siblings, so the order
    // is fully determined although `std::sort` is not stable.
    if (std::exchange(_childrenUnsorted, false)) {
        std::sort(_children.begin(), _children.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
            return std::tie(a->_z, a->_arrival) < std::tie(b->_z, b->_arrival);
        });
    }
    return _children;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : getChildren()) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

void Node::addChild(Node* child, int z) {
    if (!child) return;
    // Moved without clean-up, so its actions and timers survive. `removeChild` keeps the node for
    // the frame, which bridges the gap until this list holds it.
    if (child->_parent) child->_parent->removeChild(child, false);

    // While the flag is clear the last child has the highest z, so comparing with it is enough:
    // after z 0 and 5, adding 3 sets the flag and adding 5 does not, since the newcomer has the
    // later arrival.
    _childrenUnsorted |= !_children.empty() && _children.back()->_z > z;
    _children.emplace_back(child);
    child->_parent = this;
    child->_z = z;
    child->_arrival = nextArrival();
    child->refreshDisplayedColor();

    if (!_running) return;
    // Read before `onEnter`, which sets the flag.
    const bool joinsScreen = !child->_hasEntered;
    child->onEnter();
    // The child's own `onEnter` may have taken it out again, hence the check. If this node's
    // transition is still playing, the child is told later, along with its siblings.
    if (_transitionFinished && child->_running) child->onEnterTransitionDidFinish();
    // Only a newcomer: one that moves from one screen to another has been seen whole already.
    if (joinsScreen && child->_running) PictureGate::get().admit(*child);
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->_z);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::addChild(Node* child, int z, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, z);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    // The list may hold the last reference, and the child is still used after its exit handler and
    // after the erase.
    keepForFrame(child);
    if (child->_running) child->onExit();
    if (child->_parent != this) return;  // Its exit handler has already taken it out.
    if (cleanup) child->cleanup();
    std::erase(_children, child);
    child->_parent = nullptr;
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

// Setting the same z keeps the place among equals, but going away and back does not: of A and B,
// both at 0, moving A to 1 and then to 0 leaves it behind B in the order.
void Node::setLocalZOrder(int z) {
    if (z == _z) return;
    _z = z;
    _arrival = nextArrival();
    if (_parent) _parent->_childrenUnsorted = true;
}

void Node::addComponent(Component* component) {
    if (!component) return;
    if (component->_owner) component->_owner->removeComponent(component);
    _components.emplace_back(component);
    component->_owner = this;
    if (_running) component->onEnter();
}

void Node::removeComponent(Component* component) {
    if (!component || component->_owner != this) return;
    keepForFrame(component);
    if (_running) component->onExit();
    component->_owner = nullptr;
    std::erase(_components, component);
}

void Node::onEnter() {
    // Set first, so that a child added by a component's `onEnter` is entered by `addChild` and
    // then skipped below. If a handler takes this node out, the remaining children are not
    // entered.
    _running = true;
    _hasEntered = true;
    resume();
    for (Component* component : std::vector(_components)) component->onEnter();
    forEachChild(*this, [this](Node& child) {
        if (_running && !child._running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    forEachChild(*this, [](Node& child) {
        if (child._running && !child._transitionFinished) child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    _running = false;
    _transitionFinished = false;
    pause();
    // Called through a copy, since the callback may replace `_onExit` and so destroy the function
    // that is running.
    if (const auto callback = _onExit) callback();
    for (Component* component : std::vector(_components)) component->onExit();
    forEachChild(*this, [](Node& child) {
        if (child._running) child.onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    _actions.emplace_back(action);
    action->startWithTarget(this);
    action->startLate(FrameStep::leftover());
    ActionRunner::get().enlist(*this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopActionsIf(const std::function<bool(const Action&)>& matches) {
    std::erase_if(_actions, [&](Action* action) {
        if (!matches(*action)) return false;
        keepForFrame(action);  // What its callbacks have captured must not be let go in the middle of this loop.
        action->stop();
        return true;
    });
}

void Node::stopAction(Action* action) {
    stopActionsIf([action](const Action& candidate) { return &candidate == action; });
}

void Node::stopActionByTag(int tag) {
    stopActionsIf([tag](const Action& candidate) { return candidate.getTag() == tag; });
}

void Node::stopAllActions() {
    stopActionsIf([](const Action&) { return true; });
}

Action* Node::getActionByTag(int tag) const {
    for (Action* action : _actions) {
        if (action->getTag() == tag) return action;
    }
    return nullptr;
}

void Node::schedule(std::function<void(float)> callback, float interval, std::string key) {
    Scheduler::get().add({this, this, std::move(key), std::move(callback), interval, true});
}

void Node::scheduleOnce(std::function<void()> callback, float delay, std::string key) {
    Scheduler::get().add({this, this, std::move(key), [run = std::move(callback)](float) { run(); }, delay, false});
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::get().isScheduled(this, key);
}

void Node::unschedule(std::string_view key) {
    Scheduler::get().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    if (std::exchange(_mayHaveTimers, false)) Scheduler::get().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    // A second call leaves the pending timer as it is instead of restarting it.
    if (!isScheduled(kUpdateKey)) schedule([this](float seconds) { update(seconds); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::setHeld(bool held) {
    // Only a real change counts, so repeated calls with the same value keep `gHeldNodes` right.
    if (held != std::exchange(_held, held)) gHeldNodes += held ? 1 : -1;
}

bool Node::isHeldInTree() const {
    if (gHeldNodes == 0) return false;
    for (const Node* node = this; node; node = node->_parent ? node->_parent : node->_clip) {
        if (node->_held) return true;
    }
    return false;
}

bool Node::isDrawnBy(const Renderer& renderer) const {
    return _visible && (!_held || renderer.isSurveying());
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (isDrawnBy(renderer)) drawWithChildren(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    const Children& children = getChildren();
    // The children are sorted by z, so one index serves both loops: with z of -1, 0 and 2, the
    // first child is drawn, then the node, then the other two.
    size_t next = 0;
    while (next < children.size() && children[next]->_z < 0) children[next++]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    while (next < children.size()) children[next++]->visit(renderer, toWorld);
}

}  // namespace engine
