/*
 * Checks the library's smaller widgets: buttons, progress bars, hearts, speech bubbles and the
 * effects of a win. Some are built from XML, as a layout would do it, and others directly. A test
 * then changes a value, runs the clock where an animation is involved, and examines the child
 * nodes that `findAll` digs out. That lookup relies on draw order, so "front" and "back" name a
 * particular child just as long as a widget keeps the order in which it adds its children.
 */
#include <climits>

#include "Velko/Classes/cache/OrrinCache.h"
#include "Velko/Classes/voui/CongratsWord.h"
#include "Velko/Classes/voui/ContinueButton.h"
#include "Velko/Classes/voui/HpWidget.h"
#include "Velko/Classes/voui/ProgressBar.h"
#include "Velko/Classes/voui/TextBubble.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "Velko/Classes/voui/WinFirework.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "tests/framework/voui/LibraryTest.h"

using namespace engine;
using namespace test;
using namespace testing;
using namespace voui;
using orrin::make;

namespace {

class LibraryWidgets : public LibraryTest {
protected:
    // Compares against the frame in the cache, so a sprite counts as showing a picture when it
    // uses that very frame, whatever its size or colour.
    static bool shows(const Sprite* sprite, const std::string& frame) {
        return sprite->getSpriteFrame() == SpriteFrameCache::get().getSpriteFrameByName(frame);
    }

    // The extra attributes are pasted into the tag before it is closed, so they must be written as
    // XML.
    ProgressBar* buildBar(const std::string& attributes = {}) const {
        return build<ProgressBar>(R"(<ProgressBar img="voui/widget/progress_fill.png" bg="voui/widget/progress_bg.png"
                                      bgRect="25,25,2,2" size="412,52" )" +
                                  attributes + "/>");
    }
};

TEST_F(LibraryWidgets, AButtonsHeightChoosesItsBackgroundAndFont) {
    auto* button = build<UnifiedButton>(R"(<UnifiedButton text="Exit" style="blue"/>)");
    ASSERT_TRUE(button);
    // Looked up anew each time, because a change of height may replace the sprite and an old
    // pointer would dangle.
    const auto background = [&] { return findAll<Scale9Sprite>(button).front(); };

    // 60 is the last height with the small background, and 61 already gets the large one. The font
    // grows with the height.
    for (auto [height, stem, fontSize] : {std::tuple{60, "bg_s", 32}, {61, "bg_l", 42}, {156, "bg_l", 52}}) {
        SCOPED_TRACE(height);
        button->setContentSize({300, static_cast<float>(height)});
        EXPECT_TRUE(shows(background(), std::string("voui/btn/") + stem + "_nor.png"));
        EXPECT_EQ(background()->getColor(), Color3B({23, 119, 241}));
        EXPECT_EQ(button->getLabel()->getFontSize(), fontSize);
    }

    // The reference keeps the old sprite alive. Without it a new sprite could be created at the
    // same address and pass for the old one.
    const RefPtr<Node> before = background();
    button->setContentSize({300, 156});
    EXPECT_EQ(background(), before);

    button->disableShadow(true);
    // Without its shadow the button uses the small picture even at a height of 156, but the font
    // size still follows the height.
    EXPECT_TRUE(shows(background(), "voui/btn/bg_s_nor.png"));
    EXPECT_THAT(button->getLabel()->getPosition(), IsAbout(150, 82));
    EXPECT_EQ(button->getLabel()->getFontSize(), 52);
}

TEST_F(LibraryWidgets, TheVideoTagKeepsToItsCornerAndSinksWithThePress) {
    auto* button = make<UnifiedButton>(scene);
    button->showAdLabel(true);
    button->setContentSize({400, 156});
    const Sprite* tag = findAll<Sprite>(button).back();

    button->setHighlighted(true);
    EXPECT_THAT(tag->getPosition(), IsAbout(378, 147));
    EXPECT_TRUE(shows(tag, "voui/btn/label_ad_click.png"));

    // The new language takes effect on the tag when the highlight changes. The tag moves to the
    // mirrored place, 400 - 378 = 22, and rises by 6 as the press ends.
    orrin::setLang(orrin::kHebrew);
    button->setHighlighted(false);
    EXPECT_THAT(tag->getPosition(), IsAbout(22, 153));
    EXPECT_TRUE(shows(tag, "voui/btn/label_ad_nor.png"));
}

TEST_F(LibraryWidgets, ABarShowsAnyValue) {
    ProgressBar* bar = buildBar(R"(format="percent")");
    ASSERT_TRUE(bar);
    const ProgressTimer* fill = findAll<ProgressTimer>(bar).front();
    // The text is cut and not rounded, so 77.78 reads as 77%, while the fill keeps the fraction. A
    // maximum of 0 counts as empty instead of dividing by it, and the last case would overflow an
    // int if it were multiplied by 100 first.
    for (auto [current, max, text, percent] :
         {std::tuple{7, 9, "77%", 77.78}, {5, 0, "0%", 0}, {INT_MAX / 2 + 1, INT_MAX, "50%", 50}}) {
        bar->setValue(current, max);
        EXPECT_TRUE(findLabel(text)) << text;
        EXPECT_NEAR(fill->getPercentage(), percent, 0.01);
    }

    EXPECT_FALSE(make<ProgressBar>(scene, "voui/widget/progress_fill.png", "res/logo.png", Rect()));
}

TEST_F(LibraryWidgets, SparksRideTheEndOfABarAndGoBackToThePoolAsTheyCame) {
    ProgressBar* bar = buildBar();
    bar->setParticle("particle/progress_sparks.plist");
    const ParticleSystem* sparks = findAll<ParticleSystem>(bar).front();
    // An empty bar has no end for the sparks to ride on, so they stay hidden until there is a
    // value.
    EXPECT_FALSE(sparks->isVisible());
    bar->setCurValue(1);
    EXPECT_TRUE(sparks->isVisible());
    // The numbers fit a fill of 400 inside a margin of 6: one tenth ends at 6 + 40 = 46, and the
    // full bar at 406.
    EXPECT_THAT(sparks->getPosition(), IsAbout(46, 26));

    bar->progressTo(10, 0.5f);
    // The text jumps to the final value at once, while the fill takes half a second to follow.
    EXPECT_TRUE(findLabel("10/10"));
    runSeconds(0.85f);
    EXPECT_THAT(sparks->getPosition(), IsAbout(406, 26));
    EXPECT_TRUE(sparks->isVisible());
    runSeconds(0.1f);
    EXPECT_FALSE(sparks->isVisible());

    // The value set afterwards must win: nothing left over from the progress to 10 may move the
    // fill away from 20 percent.
    bar->progressTo(10, 0);
    bar->setCurValue(2);
    runSeconds(1);
    EXPECT_FLOAT_EQ(findAll<ProgressTimer>(bar).front()->getPercentage(), 20);

    bar->setParticle("particle/Endfire2.plist");
    bar->removeFromParent();
    runFrames();
    // A particle fetched after the bar has gone must have an end again, or its next user would
    // wait for one that never comes.
    EXPECT_NE(OrrinCache::getParticle("particle/Endfire2.plist")->getDuration(), ParticleSystem::kEndless);
}

TEST_F(LibraryWidgets, HeartsEmptyFromTheRightAfterAShake) {
    auto* row = build<HpWidget>(R"(<HP icon="voui/widget/heart" max="3"/>)");
    ASSERT_TRUE(row);
    // Three hearts of 64 plus 16 give 208, and the last heart has its middle at 208 - 32 = 176.
    EXPECT_THAT(row->getContentSize(), IsAbout(3 * 64 + 16, 60));
    const Sprite* last = findAll<Sprite>(row).back();

    row->loseHp();
    // The heart is still full at 0.4 seconds and empty at 0.55, so the picture changes after the
    // shake and not at the loss.
    runSeconds(0.4f);
    EXPECT_TRUE(shows(last, "voui/widget/heart_on.png"));
    runSeconds(0.15f);
    EXPECT_TRUE(shows(last, "voui/widget/heart_off.png"));
    EXPECT_THAT(last->getPosition(), IsAbout(176, 30));

    // A heart that is refilled while it shakes stays full.
    row->setCurrentHp(3);
    row->loseHp();
    runSeconds(0.1f);
    // Refilling has to cancel the change that is still waiting, or the heart would turn empty
    // although the count is 3.
    row->setCurrentHp(3);
    runSeconds(1);
    EXPECT_TRUE(shows(last, "voui/widget/heart_on.png"));
    EXPECT_THAT(last->getPosition(), IsAbout(176, 30));

    // With no hearts at all, a loss must leave the count at 0 and not look for a sprite to shake.
    row->setMaxHp(0);
    row->loseHp();
    EXPECT_EQ(row->getCurrentHp(), 0);
    EXPECT_EQ(row->getChildrenCount(), 0u);
}

TEST_F(LibraryWidgets, ABubbleWrapsAndStaysOnScreenWhilePointingAtItsTarget) {
    auto* bubble = make<TextBubble>(nullptr, "Pull the pins in the right order to fill the truck", 28);
    bubble->setMargins({20, 10, 20, 10});
    bubble->setMaxWidth(300);
    EXPECT_EQ(bubble->getContentSize().width, 300);
    const Node* arrow = findAll<Sprite>(bubble).front();

    // In the middle the bubble is centred on its target: 375 - 150 = 225. At the sides it stops 20
    // from the edge, so on the right its left edge is at 750 - 20 - 300 = 430, and the arrow alone
    // moves on to the target.
    for (auto [targetX, left] : {std::pair{40.0f, 20}, {375.0f, 225}, {700.0f, 430}}) {
        Node* target = addBox(scene, {100, 100}, {targetX, 500});
        target->setScale(0.5f);
        bubble->showOnTop(target);
        // The height uses the scaled target: its top is at 500 + 25 = 525, and a gap of 8 gives
        // 533.
        EXPECT_THAT(bubble->getBoundingBox().origin, IsAbout(left, 533));
        EXPECT_NEAR(arrow->getWorldPosition().x, targetX, 0.01);
    }

    // Centred on a target this low, the bubble would reach below the screen, so its lower edge is
    // held at 10. The arrow sticks out on the right, past the width of 300.
    bubble->showOnLeft(addBox(scene, {100, 20}, {600, 10}));
    EXPECT_THAT(bubble->getBoundingBox().origin, IsAbout(550 - 16 - 300, 10));
    EXPECT_GT(arrow->getPositionX(), 300);
}

TEST_F(LibraryWidgets, TheTouchThatFadesABubbleStillReachesTheButtonBelow) {
    // The banner's height comes off the button's own: 1334 - 100 = 1234.
    game->bannerHeight = 100;
    int clicks = 0;
    auto* button = make<ContinueButton>(scene);
    button->setCallBack([&] { ++clicks; });
    EXPECT_EQ(button->getBoundingBox(), Rect(0, 20, 750, 1234));

    auto* bubble = make<TextBubble>(nullptr, "Hello", 28);
    bubble->showOnTop(addBox(scene, {10, 10}, {375, 600}));
    runSeconds(0.2f);
    EXPECT_EQ(bubble->getOpacity(), 255);
    // One touch has to do both jobs. A bubble that swallowed it would cost the player a second tap
    // to continue.
    tap(bubble);
    runSeconds(0.2f);
    EXPECT_EQ(bubble->getOpacity(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LibraryWidgets, AWinHasTranslatedPraiseAndConfettiFromBothSides) {
    orrin::setLang(orrin::kGerman);
    for (auto type : {CongratsWord::Type::kGood, CongratsWord::Type::kGreat, CongratsWord::Type::kNearMiss}) {
        EXPECT_THAT(getCongrats(type), Contains(make<CongratsWord>(scene, type)->getString()));
    }
    EXPECT_THAT(getCongrats(CongratsWord::Type::kNearMiss), Contains(orrin::L_STR("SO CLOSE!")));
    // A text without a translation could come back unchanged and satisfy the line above, so the
    // English original must also be absent.
    EXPECT_THAT(getCongrats(CongratsWord::Type::kNearMiss), Not(Contains("SO CLOSE!")));

    WinFirework::show();
    std::vector<float> sides;
    for (const Node* cannon : findAll<ParticleSystem>(scene)) sides.push_back(cannon->getPositionX());
    EXPECT_THAT(sides, ElementsAre(0, 0, 750, 750));
    runSeconds(4);
    // The cannons remove themselves when they are done; the test does nothing but let the time
    // pass.
    EXPECT_THAT(findAll<ParticleSystem>(scene), IsEmpty());
}

}  // namespace
