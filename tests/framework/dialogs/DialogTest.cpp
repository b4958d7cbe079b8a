/*
 * Drives dialogs through their life on a virtual screen: show, the opening animation, touches and
 * the back key, dismiss, and removal from the scene. Time passes only through runSeconds and
 * runFrames, so a test can stop in the middle of an animation. A touch layer behind the dialogs
 * counts what gets through to it, which is how the tests tell that a dialog is modal. The loading
 * overlay is checked in the same way at the end.
 */
#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/dialogs/LoadingLayer.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/text/Label.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;
using Style = DialogBase::AnimationStyle;

namespace {

// The centre of the 750 by 1334 scene, where the content comes to rest; kOutside lies beyond its
// 400 by 300 panel.
constexpr Vec2 kInside{375, 667};
constexpr Vec2 kOutside{20, 20};

class PanelDialog : public DialogBase {
public:
    FlatButton* closeButton = nullptr;

protected:
    void makeContent() override {
        _bgOpacity = 180;
        _content = createBg({400, 300});
        closeButton = createCloseBtn();
    }
};

class Dialog : public UiTest {
protected:
    Dialog() {
        addFrame("dialog/bg.png", 70, 70);
        addFrame("ic_close_white.png", 48, 48);
        // Added first, so it lies beneath the dialogs. It leaves the back key alone, so pressBack
        // is false once no dialog takes the key.
        auto* behind = make<ShallowTouches>(scene);
        behind->touchCallback = [this] { ++touchesBehind; };
        behind->swallowBackKey = false;
    }

    // Waits out the opening animation. The returned RefPtr keeps the dialog alive after it has
    // left the scene, so it can still be asked for its state.
    static RefPtr<PanelDialog> open() {
        const RefPtr<PanelDialog> dialog = show<PanelDialog>();
        runSeconds(0.5f);
        return dialog;
    }

    int touchesBehind = 0;
};

TEST_F(Dialog, EveryStyleOpensAndCloses) {
    // Each offset is where the content starts relative to the centre: one screen height or width
    // away for the sliding styles, none for the other two.
    const std::pair<Style, Vec2> styles[] = {
        {Style::kPop, {}},
        {Style::kFromTop, {0, 1334}},
        {Style::kFromRight, {750, 0}},
        {Style::kFromBottom, {0, -1334}},
        {Style::kFromLeft, {-750, 0}},
        {Style::kSoftScale, {}},
    };
    for (const auto& [style, startOffset] : styles) {
        SCOPED_TRACE(static_cast<int>(style));
        setDefaultDialogAnimation(style);
        const RefPtr<PanelDialog> dialog = show<PanelDialog>(0.2f);
        const Node* content = dialog->getContent();
        // Still within the 0.2 seconds given to show, so the content has not left its starting
        // place.
        runSeconds(0.15f);
        EXPECT_EQ(content->getPosition(), kInside + startOffset);

        runSeconds(0.5f);
        // Centred: (750 - 400) / 2 = 175 and (1334 - 300) / 2 = 517.
        EXPECT_EQ(content->getBoundingBox(), Rect(175, 517, 400, 300));
        EXPECT_EQ(content->getOpacity(), 255);
        // The soft style uses a shade of its own, 102, instead of the 180 chosen in makeContent.
        EXPECT_EQ(dialog->getOpacity(), style == Style::kSoftScale ? 102 : 180);

        dialog->dismiss();
        // The soft style leaves the scene within the call; the others stay until their closing
        // animation ends.
        EXPECT_EQ(dialog->isRunning(), style != Style::kSoftScale);
        runSeconds(0.35f);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(Dialog, ItIsModalUntilItHasGone) {
    const auto dialog = open();
    // By default a dialog swallows outside touches and the back key without closing.
    tapAt(kOutside);
    EXPECT_TRUE(pressBack());
    EXPECT_FALSE(dialog->isDismissed());

    int lateClicks = 0;
    dialog->closeButton->setCallBack([&] { ++lateClicks; });
    dialog->dismiss();
    dialog->dismiss();
    EXPECT_EQ(dialog->getChildrenCount(), 2u);
    // While the dialog closes, its button no longer reacts, but the touch must not fall through to
    // the layer behind either.
    tap(dialog->closeButton);
    EXPECT_EQ(lateClicks + touchesBehind, 0);

    runSeconds(0.4f);
    tapAt(kOutside);
    EXPECT_EQ(touchesBehind, 1);
    EXPECT_FALSE(pressBack());
}

TEST_F(Dialog, AFingerThatWasAlreadyDownCannotPressWhatHasBeenCovered) {
    // The two ways to cover the button: another dialog opens above it, or its own dialog begins to
    // close.
    const std::function<void(PanelDialog&)> covers[] = {[](PanelDialog&) { open(); }, &PanelDialog::dismiss};
    for (const auto& cover : covers) {
        const auto dialog = open();
        bool clicked = false;
        dialog->closeButton->setCallBack([&] { clicked = true; });
        // Taken before the cover, so that the finger is lifted at the spot where it went down.
        const Vec2 button = dialog->closeButton->getWorldBoundingBox().center();

        touch(TouchPhase::kBegan, button);
        cover(*dialog);
        touch(TouchPhase::kEnded, button);
        EXPECT_FALSE(clicked);
        EXPECT_FALSE(dialog->closeButton->isHighlighted());
    }
}

TEST_F(Dialog, AnOutsideTouchCountsWhereItEndsAndBackClosesTheTopmostOnly) {
    const auto lower = open();
    const auto upper = open();
    for (const auto& dialog : {lower, upper}) {
        dialog->setCloseOnBack(true);
        dialog->setCloseOnTouchOutside(true);
    }
    pressBack();
    // The second press comes while the upper dialog is still closing and must not reach the lower
    // one, which is verified after the first drag.
    pressBack();
    EXPECT_TRUE(upper->isDismissed());
    runSeconds(0.4f);

    drag(kOutside, kInside);
    EXPECT_FALSE(lower->isDismissed());
    drag(kInside, kOutside);
    EXPECT_TRUE(lower->isDismissed());
}

TEST_F(Dialog, AHandlerMayCarryOnAfterAnInstantDismiss) {
    setDefaultDialogAnimation(Style::kSoftScale);
    // Held weakly, so that the test does not itself keep the dialog alive. The soft style removes
    // it at once, yet it must exist until the click handler has returned, because notifyCallback
    // is called on it afterwards.
    const WeakPtr<PanelDialog> dialog = show<PanelDialog>();
    int result = -1;
    dialog->setCallback([&](int reported) { result = reported; });
    dialog->closeButton->setCallBack([&dialog] {
        dialog->dismiss();
        dialog->notifyCallback(1);
    });
    tap(dialog->closeButton);
    runFrames();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.get(), nullptr);
}

TEST_F(Dialog, OneWithoutContentDoesNotOpen) {
    EXPECT_EQ(show<DialogBase>(), nullptr);
    // Only the touch layer made by the fixture is there.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(Dialog, TheLoadingOverlayIsSingleAndItsContentWaits) {
    const RefPtr<orrin::exp::LoadingLayer> overlay = orrin::exp::LoadingLayer::show("A", 1);
    // While one overlay is shown, a further call returns it and changes neither its text nor its
    // delay: the label is still hidden after 0.5 seconds and later reads "A".
    EXPECT_EQ(orrin::exp::LoadingLayer::show("B", 0), overlay);
    const auto* label = findChildById<Label>(overlay, "label_desc");
    runSeconds(0.5f);
    // Touches are blocked from the start, even while the label is still invisible.
    tapAt(kInside);
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_EQ(overlay->getOpacity(), 102);
    EXPECT_EQ(label->getDisplayedOpacity(), 0);

    runSeconds(0.8f);
    EXPECT_EQ(label->getDisplayedOpacity(), 255);
    EXPECT_EQ(label->getString(), "A");
    orrin::exp::LoadingLayer::dismiss();
    runSeconds(0.25f);
    EXPECT_EQ(overlay->getParent(), nullptr);

    orrin::exp::LoadingLayer::setContentLayout("absent.xml");
    // A layout that cannot be loaded costs the content only; the overlay itself still appears.
    EXPECT_NE(orrin::exp::LoadingLayer::show(), nullptr);
    orrin::exp::LoadingLayer::dismiss();
}

}  // namespace
