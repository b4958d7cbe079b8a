/*
 * Covers the small widgets one by one: padding, counters, a progress ring, sprites, pop-ups, text
 * input and a skeleton animation. The tests share no state beyond the common fixture; each builds
 * its widget, lets frames or virtual time pass, and checks text, geometry or rendered pixels.
 * Widgets that time out or animate are checked shortly before and after the moment they should
 * change.
 */
#include <climits>

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/BgSprite.h"
#include "Velko/Classes/widgets/CircularProgress.h"
#include "Velko/Classes/widgets/CountDownController.h"
#include "Velko/Classes/widgets/LiveSprite.h"
#include "Velko/Classes/widgets/Padding.h"
#include "Velko/Classes/widgets/PictureView.h"
#include "Velko/Classes/widgets/RepeatSprite.h"
#include "Velko/Classes/widgets/ScoreController.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "Velko/Classes/widgets/TextField.h"
#include "Velko/Classes/widgets/Toast.h"
#include "Velko/Classes/widgets/ToolTip.h"
#include "engine/effects/SkeletonNode.h"
#include "tests/support/Pixels.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;

namespace {

using Widgets = UiTest;

TEST_F(Widgets, APaddingFollowsItsChildWithinItsLimits) {
    auto* padding = make<Padding>(scene);
    padding->setPadding({10, 10, 10, 10});
    Node* child = addBox(padding, {100, 50});
    padding->setMinSize({200, 0});
    runFrames();
    // The width 100 + 20 = 120 is raised to the minimum of 200, and the height is 50 + 20 = 70. A
    // limit of 0 is no limit.
    EXPECT_THAT(padding->getContentSize(), IsAbout(200, 70));
    EXPECT_THAT(child->getPosition(), IsAbout(100, 35));

    padding->setMaxSize({200, 0});
    child->setContentSize({300, 100});
    runFrames();
    EXPECT_THAT(padding->getContentSize(), IsAbout(200, 120));
    EXPECT_THAT(child->getPosition(), IsAbout(100, 40));
    // Inside the padding 180 is left, and 180 / 300 = 0.6. The child is then 60 high, so its
    // centre is at 10 + 30 = 40.
    EXPECT_FLOAT_EQ(child->getScale(), 0.6f);

    child->setContentSize({100, 50});
    runFrames();
    // The scale is worked out from the current size, so a child that fits again returns to full
    // size.
    EXPECT_EQ(child->getScale(), 1);
}

TEST_F(Widgets, AScoreCountsUpwardsOnlyAndWithoutOverflow) {
    Label* label = makeLabel(scene, "", 20);
    auto* score = ScoreController::create(label);
    score->setFormat("%d%%");
    score->setScore(5);
    // The call returns its running time: 60 points take 0.6 seconds, so half of that gives 5 + 30
    // = 35.
    EXPECT_FLOAT_EQ(score->increaseTo(65), 0.6f);
    runFrames();
    EXPECT_EQ(label->getString(), "5%");
    runSeconds(0.3f);
    EXPECT_NEAR(score->getScore(), 35, 1);
    runSeconds(0.35f);
    EXPECT_EQ(label->getString(), "65%");
    // A target below the current score is ignored.
    score->increaseTo(10);
    runSeconds(0.3f);
    EXPECT_EQ(label->getString(), "65%");

    score->setFormat("%s");
    score->setScore(-5);
    // The distance from -5 to INT_MAX does not fit in an int, and backOut runs past its target
    // before settling. Both this and the further 10 must end at INT_MAX, not wrap round.
    score->increaseTo(INT_MAX, ease::backOut);
    score->increaseBy(10, ease::backOut);
    runSeconds(0.7f);
    EXPECT_EQ(label->getString(), std::to_string(INT_MAX));
}

TEST_F(Widgets, ACountDownFinishesOnceOnTheTickThatReachesZero) {
    Label* label = makeLabel(scene, "", 20);
    auto* timer = CountDownController::create(label);
    int finishes = 0;
    timer->setFinishCallback([&] { ++finishes; });
    timer->setSecondsLeft(3.9);
    // Fractions are dropped, so 3.9 shows as 3.
    EXPECT_EQ(label->getString(), "00:03");
    runSeconds(2.9f);
    EXPECT_EQ(label->getString(), "00:01");
    EXPECT_EQ(finishes, 0);
    // This runs well past zero, so a count of one shows that the callback is not repeated on later
    // ticks.
    runSeconds(3);
    EXPECT_EQ(label->getString(), "00:00");
    EXPECT_EQ(finishes, 1);
}

TEST_F(Widgets, ARingFillsClockwiseFromTheTopAndSurvivesAMissingPicture) {
    auto* ring = create<CircularProgress>();
    ring->setOptions({5, 30, {0, 0, 1, 1}, {1, 0, 0, 1}, ""});
    ring->setProgress(26);
    ring->setPosition(30, 30);
    // 26 percent is about 94 degrees, which covers the whole top right quarter and barely enters
    // the next.
    EXPECT_EQ(toArt(render(ring, {60, 60}), 30), (Art{"BR", "BB"}));

    ring->setOptions({.outerRadius = 30, .trackImage = "absent.png"});
    // With its picture absent the ring has no child to show, and the setters must still work.
    ring->setProgress(0.5f);
    ring->setOpacity(100);
    EXPECT_EQ(ring->getChildrenCount(), 0u);
}

TEST_F(Widgets, ABackgroundIsCroppedToEachScreenSizeOnlyWhenItIsClearlyLarger) {
    // Each letter becomes a block of 10, so the picture is 40 x 40 with the four coloured blocks
    // in the middle.
    writeAsset("large.png", toImage({"KKKK", "KRGK", "KBWK", "KKKK"}, 10).encodePng());
    setDesignSize({20, 20});
    auto* sprite = BgSprite::create("large.png");
    sprite->setPosition(10, 10);
    EXPECT_THAT(sprite->getContentSize(), IsAbout(20, 20));
    EXPECT_EQ(toArt(render(sprite, {20, 20}), 10), (Art{"RG", "BW"}));
    // A second sprite for the same screen shares the cropped texture.
    EXPECT_EQ(BgSprite::create("large.png")->getTexture(), sprite->getTexture());

    // At 30 x 30 the picture is only a third larger, and at 20 x 50 it is not tall enough, so it
    // stays whole in both cases.
    for (const Size screen : {Size(30, 30), Size(20, 50)}) {
        setDesignSize(screen);
        EXPECT_THAT(BgSprite::create("large.png")->getContentSize(), IsAbout(40, 40));
    }
}

TEST_F(Widgets, TilesCoverTheSizeInOneDrawCall) {
    addFrame("tile.png", 100, 100);
    auto* tiles = make<RepeatSprite>(scene, "tile.png", Size(250, 50));
    tiles->setPosition(300, 300);
    // The width is the one asked for, the height that of the tile. Tiles are centred at 50, 150
    // and 250.
    EXPECT_THAT(tiles->getContentSize(), IsAbout(250, 100));
    ASSERT_EQ(tiles->getChildrenCount(), 3u);
    EXPECT_THAT(tiles->getChildren()[2]->getPosition(), IsAbout(250, 50));
    EXPECT_EQ(countDrawCalls(tiles), 1u);
}

TEST_F(Widgets, ALiveSpritePrefersFilesAndKnowsItsGroupsSheet) {
    addFrame("a.png", 10, 10);
    addFrame("b.png", 10, 10);
    auto* sprite = make<LiveSprite>(make<LiveSpriteBatchNode>(scene, "a.png"), "a.png");
    EXPECT_TRUE(sprite->checkSpriteFrameInBatch("a.png"));
    EXPECT_FALSE(sprite->checkSpriteFrameInBatch("b.png"));
    sprite->removeFromParent();
    // Off its batch node the sprite has no sheet to compare with.
    EXPECT_FALSE(sprite->checkSpriteFrameInBatch("a.png"));

    writeAsset("b.png", Image(4, 6).encodePng());
    sprite->setSpriteFrame("b.png");
    // The name now fits both a 10 x 10 frame and a 4 x 6 file, and the file wins.
    EXPECT_THAT(sprite->getContentSize(), IsAbout(4, 6));
}

TEST_F(Widgets, APictureKeepsItsProportionsAndClosesOnATapOrBack) {
    addFrame("wide.png", 1500, 100);
    EXPECT_EQ(show<PictureView>("absent.png"), nullptr);
    const auto* view = show<PictureView>("wide.png");
    // Halved to the screen's width of 750 the picture is 50 high, and (1334 - 50) / 2 = 642
    // centres it.
    EXPECT_EQ(view->getChildren().back()->getWorldBoundingBox(), Rect(0, 642, 750, 50));

    tapAt({10, 10});
    show<PictureView>("wide.png");
    pressBack();
    // A second press straight after the first must do no harm while the view is closing.
    pressBack();
    runSeconds(0.2f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Widgets, AToastWrapsItsTextAndGoesByItself) {
    addFrame("toast_bg.png", 32, 36);
    Toast::show("A message that is a good deal wider than a toast may be");
    const Node* background = scene->getChildren().front()->getChildren().front();
    EXPECT_EQ(background->getContentSize().width, 520);
    // 333.5 is a quarter of the screen's height of 1334.
    EXPECT_THAT(background->getWorldPosition(), IsAbout(375, 333.5f));
    runSeconds(1.45f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Widgets, ThereIsOneToolTipAtATimeEvenIfItsParentNeverShows) {
    addFrame("tip.png", 100, 100);
    // The parent is in no scene, so this tip never shows; it must not block the next one.
    ToolTip::show("tip.png", "Lost", {}, {}, Node::create());
    runFrames();

    // Holding a reference keeps the address from being reused, so the last comparison below cannot
    // match by chance.
    const RefPtr<ToolTip> tip = ToolTip::show("tip.png", "First", {300, 300});
    EXPECT_EQ(tip->getParent(), scene);
    EXPECT_EQ(ToolTip::show("tip.png", "Second", {}), tip);
    tip->setMinHeight(150);
    EXPECT_THAT(tip->getContentSize(), IsAbout(500, 150));
    runSeconds(2.7f);
    EXPECT_NE(ToolTip::show("tip.png", "Third", {}), tip);
}

TEST_F(Widgets, ATextFieldReportsWhatIsTyped) {
    auto* field = make<TextField>(scene, Size(600, 60));
    field->setPosition(375, 600);
    std::string heard;
    field->setTextChangedCallback([&](const std::string& text) { heard = text; });
    // The tap gives the field the focus that the next line relies on.
    tap(field);
    TextInput::getFocused()->insertText("héllo");
    EXPECT_EQ(heard, "héllo");
    EXPECT_EQ(field->getString(), heard);
}

TEST_F(Widgets, ASkeletonPlaysAtRandomUntilItIsGivenACallback) {
    EXPECT_EQ(create<SpineAnimation>("spine/absent.json"), nullptr);
    auto* balls = make<SpineAnimation>(scene, "spine/splash_loading.json");
    const SkeletonNode* skeleton = balls->getSkeleton();
    balls->randomAnimation(0, {"loading"}, 2, 3);
    // Between two plays the next one is scheduled under this name. The checks bracket the pause:
    // still resting 1.9 seconds after the animation's end, playing again by 2.2.
    const auto isRestingAfter = [&](float seconds) {
        runSeconds(seconds);
        return skeleton->isScheduled("random_play");
    };
    EXPECT_TRUE(isRestingAfter(skeleton->getAnimationDuration("loading") + 1.9f));
    EXPECT_FALSE(isRestingAfter(0.3f));

    std::vector<std::string> completed;
    balls->setOnCompleteCallback([&](const std::string& name) { completed.push_back(name); });
    runSeconds(6);
    // Only the play under way completes; setting a callback ends the random replaying.
    EXPECT_THAT(completed, testing::ElementsAre("loading"));
}

}  // namespace
