/*
 * Checks one icon button's click handling, layout, pressed and disabled looks, and animations. The
 * fixture makes the button from a 100 x 40 icon, and the tests send it touches, let virtual time
 * pass and then read back its sizes, positions, visible pictures or opacity. Sizes are read
 * straight after the setters, with no frame run in between, so the layout must be up to date on
 * reading.
 */
#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/core/Missing.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;

namespace {

class Button : public UiTest {
protected:
    Button() {
        addFrame("icon.png", 100, 40);
        button = make<FlatButton>(scene, "icon.png");
        button->setPosition(300, 300);
    }

    void press() { touch(TouchPhase::kBegan, button->getPosition()); }
    void release() { touch(TouchPhase::kEnded, button->getPosition()); }

    // Hidden sprites are left out and child order is kept, so a comparison covers both which look
    // is shown and that the background lies beneath the icon.
    std::vector<const SpriteFrame*> shownPictures() const {
        std::vector<const SpriteFrame*> pictures;
        for (Node* child : button->getChildren()) {
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->isVisible())
                pictures.push_back(sprite->getSpriteFrame());
        }
        return pictures;
    }

    FlatButton* button = nullptr;
};

TEST_F(Button, AClickSoundsAndMutesFurtherClicksForHalfASecond) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // function around it.
    static int sounds = 0;
    struct Audible : GameDelegate {
        void playClickSound() override { ++sounds; }
    };
    setGameDelegate(std::make_unique<Audible>());
    int clicks = 0;
    button->setCallBack([&] { ++clicks; });

    // The taps come at 0, 0.27 and 0.54 seconds. The second falls inside the half second and
    // neither calls back nor sounds; the third falls outside it.
    for (const int expected : {1, 1, 2}) {
        tap(button);
        EXPECT_EQ(clicks, expected);
        EXPECT_EQ(sounds, expected);
        runSeconds(0.27f);
    }

    // Taken out and put back while muted.
    button->removeFromParent();
    scene->addChild(button);
    runSeconds(0.5f);
    // The third tap's mute was still running at the removal, and it must end all the same or the
    // button would stay dead.
    tap(button);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Button, ItTakesTheSizeOfItsContentWithoutAFrameBeingDrawn) {
    button->setText("Go", 30);
    button->getLabel()->setDimensions(80, 30);
    button->setTextMargin(10);
    // Stacked: the width is the wider of 100 and 80, the height 30 + 10 + 40 = 80. The icon's
    // centre is at 30 + 10 + 20 = 60.
    EXPECT_THAT(button->getContentSize(), IsAbout(100, 80));
    EXPECT_THAT(button->getIcon()->getPosition(), IsAbout(50, 60));
    EXPECT_THAT(button->getLabel()->getPosition(), IsAbout(50, 15));

    button->setTextAlign(FlatButton::kTextAlign::kHorizontal);
    button->setLabelOffset({5, 1});
    // Side by side: 100 + 10 + 80 = 190. The label's centre is 100 + 10 + 40 = 150, plus the
    // offset of 5.
    EXPECT_THAT(button->getContentSize(), IsAbout(190, 40));
    EXPECT_THAT(button->getLabel()->getPosition(), IsAbout(155, 21));

    setSupportedLangs({kArabic});
    setLang(kArabic);
    button->forceLayout();
    // Right to left mirrors the row, the horizontal offset included: the icon goes to 190 - 50 =
    // 140, the label to 40 - 5 = 35. The vertical offset stays.
    EXPECT_THAT(button->getIcon()->getPosition(), IsAbout(140, 20));
    EXPECT_THAT(button->getLabel()->getPosition(), IsAbout(35, 21));

    button->setContentSize({300, 80});
    button->setIconScale(2);
    // Once a size is set by hand, the content no longer changes it.
    EXPECT_THAT(button->getContentSize(), IsAbout(300, 80));
}

TEST_F(Button, AutoScaleLeavesRoomForTheIconAndGrowsBackForAShorterText) {
    button->setContentSize({300, 80});
    button->setTextAlign(FlatButton::kTextAlign::kHorizontal);
    button->enableAutoScale();
    button->setText("A rather long title for a button", 40);
    // 300 less the icon's 100 leaves 200 for the text.
    EXPECT_NEAR(button->getLabel()->getBoundingBox().size.width, 200, 0.01);
    button->setText("OK");
    EXPECT_EQ(button->getLabel()->getScale(), 1);
}

TEST_F(Button, ItFadesOnlyWhenItHasNoPressedLook) {
    press();
    // 102 is 40 percent of 255.
    EXPECT_EQ(button->getOpacity(), 102);
    release();
    EXPECT_EQ(button->getOpacity(), 255);

    const auto* normal = addFrame("bg_nor.png", 30, 30);
    const auto* pressed = addFrame("bg_click.png", 30, 30);
    const auto* icon = addFrame("star_nor.png", 30, 30);
    const auto* pressedIcon = addFrame("star_click.png", 30, 30);
    button->setIcon("star");
    button->setBackground("bg");
    // There is no bg_disable.png yet, and its absence must not be reported as a missing picture.
    EXPECT_TRUE(takeMissing().empty());
    EXPECT_THAT(shownPictures(), testing::ElementsAre(normal, icon));
    press();
    EXPECT_THAT(shownPictures(), testing::ElementsAre(pressed, pressedIcon));
    EXPECT_EQ(button->getOpacity(), 255);
    release();

    const auto* disabled = addFrame("bg_disable.png", 30, 30);
    button->setBackground("bg");
    button->setEnabled(false);
    // The icon has no disabled picture, so it keeps its normal one.
    EXPECT_THAT(shownPictures(), testing::ElementsAre(disabled, icon));
    button->setEnabled(true);
    EXPECT_THAT(shownPictures(), testing::ElementsAre(normal, icon));
}

TEST_F(Button, ASelectedButtonStaysPressedWithoutDrifting) {
    button->setText("Go", 30);
    button->setBackgroundColor(kWhite, kBlack);
    button->setClickInnerOffset({0, -4});
    const Vec2 rest = button->getLabel()->getPosition();

    button->setSelected(true);
    for (int i = 0; i < 3; ++i) tap(button);
    // Three taps on a selected button leave the offset applied once, not added up.
    EXPECT_EQ(button->getLabel()->getPosition(), rest + Vec2(0, -4));
    button->setSelected(false);
    EXPECT_EQ(button->getLabel()->getPosition(), rest);
}

TEST_F(Button, ASecondFlashOnlyRenewsTheShape) {
    addFrame("light.png", 20, 40);
    button->runFlashAnim("light.png", 1, -1);
    const auto* clip = button->getChildByName<ClippingNode>("flashlight");
    button->setContentSize({200, 80});
    button->runFlashAnim("light.png", 1, -1);
    // The icon and one clip: the second call keeps the node and fits its stencil to the new size.
    EXPECT_EQ(button->getChildrenCount(), 2u);
    EXPECT_THAT(clip->getStencil()->getContentSize(), IsAbout(200, 80));
}

TEST_F(Button, ABeatSwellsFromItsOwnScaleAndANewOneReplacesIt) {
    button->setScale(0.5f);
    button->runBeatAnim(1, 5);
    button->runBeatAnim(0.2f, 1);
    runSeconds(0.16f);
    // 0.6 is 1.2 times the button's own 0.5.
    EXPECT_NEAR(button->getScale(), 0.6f, 0.01f);
    runSeconds(1);
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

}  // namespace
