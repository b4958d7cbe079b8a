#pragma once

#include <deque>
#include <optional>

#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollBar;

/// A window on a larger inner container, which is dragged, flung, or moved by code. Children added to the view go
/// into the inner container (getChildren() gives the container itself and the scroll bars). The container's position
/// is that of its lower left corner: (0, 0) shows its bottom left, and scrolling makes it negative.
class ScrollView : public Layout {
public:
    enum class Direction { kNone, kVertical, kHorizontal, kBoth };

    static ScrollView* create();

    ScrollView();

    /// Vertical by default.
    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    /// Whether the content can be pulled past its ends and springs back. Off by default.
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }

    Layout* getInnerContainer() const { return _inner; }
    /// The container is never smaller than the view. Resizing it shows its top left corner, without a call of
    /// moveInnerContainer(): the subclass that resizes it knows.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return _inner->getContentSize(); }
    /// Goes through moveInnerContainer(), even when the position is the present one.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return _inner->getPosition(); }

    /// Moves the content by `delta` over that time; `attenuated` starts fast and slows to a halt.
    void startAutoScroll(Vec2 delta, float seconds, bool attenuated);
    void stopAutoScroll() { _glide.reset(); }
    bool isAutoScrolling() const { return _glide.has_value(); }
    /// Stops any scrolling and goes to the position, or as near as the content's ends allow.
    void jumpToPosition(Vec2 position);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();

    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const;
    void setScrollBarColor(Color3B color);
    void setScrollBarOpacity(uint8_t opacity);
    /// x is the gap to the view's right edge, y the gap at the top and the bottom.
    void setScrollBarPositionFromCornerForVertical(Vec2 gap);

    /// Whether the finger has travelled so far along this view's direction that it is dragging and not tapping.
    /// From then on the view takes the gesture from the child that it began on and from the scroll views around it.
    bool isDragGesture(const Touch& touch) const;

    using Layout::addChild;
    void addChild(Node* child, int z) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void setContentSize(Size size) override;
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;

protected:
    /// Every move of the content comes through here: drags, flings, bounces, jumps. With `canBounceBack`, a move
    /// that ends beyond the content's ends springs back.
    virtual void moveInnerContainer(Vec2 delta, bool canBounceBack);

    /// The same move may be handled more than once; the content follows it only once.
    virtual void handlePressLogic(const Touch& touch);
    virtual void handleMoveLogic(const Touch& touch);
    virtual void handleReleaseLogic(const Touch& touch);
    /// Decides where the content goes once the finger has left it at that speed (pixels a second).
    virtual void settle(Vec2 velocity);
    /// A child has left the inner container, by whatever road.
    virtual void onContentRemoved(Node* /*child*/) {}

    void doLayout() override {}
    void onTouchSurrendered() override;

    bool isDragging() const { return _hold && _hold->dragging; }

    bool scrollsHorizontally() const { return _direction == Direction::kHorizontal || _direction == Direction::kBoth; }
    bool scrollsVertically() const { return _direction == Direction::kVertical || _direction == Direction::kBoth; }
    /// The nearest position at which the content covers the view.
    Vec2 clampToContent(Vec2 position) const;
    /// Resizes the container, keeping the distance that it has been scrolled from its top left corner.
    void resizeContentInPlace(Size size);

private:
    class InnerContainer;

    /// A scroll that runs by itself.
    struct Glide {
        Vec2 from;
        Vec2 delta;
        float seconds = 0;
        bool attenuated = false;
        bool brakesAtEnds = false;
        float elapsed = 0;
    };
    struct DragSample {
        Vec2 delta;
        float time = 0;
    };
    /// The finger that is down on the content.
    struct Hold {
        int touchId = 0;
        WeakPtr<Widget> sender;  ///< The widget that it landed on.
        Vec2 followedTo;         ///< In world space.
        bool dragging = false;
        float seconds = 0;
        std::deque<DragSample> recentMoves;
    };

    Vec2 alongDirection(Vec2 vector) const;
    Vec2 getOvershoot() const;
    Vec2 getDragVelocity() const;
    bool hasTravelled(const Touch& touch, float distance) const;
    void follow(TouchPhase phase, Widget* sender, const Touch& touch);
    void watchHeldFinger();
    void takeGesture();
    bool scrollByWheel(Vec2 location, float notches);
    bool bounceBack();
    void stepGlide(float seconds);

    Layout* _inner = nullptr;
    ScrollBar* _verticalBar = nullptr;
    ScrollBar* _horizontalBar = nullptr;
    Size _wantedInnerSize;
    Direction _direction = Direction::kVertical;
    bool _bounce = false;

    std::optional<Glide> _glide;
    std::optional<Hold> _hold;
    RefPtr<TouchListener> _watcher;
};

}  // namespace engine::ui
