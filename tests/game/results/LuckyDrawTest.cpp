/*
 * Tests the prize wheel both as plain logic and through its dialog. The logic tests draw many
 * slots and build many wheels, checking shares and layout rules by count. The dialog tests spin,
 * wait for the light to stop, and compare the prize shown there with what the player receives.
 * Which skins are still locked decides what a wheel can hold, so skins are bought before the
 * dialog opens.
 */
#include <map>

#include "engine/render/Sprite.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/DialogLuckyDraw.h"
#include "game/results/SkinPicture.h"
#include "tests/game/results/ResultFixture.h"

using namespace engine;
using namespace test;
using host::AdAnswer;
using testing::ElementsAre;
using Kind = LuckyPrize::Kind;
using Spin = LuckyWheel::Spin;

class LuckyDrawTest : public ResultFixture {
protected:
    // Unlocks the skins of these kinds that are still locked, which leaves the wheel none of them
    // to offer.
    static void buyAll(std::initializer_list<kSkinType> kinds) {
        for (kSkinType kind : kinds)
            SkinManager::getSkinType(kind)->setUnlockedSkinIds(SkinManager::getLockedSkinIds(kind));
    }

    void showWheel() {
        orrin::show<DialogLuckyDraw>()->setCallback([this](int result) { _results.push_back(result); });
    }

    /// The slot on which the light comes to rest.
    Node* awaitStop() const {
        // The marker sits two levels below its slot. A light that does not stop in time gives
        // nullptr, which callers have to check.
        return runUntil([&] { return find("frame_selected"); }) ? find("frame_selected")->getParent()->getParent()
                                                                : nullptr;
    }

    std::vector<int> _results;
};

TEST_F(LuckyDrawTest, ComesAtTheConfiguredLevels) {
    // An interval of 0 means the start level alone. A negative one is stepped by its size, so -4
    // from level 10 gives 14.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {10}}, {5, {10, 15}}, {-4, {10, 14}}, {-1, {10, 11, 12, 13, 14, 15}}};
    for (const auto& [interval, expected] : cases) {
        _java.overlayConfig({{"lucky_draw_start_index", 10}, {"lucky_draw_interval", interval}});
        std::vector<int> due;
        for (int level = 1; level <= 15; ++level) {
            if (DialogLuckyDraw::isReady(level)) due.push_back(level);
        }
        EXPECT_EQ(due, expected) << interval;
    }
}

TEST_F(LuckyDrawTest, AVideoFavoursTheCorners) {
    EXPECT_EQ(LuckyWheel::slotAt(Spin::kFree, 0), 0);
    EXPECT_EQ(LuckyWheel::slotAt(Spin::kFree, 12.5f), 1);
    // The top of the range must still land on the last slot, not one past it.
    EXPECT_EQ(LuckyWheel::slotAt(Spin::kFree, 100), 11);
    // Corners are the slots divisible by 3: 0, 3, 6 and 9.
    for (const auto& [spin, share] : {std::pair(Spin::kFree, 0.4), std::pair(Spin::kVideo, 0.8)}) {
        constexpr int kDraws = 5000;
        double corners = 0;
        for (int draw = 0; draw < kDraws; ++draw) corners += LuckyWheel::drawSlot(spin) % 3 == 0;
        // At 5000 draws the standard error is below 0.007, so 0.03 leaves chance more than four of
        // them.
        EXPECT_NEAR(corners / kDraws, share, 0.03);
    }
}

TEST_F(LuckyDrawTest, NoPrizeRepeatsItsNeighbourOrTheOneJustWon) {
    std::map<Kind, int> skins;
    for (int round = 0; round < 300; ++round) {
        LuckyWheel wheel;
        // Counted before take(), which may replace the prize in slot 0.
        ++skins[wheel[0].kind];
        // Walks round the wheel, so that each slot gets its turn at being won and refilled.
        const int slot = round % LuckyWheel::kSlotCount;
        const LuckyPrize won = wheel.take(slot);
        ASSERT_NE(wheel[slot], won);

        // Compares the two slots between each pair of corners, such as 1 and 2 between 0 and 3.
        for (int second : {2, 5, 8, 11}) ASSERT_NE(wheel[second], wheel[second - 1]);
        ASSERT_NE(wheel[0], wheel[6]);
        // Corners 0 and 6 hold skins, at least one of them a ball. Corners 3 and 9 hold the small
        // and the large coin prizes.
        ASSERT_TRUE(wheel[0].kind == Kind::kBall || wheel[6].kind == Kind::kBall);
        ASSERT_THAT(SkinManager::getLockedSkinIds(wheel[6].getSkinKind()), testing::Contains(wheel[6].value));
        ASSERT_THAT(wheel[3].value, testing::AnyOf(100, 150, 200));
        ASSERT_THAT(wheel[9].value, testing::AnyOf(250, 300, 500));
    }
    EXPECT_GT(skins[Kind::kBall], skins[Kind::kCar]);
    EXPECT_GT(skins[Kind::kCar], skins[Kind::kBackground]);
    EXPECT_GT(skins[Kind::kBackground], 0);
}

TEST_F(LuckyDrawTest, PaysWhatTheLightStoppedOnForAFreeSpinAndAVideo) {
    buyAll({kSkinType::kBall, kSkinType::kCar, kSkinType::kBg});  // Leaves coins in every slot.
    showWheel();
    int expected = 0;
    const auto takePrize = [&] {
        const Node* slot = awaitStop();
        ASSERT_TRUE(slot);
        // Read before the prize is taken, because taking it puts a new prize in the slot.
        const auto offered = textsOf(slot);
        expected += std::stoi(offered.at(0));
        press("btn_prize");
        EXPECT_NE(textsOf(slot), offered);
        runSeconds(2);
        EXPECT_EQ(coinsWon(), expected);
    };

    press("btn_run");
    // Tapped while the free spin runs, this must not start the video spin.
    tap(find("btn_ok"));
    takePrize();

    _java.setAdAnswer(AdAnswer::kClose);
    press("btn_ok");
    // Long enough for a spin to end. No prize button means the closed video bought none.
    runSeconds(5);
    EXPECT_FALSE(find("btn_prize"));

    _java.setAdAnswer(AdAnswer::kReward);
    press("btn_ok");
    takePrize();
    // After the second spin the dialog closes by itself and reports once.
    EXPECT_THAT(_results, ElementsAre(DialogLuckyDraw::kSpunTwice));
    EXPECT_FALSE(dialog<DialogLuckyDraw>());
    EXPECT_EQ(events("Coin_get").at(0)["way"], "lucky");
    EXPECT_EQ(events("Coin_get").at(1)["way"], "luckyRv");
}

TEST_F(LuckyDrawTest, AWonSkinIsTheOneThatWasShownAndIsWornAtOnce) {
    // With cars and backgrounds gone, the skin in slot 6 has to be a ball.
    buyAll({kSkinType::kCar, kSkinType::kBg});
    showWheel();
    runSeconds(1);
    // Finds a seed whose first draw is a skin's slot.
    uint32_t seed = 0;
    do {
        random::seed(++seed);
    } while (LuckyWheel::drawSlot(Spin::kFree) != 6);
    // The trial draw used up the first number, so the same seed is set again for the real spin.
    random::seed(seed);

    press("btn_run");
    ASSERT_EQ(awaitStop(), find("item_6"));
    // Holds a reference, because the slot gets another picture once the prize is taken.
    const RefPtr<Texture> shown = orrin::findChildById<Sprite>(find("item_6"), "sprite_icon")->getTexture();
    press("btn_prize");
    const int worn = SkinManager::activeBall()->getId();
    // Compares texture pointers, which relies on the same file giving the same texture object.
    EXPECT_EQ(Sprite::create(results::skinPictureFile(kSkinType::kBall, worn))->getTexture(), shown.get());
    EXPECT_THAT(SkinManager::getLockedSkinIds(kSkinType::kBall), testing::Not(testing::Contains(worn)));

    // Closing after one spin reports kClosed, unlike the second spin's own ending.
    press("btn_close");
    EXPECT_THAT(_results, ElementsAre(DialogLuckyDraw::kClosed));
}
