/*
 * Follows coins from a reward to the balance and checks that each reward is paid once. An amount
 * is first written down as owed, then credited when its flight lands or its promise goes out of
 * scope, and payOwedCoins settles what is left over. The tests step time in fractions of a second
 * to look at the balance before and after a landing. They count on the fixture's 50 starting coins
 * and a scene that is empty at first.
 */
#include <climits>

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Make.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"
#include "game/player/coins/CoinRewardClaimDialog.h"
#include "game/player/coins/PromisedCoins.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using test::runSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Coins = PlayerFixture;

TEST_F(Coins, EachFlightCreditsItsWholeAmountAsItLands) {
    auto* hud = orrin::make<CoinHud>(scene);
    // The answer is false when the scene already has a counter.
    EXPECT_FALSE(CoinHud::ensureHud());
    CoinAnimation::show(19, {0, 100}, "classic");
    runSeconds(0.4f);
    CoinAnimation::show(20, {}, "lucky");
    const auto flights = open<CoinAnimation>();
    // The number of children differs with the amount, 2 for 19 coins and 10 for 20, but the credit
    // does not depend on it: each flight pays its whole amount in one step.
    EXPECT_EQ(flights.at(0)->getChildrenCount(), 2u);
    EXPECT_EQ(flights.at(1)->getChildrenCount(), 10u);

    runSeconds(0.4f);
    // The first flight is 0.8 seconds old here and 0.9 at the next check, so it lands in between:
    // 50 + 19 = 69. The second started 0.4 seconds later and is still in the air.
    EXPECT_EQ(user().getCoins(), 50);
    runSeconds(0.1f);
    EXPECT_EQ(user().getCoins(), 69);
    EXPECT_TRUE(hud->containsWorldPoint(flights[0]->getChildren()[0]->getWorldPosition()));
    runSeconds(1.2f);
    EXPECT_EQ(hud->getLocalZOrder(), CoinHud::kAboveDialogsZ) << "the second label still shows";

    runSeconds(2);
    EXPECT_EQ(user().getCoins(), 89);
    // The counter is raised above the dialogs only while flights need it, and afterwards goes back
    // to its usual order.
    EXPECT_EQ(hud->getLocalZOrder(), 100);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(java.events("Coin_get").at(0), (Json{{"way", "classic"}, {"total", 69}, {"amount", 19}}));
}

TEST_F(Coins, ARewardIsPaidOnceWhateverBecomesOfTheCounter) {
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"faded out", CoinHud::removeIfExsist},
        {"dropped without clean-up", [] { CoinHud::findCurrent()->removeFromParent(false); }},
        {"moved", [this] { orrin::resetParent(CoinHud::findCurrent(), orrin::make<Node>(scene)); }},
        {"scene replaced", [] { test::showScene(); }},
        {"game quit", [] { Director::get().end(); }},
    };
    for (const auto& [what, happen] : mishaps) {
        // The balance carries over from one mishap to the next, so each round compares with its
        // own start.
        const int before = user().getCoins();
        CoinHud::ensureHud();
        CoinAnimation::show(100, {}, "other");
        // A flight needs more than 0.8 seconds to land, so each mishap strikes while the coins are
        // in the air. The three seconds after it would also reveal a late second payment.
        runSeconds(0.1f);
        happen();
        runSeconds(3);
        EXPECT_EQ(user().getCoins(), before + 100) << what;
    }
}

TEST_F(Coins, CoinsInTheAirAreOwedInTheFileAndALaunchPaysWhatAKillLeftOnce) {
    using Owed = std::map<std::string, int>;
    CoinHud::ensureHud();
    CoinAnimation::show(100, {}, "lucky");
    runSeconds(0.5f);
    // A second store reads the file, as the next launch would.
    EXPECT_EQ(UserData().getOwedCoins(), (Owed{{"lucky", 100}}));
    // Halfway through the flight the file holds the debt but not yet the coins; after landing it
    // holds the coins and no debt. A kill at either moment leaves the reward recorded once.
    EXPECT_EQ(UserData().getCoins(), 50);
    runSeconds(0.5f);
    EXPECT_EQ(UserData().getOwedCoins(), Owed());
    EXPECT_EQ(UserData().getCoins(), 150);

    // What a killed run left: two rewards of one way and a promise of nothing.
    user().oweCoins(30, "travel");
    user().oweCoins(20, "travel");
    user().oweCoins(0, "other");
    // Debts of the same way are added up, 30 + 20 = 50, and a debt of nothing leaves no entry.
    EXPECT_EQ(user().getOwedCoins(), (Owed{{"travel", 50}}));
    // The second pass stands for another launch and finds nothing left to pay: 150 + 50 = 200,
    // with a single report for both debts.
    for (int launch = 0; launch < 2; ++launch) CoinAnimation::payOwedCoins();
    EXPECT_EQ(user().getCoins(), 200);
    EXPECT_EQ(java.events("Coin_get").size(), 2u);
    EXPECT_EQ(java.events("Coin_get").back(), (Json{{"way", "travel"}, {"total", 200}, {"amount", 50}}));
}

TEST_F(Coins, APromiseWithAReceiptIsOwedOnceInItsScope) {
    // The second value is what the promise should pay. Within rush 7, number 1 pays, 1 again and
    // the lower 0 do not, and 2 does. Rush 8 starts afresh, so its number 1 pays although 2 came
    // before it.
    const std::pair<CoinReceipt, int> promises[] = {
        {{"stage", 7, 1}, 40}, {{"stage", 7, 1}, 0},  {{"stage", 7, 0}, 0},  // Made again, as after a kill.
        {{"stage", 7, 2}, 40}, {{"stage", 8, 1}, 40},                        // The next one, and another rush.
    };
    for (const auto& [receipt, paid] : promises) {
        const int before = user().getCoins();
        {
            // The block ends the promise's life, and that is what pays it. Inside the block the
            // amount is only owed.
            const PromisedCoins promise(40, "other", receipt);
            EXPECT_EQ(UserData().getOwedCoins()["other"], paid) << receipt.scope << " " << receipt.number;
        }
        EXPECT_EQ(user().getCoins(), before + paid) << receipt.scope << " " << receipt.number;
    }
    // The receipt for number 1 of rush 8 was used in the loop, so it is accepted again only
    // because its scope was forgotten.
    user().forgetReceipt("stage");
    EXPECT_TRUE(user().oweCoins(40, "other", CoinReceipt{"stage", 8, 1}));
}

TEST_F(Coins, WithoutACounterTheyArePaidAtOnceAndTheBalanceCannotOverflow) {
    // With no counter in the scene, this call has nothing to animate and must simply return.
    CoinHud::runCoinNotEnoughAnimation();
    EXPECT_TRUE(CoinAnimation::show(100, {}, "other"));
    EXPECT_EQ(user().getCoins(), 150);
    EXPECT_TRUE(user().oweCoins(50, "build"));
    // The balance is 150 and 50 are owed, so this amount would come to INT_MAX + 50 in the end.
    // The balance alone would have left room for it.
    EXPECT_FALSE(CoinAnimation::show(INT_MAX - 150, {}, "other")) << "what is owed counts too";
    EXPECT_FALSE(user().oweCoins(INT_MAX - 150, "build"));
    EXPECT_EQ(user().getCoins(), 150);

    CoinAnimation::payOwedCoins();
    // Once the debt is paid the balance is 200, so this amount fills it to exactly INT_MAX, and
    // one more coin is refused.
    EXPECT_TRUE(CoinAnimation::show(INT_MAX - 200, {}, "other"));
    EXPECT_EQ(user().getCoins(), INT_MAX);
    EXPECT_FALSE(CoinAnimation::show(1, {}, "other"));
    EXPECT_EQ(user().getOwedCoins(), (std::map<std::string, int>{}));
}

TEST_F(Coins, NoRoadPaysOrReportsAnAmountBelowOneCoin) {
    // With a counter present, the first road would really start a flight instead of paying at
    // once.
    orrin::make<CoinHud>(scene);
    const std::pair<const char*, std::function<void(int)>> roads[] = {
        {"flight", [](int amount) { CoinAnimation::show(amount, {}, "flight"); }},
        {"at once", [](int amount) { CoinAnimation::creditAtOnce(amount, "at once"); }},
        {"promise", [](int amount) { PromisedCoins(amount, "promise"); }},
    };
    for (const auto& [way, pay] : roads) {
        for (const int amount : {0, -30}) {
            SCOPED_TRACE(testing::Message() << way << " " << amount);
            // Made anew for each amount, so the check below sees the lines of one call: exactly
            // one, which names the way.
            test::LogLines log;
            pay(amount);
            runSeconds(1);
            EXPECT_EQ(user().getCoins(), 50);
            EXPECT_THAT(log.lines, ElementsAre(HasSubstr(way)));
        }
    }
    EXPECT_THAT(open<CoinAnimation>(), IsEmpty());
    EXPECT_THAT(java.events("Coin_get"), IsEmpty());
}

TEST_F(Coins, TheCounterGrowsFromTheCornerAndShowsOneTipAtATime) {
    auto* hud = orrin::make<CoinHud>(scene);
    for (const auto& [coins, width] : {std::pair(5, 120.0f), std::pair(INT_MAX, 178.0f)}) {
        user().updateCoins(coins);
        // The right and top edges stay 12 and 20 from the corner of the 750 by 1334 screen, so a
        // wider counter grows to the left: x is 618 at width 120 and 560 at width 178.
        EXPECT_EQ(hud->getBoundingBox(), Rect(750 - 12 - width, 1334 - 20 - 60, width, 60));
    }

    press(CoinHud::kName);
    press(CoinHud::kName);
    EXPECT_TRUE(find("coinTipBubble"));
    // The counter and one tip, although it was pressed twice.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    hud->removeFromParent();
    EXPECT_FALSE(find("coinTipBubble"));
}

TEST_F(Coins, TheClaimDialogBringsItsOwnCounterAndPaysOnce) {
    std::vector<int> results;
    orrin::show<CoinRewardClaimDialog>(120)->setCallback([&](int result) { results.push_back(result); });
    runSeconds(1);
    for (int tap = 0; tap < 2; ++tap) {
        // The second tap hits the same spot 0.7 seconds later and must not claim again: 50 + 120 =
        // 170, with one result.
        test::tapAt({375, 667 - 290});
        runSeconds(0.7f);
    }
    EXPECT_TRUE(CoinHud::findCurrent());
    runSeconds(2);
    EXPECT_EQ(user().getCoins(), 170);
    EXPECT_THAT(results, ElementsAre(0));
    // The counter that the dialog brought along has to leave with it.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Coins, AClaimButtonsSecondPartsFollowThePress) {
    auto* button = orrin::make<ClaimButton>(scene);
    button->setStyle(ClaimButton::kBlue);
    button->setIcon2("voui/btn/label_ad", {220, 70});
    Node* container = button->createChildNode();
    button->label2 = orrin::makeBoldLabel(container, "x3", 30);
    // The icon was set before the container existed and still ends up inside it, so moving the
    // container moves icon and label together.
    EXPECT_EQ(button->getIcon2()->getParent(), container);

    const Vec2 rest = container->getPosition();
    const SpriteFrame* restPicture = button->getIcon2()->getSpriteFrame();
    // Two full presses, each measured from the resting place, show that the shift of 6 does not
    // add up.
    for (const bool pressed : {true, false, true, false}) {
        button->setHighlighted(pressed);
        EXPECT_EQ(container->getPosition(), rest + Vec2(0, pressed ? -6 : 0));
        EXPECT_EQ(button->label2->getTextColor().r, pressed ? 204 : 255);
        EXPECT_EQ(button->getIcon2()->getSpriteFrame() != restPicture, pressed);
    }
}

}  // namespace
