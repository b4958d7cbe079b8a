// How the view frames a level taller than the screen: it starts on the foot, climbs to the head, and where the screen
// has room below the level band it rests low enough to keep the pins and bombs out from under the buttons.

#include "Velko/Classes/util/Screen.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "game/level/objects/Bomb.h"
#include "game/level/objects/Bowl.h"
#include "game/level/objects/Pin.h"
#include "tests/support/LevelFixture.h"

using namespace engine;
using namespace test;
using namespace test::sketch;

namespace {

constexpr float kHeight = 1700;
/// A phone of 19.5 : 9, which leaves 145 rows below the band and as many above it.
constexpr Size kTallScreen{750, 1624};

class TallLevel : public LevelFixture {
protected:
    static void useScreen(Size size) {
        View* view = Director::get().getView();
        view->setFrameSize(size);
        view->setDesignSize(size);
        orrin::resetSafeAreaRect();
    }

    ~TallLevel() override { useScreen({750, 1334}); }

    /// The funnel of every sketch, and high above it a bomb on a shelf, at the height where the title and the
    /// buttons lie over the level's foot on the tall screen.
    static RefPtr<Puzzle> tower() {
        const auto puzzle = funnel();
        puzzle->designSize = {750, kHeight};
        puzzle->pins = {shelf(700), shelf(1370)};
        puzzle->balls = {colored({375, 820}, 6)};
        puzzle->bombs = {{375, 1415}};
        return puzzle;
    }

    float viewY() const { return level().container->getPositionY(); }

    /// Whether the bomb or the high shelf touches what the buttons and the title cover.
    bool isUnderButtons() const {
        const Bomb* bomb = level().field->getBombs().front();
        const Pin* shelf = level().field->getPins().back();
        const Vec2 bombAt = bomb->getWorldPosition();
        const Rect bombBox(bombAt - Vec2(Bomb::kRadius, Bomb::kRadius), Size(2, 2) * Bomb::kRadius);
        const Rect shelfBox = Rect::between(shelf->convertToWorldSpace(shelf->getRod().head),
                                            shelf->convertToWorldSpace(shelf->getRod().tail))
                                  .grown(0, shelf->getGirth() / 2);
        const std::vector<Rect> covered = level().hud.getCoveredRects();
        EXPECT_FALSE(covered.empty());
        return std::ranges::any_of(
            covered, [&](const Rect& cover) { return cover.intersects(bombBox) || cover.intersects(shelfBox); });
    }

    /// The truck and its figures, as the lift will be when it has sunk into the road.
    bool isTruckWhole() const {
        const BowlStand& stand = level().field->getStand();
        return stand.getBowl()->getWorldBoundingBox().minY() >= 0 && stand.getLowestPoint() + viewY() >= 0 &&
               stand.getPercentLabel()->getWorldBoundingBox().minY() >= 0;
    }
};

TEST_F(TallLevel, OnAScreenOfTheBandsHeightItStartsOnTheFootAndClimbsToTheHead) {
    open(tower());
    EXPECT_EQ(viewY(), 0);  // The truck and its figures need every row below the band.
    ASSERT_TRUE(runUntil([this] { return level().takesInput(); }));
    EXPECT_EQ(viewY(), Level::kViewHeight - kHeight);
}

TEST_F(TallLevel, OnATallerScreenItStartsLowEnoughToClearTheButtonsAndStillClimbsToTheHead) {
    useScreen(kTallScreen);
    open(tower());
    const float foot = (kTallScreen.height - Level::kViewHeight) / 2;
    const float start = viewY();
    EXPECT_LT(start, foot);
    EXPECT_FALSE(isUnderButtons());
    EXPECT_TRUE(isTruckWhole());

    ASSERT_TRUE(runUntil([this] { return level().takesInput(); }));
    EXPECT_EQ(viewY(), foot + Level::kViewHeight - kHeight);

    // The balls fall into the truck, and the view follows them back down to rest as low as it started.
    pullShelf(700);
    EXPECT_TRUE(runUntil([&] { return viewY() == start; }, 8));
    EXPECT_FALSE(isUnderButtons());
}

}  // namespace
