#pragma once

#include <functional>
#include <string>

#include "Velko/Classes/util/Make.h"
#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"

namespace orrin {

class FlatButton;

/// A dimmed, full-screen backdrop with one content node on it. While in the scene it takes every touch and the back
/// key. A subclass builds `_content` in `makeContent`; open it with `show<T>()`.
///
/// A subclass that takes arguments has an `init` of its own, which stores them and then calls `DialogBase::init`.
class DialogBase : public engine::LayerColor {
public:
    enum class AnimationStyle {
        kPop,
        kFromTop,
        kFromRight,
        kFromBottom,
        kFromLeft,
        kSoftScale,  ///< Leaves the backdrop as `init` made it, and closes at once.
    };
    /// As a rule 0 for confirmed and 1 for cancelled.
    using Callback = std::function<void(int result)>;

    DialogBase();

    /// Builds the content and starts the enter animation after `delay` seconds. False when no content was made.
    bool init(float delay = 0);

    virtual void setCallback(Callback callback) { _callback = std::move(callback); }
    /// Reports a result without closing.
    void notifyCallback(int result);

    /// Closes without reporting. Only the first call counts.
    void dismiss();
    /// Reports the result and closes. Does nothing once the dialog is closing.
    void answer(int result);
    bool isDismissed() const { return _dismissed; }
    /// For a closing dialog of which nothing shows any more, though its exit has still to run: from now on the nodes
    /// behind it take the touches and keys. Its own listeners and its closing shield go, for good.
    void releaseInput();
    /// Whether it keeps the touches and keys from what lies behind; true until `releaseInput`.
    bool holdsInput() const { return !_inputReleased; }

    engine::Node* getContent() const { return _content; }

    /// Both are off until `makeContent`, or the opener, switches them on.
    void setCloseOnTouchOutside(bool close) { _closeOnTouchOutside = close; }
    void setCloseOnBack(bool close) { _closeOnBack = close; }

    /// Has the next `TransitionCustom` carry the dialog over to its incoming scene.
    void setKeepDuringTransition();
    static void transit2NewSceneIfAny(engine::Scene* scene);

    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(const engine::Touch&) { return true; }
    virtual void onTouchMoved(const engine::Touch&) {}
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancelled(const engine::Touch&) {}
    /// The back key. True keeps it from what lies behind.
    virtual bool onKeyReleased();

protected:
    virtual void makeContent() {}

    virtual void showEnterAnimation(float delay);
    /// Must end by removing the dialog.
    virtual void showExitAnimation();
    virtual void showEnterAnimation(AnimationStyle style, float delay);
    virtual void showExitAnimation(AnimationStyle style);
    /// Fades the backdrop from clear to `_bgOpacity`, in place of any action that the dialog itself runs.
    void fadeInBackdrop(float delay);
    /// Fades the backdrop up to `_bgOpacity` and the content in, both from nothing.
    void fadeInWithContent(float delay, float seconds);

    /// The standard panel, placed at the middle of the screen and not yet added. Null when its picture is missing.
    engine::Node* createBg(engine::Size size);
    /// Adds a button that dismisses to the content's top right corner.
    FlatButton* createCloseBtn();

    engine::Node* _content = nullptr;
    Callback _callback;
    bool _closeOnTouchOutside = false;
    bool _closeOnBack = false;
    bool _dismissed = false;
    bool _inputReleased = false;
    /// Laid over the dialog by `dismiss`.
    engine::WeakPtr<engine::Node> _closingShield;
    AnimationStyle _animationStyle;
    uint8_t _bgOpacity;
};

/// Whether a dialog opened by `showOneOfKind` under `kind` is on screen and not closing.
bool isKindShown(const std::string& kind);
/// Makes `dialog`, which may be null, the one of its kind.
void setShownOfKind(const std::string& kind, DialogBase* dialog);

/// Opens a dialog as `show<T>` does, unless one of the same kind is still on screen, and then answers null. What a
/// link or a server's message opens goes through here: a burst of links would otherwise stack a dialog each, and
/// every one would need a tap.
template <class T, class... Args>
T* showOneOfKind(const std::string& kind, Args&&... args) {
    if (isKindShown(kind)) return nullptr;
    T* dialog = show<T>(std::forward<Args>(args)...);
    setShownOfKind(kind, dialog);
    return dialog;
}

/// What dialogs made from now on start with; at first 102 and `kPop`.
void setDefaultDialogBgOpacity(uint8_t opacity);
void setDefaultDialogAnimation(DialogBase::AnimationStyle style);

}  // namespace orrin
