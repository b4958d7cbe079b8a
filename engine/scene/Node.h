#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Action;
class EventListener;
class Renderer;
class Scene;

/// An element of the scene tree. Lengths are design pixels with y up; angles are degrees, clockwise.
///
/// A parent owns its children. A removed node stays valid until the end of the frame, so removal is safe inside any
/// callback. Actions, timers and listeners work only while the node is in a running scene and not paused.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<RefPtr<Node>>;

    static Node* create() { return engine::create<Node>(); }
    ~Node() override;

    /// Not virtual: each class has an `init` with its own parameters, which `create` finds by type.
    bool init() { return true; }

    // Identity

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Placement

    /// Where the anchor point lies in the parent. Overrides need `using Node::setPosition;` to keep the short form.
    Vec2 getPosition() const { return _position; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    /// Every other scale setter comes through this one.
    virtual void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    float getRotation() const { return _rotation.x; }
    virtual void setRotation(float degrees);
    /// Skew X turns only the node's y axis and skew Y only its x axis; equal values are a plain rotation.
    float getRotationSkewX() const { return _rotation.x; }
    float getRotationSkewY() const { return _rotation.y; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);

    Size getContentSize() const { return _contentSize; }
    virtual void setContentSize(Size size);

    /// In fractions of the content size; the centre of scaling and rotation.
    Vec2 getAnchorPoint() const { return _anchor; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const { return {_anchor.x * _contentSize.width, _anchor.y * _contentSize.height}; }
    /// When set, the position is that of the lower left corner.
    bool isIgnoreAnchorPointForPosition() const { return _ignoresAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    Vec2 getWorldPosition() const { return _parent ? _parent->convertToWorldSpace(_position) : _position; }
    /// The content rectangle in the parent's space, and in the world's.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect({}, _contentSize)); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(Rect({}, _contentSize)); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, _contentSize).contains(convertToNodeSpace(world)); }

    // Look

    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    /// Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const { return _visible && (!_parent || _parent->isVisibleInTree()); }

    /// A held node and its descendants are not drawn, and their actions and timers wait, although they are in a
    /// running scene and take input. So a screen that joins a running scene waits for its pictures (PictureGate).
    bool isHeld() const { return _held; }
    void setHeld(bool held);
    /// Whether it or an ancestor is held; for a clip's stencil, also whether its clip is.
    bool isHeldInTree() const;
    /// Whether it has ever been in a running scene.
    bool hasEntered() const { return _hasEntered; }

    uint8_t getOpacity() const { return _color.a; }
    virtual void setOpacity(uint8_t opacity);
    Color3B getColor() const { return _color.rgb(); }
    virtual void setColor(Color3B color);
    /// What to draw with: the node's own value times whatever its parent cascades.
    uint8_t getDisplayedOpacity() const { return _displayedColor.a; }
    Color3B getDisplayedColor() const { return _displayedColor.rgb(); }
    bool isCascadeOpacityEnabled() const { return _cascadesOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadesColor; }
    void setCascadeColorEnabled(bool enabled);

    // Tree

    Node* getParent() const { return _parent; }
    /// The nearest scene at or above this node.
    Scene* getScene();

    /// In draw order: by z, then by arrival. Copy the list before adding or removing in a loop over it.
    const Children& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    /// These two look at direct children only.
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }

    /// A null child is ignored, and one that has a parent moves here. Every other form comes through this one.
    virtual void addChild(Node* child, int z);
    void addChild(Node* child);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, std::string name);

    /// Clean-up ends the subtree's actions and timers; without it they wait until the node is added again.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }

    /// Children with a negative z are drawn behind their parent. A new z puts the node last among its equals.
    int getLocalZOrder() const { return _z; }
    void setLocalZOrder(int z);

    void addComponent(Component* component);
    void removeComponent(Component* component);
    template <class T>
    T* getComponent() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    // Life cycle. Overrides call the base.

    bool isRunning() const { return _running; }
    virtual void onEnter();
    /// Follows `onEnter` at once unless the scene is coming in through a transition.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    /// Runs each time the node leaves a running scene.
    void setOnExitCallback(std::function<void()> callback) { _onExit = std::move(callback); }

    /// Holds this node's own actions, timers and listeners, not its children's. Entering a scene resumes.
    bool isPaused() const { return _paused; }
    virtual void pause() { _paused = true; }
    virtual void resume() { _paused = false; }

    // Actions

    /// The action's first step comes with the next frame. Null is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    /// Stops every action with the tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const { return _actions.size(); }

    // Timers. Scheduling a key that is pending restarts it with the new callback.

    /// Repeats every `interval` seconds (0: every frame); the callback gets the time since its last run.
    void schedule(std::function<void(float)> callback, float interval, std::string key);
    void scheduleOnce(std::function<void()> callback, float delay, std::string key);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void unscheduleAllCallbacks();
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    // Drawing. Nothing in the rules may depend on either being called.

    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// What every `visit` asks first: visible, and not held unless the renderer surveys.
    bool isDrawnBy(const Renderer& renderer) const;

protected:
    /// Draws the node among its children: the part of `visit` that a clip wraps.
    void drawWithChildren(Renderer& renderer, const Affine& toWorld);
    /// The displayed colour or opacity has changed.
    virtual void onDisplayedColorChanged() {}

private:
    friend class ActionRunner;
    friend class ClippingNode;
    friend class EventDispatcher;
    friend class Scheduler;

    void refreshDisplayedColor();
    void refreshChildColors();
    void stopActionsIf(const std::function<bool(const Action&)>& matches);

    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _rotation;
    Vec2 _anchor;
    Size _contentSize;
    mutable Affine _toParent;
    Color4B _color;
    Color4B _displayedColor;

    Node* _parent = nullptr;
    /// For a stencil, the clip that draws it: no parent, but it waits when its clip is held. Set by the clip.
    Node* _clip = nullptr;
    mutable Children _children;
    int _z = 0;
    uint64_t _arrival = 0;
    int _tag = kNoTag;
    std::string _name;

    std::vector<RefPtr<Action>> _actions;
    std::vector<RefPtr<Component>> _components;
    std::vector<RefPtr<EventListener>> _listeners;
    std::function<void()> _onExit;

    mutable bool _transformStale = false;
    mutable bool _childrenUnsorted = false;
    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _cascadesOpacity = false;
    bool _cascadesColor = false;
    bool _running = false;
    bool _transitionFinished = false;
    bool _paused = true;
    bool _held = false;
    bool _hasEntered = false;
    bool _knownToActionRunner = false;
    bool _mayHaveTimers = false;
};

}  // namespace engine
