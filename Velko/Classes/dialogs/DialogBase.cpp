/*
 * Runs a modal dialog from its opening to its removal. Building the content leads straight into
 * the enter animation; closing marks the dialog, covers it with a shield and starts the exit
 * animation, which removes it. Input is registered on entering a scene and dropped on leaving it.
 * The list of dialogs to carry over and the map of kinds outlast the dialogs, so both hold weak
 * pointers.
 */
#include "Velko/Classes/dialogs/DialogBase.h"

#include <map>

#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/InputEvents.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/render/Frame.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;

namespace orrin {
namespace {

using Style = DialogBase::AnimationStyle;

constexpr float kCloseButtonInset = 48;
constexpr float kExitSeconds = 0.3f;

uint8_t gDefaultBgOpacity = 102;
Style gDefaultStyle = Style::kPop;
std::vector<WeakPtr<DialogBase>> gKeptDialogs;

/// From a sliding dialog's place to where it is out of sight.
Vec2 slideOffset(Style style) {
    const Size screen = getVisibleSize();
    // The y axis points up: on a screen of 1080 by 1920 a dialog from the top starts at (0, 1920),
    // one from the left at (-1080, 0).
    switch (style) {
        case Style::kFromTop: return {0, screen.height};
        case Style::kFromRight: return {screen.width, 0};
        case Style::kFromBottom: return {0, -screen.height};
        case Style::kFromLeft: return {-screen.width, 0};
        default: return {};
    }
}

void popIn(Node* content, float wait) {
    content->setOpacity(0);
    content->setScale(0);
    // The content stays at scale 0 for the wait, jumps to 0.2 and swings past full size before
    // settling, 0.32 seconds after the wait. The fade beside it does not wait, which goes unseen
    // at scale 0.
    auto* grow = sequence(delay(wait), scaleTo(0, 0.2f), scaleTo(0.16f, 1.15f), scaleTo(0.16f, 1));
    content->runAction(spawn(grow, fadeIn(0.3f)));
}

void slideIn(Node* content, Vec2 offset, float wait) {
    // The place given by makeContent is where the slide ends, so it is read before the content is
    // moved away.
    const Vec2 rest = content->getPosition();
    content->setPosition(rest + offset);
    content->stopAllActions();
    content->runAction(sequence(delay(wait), eased(moveTo(0.38f, rest), ease::quartOut)));
}

void swellIn(Node* content, float wait) {
    content->setScale(0.985f);
    auto* swell = sequence(delay(wait), eased(scaleTo(0.1f, 1.01f), ease::cubicOut), scaleTo(0.13f, 1));
    content->runAction(spawn(swell, fadeIn(0.3f)));
}

}  // namespace

void setDefaultDialogBgOpacity(uint8_t opacity) {
    gDefaultBgOpacity = opacity;
}

void setDefaultDialogAnimation(Style style) {
    gDefaultStyle = style;
}

DialogBase::DialogBase() : _animationStyle(gDefaultStyle), _bgOpacity(gDefaultBgOpacity) {}

bool DialogBase::init(float delay) {
    // Cleared before makeContent, which may switch them on. A subclass whose own init sets them
    // has to do so after calling this one, or the choice is lost.
    _closeOnTouchOutside = _closeOnBack = false;
    if (!LayerColor::init({kBlack, _bgOpacity})) return false;
    makeContent();
    if (!_content) return false;
    if (_content->getParent() != this) addChild(_content);
    showEnterAnimation(delay);
    return true;
}

void DialogBase::notifyCallback(int result) {
    // The copy keeps the function alive while it runs, even if it gives the dialog another
    // callback.
    if (const Callback callback = _callback) callback(result);
}

void DialogBase::dismiss() {
    if (std::exchange(_dismissed, true)) return;
    // The shield goes on first because an exit animation may remove the dialog at once, as that of
    // kSoftScale does.
    _closingShield = engine::create<ShallowTouches>();
    addChild(_closingShield.get(), ShallowTouches::kZOrder);
    showExitAnimation();
}

void DialogBase::releaseInput() {
    if (std::exchange(_inputReleased, true)) return;
    EventDispatcher::get().removeAllOf(this);
    if (Node* shield = _closingShield.get()) shield->removeFromParent();
}

void DialogBase::answer(int result) {
    if (_dismissed) return;
    // The callback runs before the dialog counts as dismissed. If it dismisses the dialog itself,
    // the call below does nothing.
    notifyCallback(result);
    dismiss();
}

void DialogBase::showEnterAnimation(float delay) {
    showEnterAnimation(_animationStyle, delay);
}

void DialogBase::showExitAnimation() {
    showExitAnimation(_animationStyle);
}

void DialogBase::showEnterAnimation(Style style, float delay) {
    switch (style) {
        case Style::kSoftScale: swellIn(_content, delay); return;
        case Style::kPop: popIn(_content, delay); break;
        default: slideIn(_content, slideOffset(style), delay); break;
    }
    fadeInBackdrop(delay);
}

void DialogBase::showExitAnimation(Style style) {
    if (style == Style::kSoftScale) {
        removeFromParent();
        return;
    }
    // A slide leaves by the offset it came from, in the same 0.3 seconds as the backdrop's fade. A
    // pop shrinks in 0.2, so it is gone before removeSelf runs.
    _content->runAction(style == Style::kPop ? scaleTo(0.2f, 0) : moveBy(kExitSeconds, slideOffset(style)));
    runAction(sequence(fadeOut(kExitSeconds), removeSelf()));
}

void DialogBase::fadeInBackdrop(float wait) {
    setOpacity(0);
    stopAllActions();
    runAction(sequence(delay(wait), fadeTo(0.15f, _bgOpacity)));
}

void DialogBase::fadeInWithContent(float wait, float seconds) {
    enableCascadeOpacityRecursively(_content);
    setOpacity(0);
    _content->setOpacity(0);
    runAction(sequence(delay(wait), fadeTo(seconds, _bgOpacity)));
    _content->runAction(sequence(delay(wait), fadeIn(seconds)));
}

Node* DialogBase::createBg(Size size) {
    Node* panel = makeScale9Sprite(nullptr, "dialog/bg.png", {30, 30, 10, 10});
    if (!panel) return nullptr;
    panel->setContentSize(size);
    Align(panel).center();
    return panel;
}

FlatButton* DialogBase::createCloseBtn() {
    auto* button = make<FlatButton>(_content, "ic_close_white.png");
    button->setIconColor(kBlack);
    // In a content of 600 by 800 the button sits at (552, 752), so the content needs its size
    // before this call.
    button->setPosition(Align(button).getParentSize().toVec2() - Vec2(kCloseButtonInset, kCloseButtonInset));
    button->setCallBack([this] { dismiss(); });
    return button;
}

namespace {

/// Kinds last as long as the run; only those shown so far are here.
std::map<std::string, engine::WeakPtr<DialogBase>>& shownKinds() {
    static std::map<std::string, engine::WeakPtr<DialogBase>> shown;
    return shown;
}

}  // namespace

bool isKindShown(const std::string& kind) {
    const auto found = shownKinds().find(kind);
    const DialogBase* dialog = found == shownKinds().end() ? nullptr : found->second.get();
    return dialog && dialog->getParent() && !dialog->isDismissed();
}

void setShownOfKind(const std::string& kind, DialogBase* dialog) {
    shownKinds()[kind] = dialog;
}

void DialogBase::setKeepDuringTransition() {
    if (std::ranges::count(gKeptDialogs, this, &WeakPtr<DialogBase>::get) == 0) gKeptDialogs.emplace_back(this);
}

void DialogBase::transit2NewSceneIfAny(Scene* scene) {
    // Moving a dialog can run its onExit, which erases from gKeptDialogs. The list is therefore
    // emptied first, and the loop runs over the old entries.
    for (const auto& dialog : std::exchange(gKeptDialogs, {})) resetParent(dialog, scene);
}

void DialogBase::onEnter() {
    LayerColor::onEnter();
    // Built: what it shows is decoded while its enter animation begins, and the frames do not wait for it.
    engine::decodeAhead(*this, engine::Reach::kAnyMoment);
    if (_inputReleased) return;  // Carried to another scene as it goes.
    EventDispatcher::get().interruptTouches();
    registerTouchEvents(this)->swallowsTouches = true;
    registerKeyboardEvents(this);
}

void DialogBase::onExit() {
    LayerColor::onExit();
    EventDispatcher::get().removeAllOf(this);
    std::erase_if(gKeptDialogs, [this](const DialogBase* kept) { return !kept || kept == this; });
}

void DialogBase::onTouchEnded(const Touch& touch) {
    // The place where the finger lifts decides, so a touch that began on the content and ends
    // outside it closes the dialog too.
    if (_closeOnTouchOutside && !_content->getWorldBoundingBox().contains(touch.location)) dismiss();
}

bool DialogBase::onKeyReleased() {
    if (_closeOnBack) dismiss();
    return true;
}

}  // namespace orrin
