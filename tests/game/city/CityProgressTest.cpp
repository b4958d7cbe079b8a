/*
 * Plays through the cities the way a player does: tapping plots, buying levels and claiming
 * rewards, with time run forward in between. A test first stores levels, coins or replaced prices
 * and then visits, because the city takes its state from there as it opens. Purchases finish
 * blocks, finished blocks open the next ones and owe rewards, and the last block of a city leads
 * on to the next city. Where a test builds a new UserData, it reads what was saved instead of the
 * live object.
 */
#include "engine/io/Files.h"
#include "engine/render/Frame.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "game/city/dialogs/CityListDialog.h"
#include "game/city/dialogs/CityListItem.h"
#include "game/city/dialogs/DialogBlockCleared.h"
#include "game/city/dialogs/DialogCityDone.h"
#include "game/city/dialogs/UpgradeBuildingDialog.h"
#include "game/player/coins/CoinAnimation.h"
#include "tests/game/city/CityFixture.h"
#include "tests/support/LogLines.h"

using namespace engine;
using test::runSeconds;
using testing::ElementsAre;

namespace {

/// The first city's first block has seven houses; its second has six and then a fountain. All stop at level 2.
using CityProgress = test::CityTest;

// Holds the first city's prices and block rewards. Tests replace it before their first visit.
constexpr const char* kPrices = "res/building/city1/cityRewards.json";

TEST_F(CityProgress, TheFirstVisitLeadsToOneFreeHouse) {
    EXPECT_TRUE(manager().hasNewCity());
    visit();
    EXPECT_FALSE(manager().hasNewCity());
    // -1 is a plot for sale and -2 a locked one, so a new player is offered the first three.
    EXPECT_THAT(levels(0), ElementsAre(-1, -1, -1, -2, -2, -2, -2));
    EXPECT_FALSE(find("coin_hud")->isVisible());

    const Vec2 plot = building(0, 0).getWorldPosition();
    EXPECT_LT(plot.distance({375, 667}), 1);
    tapBuilding(building(0, 1));
    // The tap helper also tries to pan to its target, so an unchanged position shows that the map
    // is held still during the tutorial.
    EXPECT_EQ(building(0, 0).getWorldPosition(), plot);
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);

    tapBuilding(building(0, 0));
    // The tutorial's dialog offers no way out except buying.
    EXPECT_FALSE(find("btn_close")->isVisible());
    pressBuy();
    pressBuy();  // The dialog is closing and takes no second order.
    runSeconds(1);
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
    EXPECT_EQ(building(0, 0).getLevel(), 0);
    EXPECT_EQ(coins(), UserData::kStartingCoins);
    EXPECT_TRUE(find("coin_hud")->isVisible());
    // The event counts from 1 where the code counts from 0, so city 0, block 0, building 0 and
    // level 0 are all reported as 1.
    EXPECT_THAT(events("City_upgrade_building"),
                ElementsAre(Json{{"city", 1}, {"block", 1}, {"build", 1}, {"level", 1}}));

    // Where it stands now is where the next visit finds it.
    const Vec2 foot = building(0, 0).getPosition();
    visit();
    EXPECT_LT(building(0, 0).getPosition().distance(foot), 0.1f);
    EXPECT_FALSE(city().needTutorial());
}

TEST_F(CityProgress, ATutorialThatCannotBePaidLetsThePlayerGoAndAMissingPriceSellsNothing) {
    // The player starts with 50 coins, so the first price is one too many. The second building has
    // a single price, and the third has no entry at all.
    replaceAsset(kPrices, R"({"Blocks": [{"Buildings": [{"UpgradePrices": [51]}, {"UpgradePrices": [10]}]}]})");
    visit();
    tapBuilding(building(0, 0));
    pressBuy();
    test::tap(find("btn_close"));
    runSeconds(1);
    ASSERT_EQ(count<UpgradeBuildingDialog>(), 0);

    tapBuilding(building(0, 1));
    pressBuy();
    runSeconds(1);
    for (const int id : {1, 2}) {
        tapBuilding(building(0, id));
        // Building 1 has used up its one price and building 2 never had any, so neither opens a
        // dialog.
        EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
    }
    EXPECT_THAT(levels(0), ElementsAre(-1, 0, -1, -2, -2, -2, -2));
    // 50 coins less the 10 for building 1. The failed tutorial purchase took nothing.
    EXPECT_EQ(coins(), 40);
}

TEST_F(CityProgress, APriceBelowZeroSellsThatLevelAndThoseAboveItToNobody) {
    test::LogLines log;
    // The price of the next level stands at the index of that level. From level 0 the next is
    // index 1, which is -30, and the 35 behind it cannot be reached either.
    replaceAsset(kPrices, R"({"Blocks": [{"Buildings": [{"UpgradePrices": [0, -30, 35]}]}]})");
    store(0, {0});
    visit();
    tapBuilding(building(0, 0));
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
    EXPECT_EQ(building(0, 0).getLevel(), 0);
    EXPECT_EQ(coins(), 50);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Blocks[0].Buildings[0].UpgradePrices")));
}

TEST_F(CityProgress, ABlockOrCityWhoseRewardIsBelowOneCoinIsClearedWithoutAClaim) {
    test::LogLines log;
    replaceAsset(kPrices, R"({"Blocks": [{"CoinRewards": -30}]})");
    store(0, {2, 2, 2, 2, 2, 1, 1});
    visit();
    for (const int id : {5, 6}) building(0, id).upgradeToMaxLevel(true);
    runSeconds(5);
    // The block is complete, but a reward of less than one coin leaves nothing to claim.
    EXPECT_EQ(count<DialogBlockCleared>(), 0);

    // Shown directly, since the rest of this city is not built and would not bring up the dialog
    // by itself.
    orrin::show<DialogCityDone>(BlockReward{.coins = manager().getBlockCoinRewards(0, 0)}, 0.0f);
    runSeconds(4);
    EXPECT_EQ(count<DialogCityDone>(), 0) << "celebrated, and left without a claim";
    EXPECT_EQ(coins(), 50);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Blocks[0].CoinRewards")));
}

TEST_F(CityProgress, ThreeFinishedBuildingsOpenTheNextThree) {
    store(0, {2, 1, 1});
    UserData::shared()->updateCoins(1000);
    visit();
    topOut(building(0, 1));
    // Two finished buildings out of three open nothing yet.
    EXPECT_THAT(levels(0), ElementsAre(2, 2, 1, -2, -2, -2, -2));
    topOut(building(0, 2));
    // The third opens plots 3 to 5, and the seventh stays locked for a later step.
    EXPECT_THAT(levels(0), ElementsAre(2, 2, 2, -1, -1, -1, -2));
    // Read from a fresh UserData, so the opening of plot 5 was saved and not just shown.
    EXPECT_EQ(UserData().getBuildingLevel(0, 0, 5), Building::kForSale);

    for (const int finishedOrLocked : {0, 6}) tapBuilding(building(0, finishedOrLocked));
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
}

TEST_F(CityProgress, LevelsThatRanAheadOfTheRulesOpenWhatTheyEarnedAndPayNothing) {
    store(0, {2, 2, 2, 2, 2, 2, 2});
    // Level 99 is above the top level of 2. It is kept as stored and counts as finished, so these
    // three open the rest of the block.
    store(1, {2, 2, 99});
    visit();
    runSeconds(5);
    EXPECT_THAT(levels(1), ElementsAre(2, 2, 99, -1, -1, -1, -1));
    // The second block still has unfinished houses, so the third stays locked.
    EXPECT_THAT(levels(2), testing::Each(Building::kLocked));
    EXPECT_EQ(count<orrin::DialogBase>(), 0);
    // The first block was stored as complete, not finished in play, and therefore pays no reward.
    EXPECT_EQ(coins(), UserData::kStartingCoins);
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

TEST_F(CityProgress, AFountainHoldsUpItsBlocksRewardButNotTheNextBlock) {
    store(0, {2, 2, 2, 2, 2, 2, 2});
    store(1, {2, 2, 2, 2, 2, 1, 1});
    UserData::shared()->updateCoins(1000);
    visit();
    // This finishes the sixth house. The fountain is still at level 1, which is enough to open the
    // third block but not to earn this block's reward.
    topOut(building(1, 5));
    runSeconds(4);
    EXPECT_THAT(levels(2), ElementsAre(-1, -1, -1, -2, -2, -2));
    EXPECT_EQ(count<DialogBlockCleared>(), 0);

    topOut(building(1, 6));
    // Read after the fountain has been paid for, so the difference below is the reward alone.
    const int before = coins();
    tapBuilding(building(2, 0));  // The celebration keeps the player's hands off.
    EXPECT_EQ(count<UpgradeBuildingDialog>(), 0);
    claimReward();
    // Guards the next check, which would also hold for a reward of 0 that was never paid.
    EXPECT_GT(coins(), before);
    EXPECT_EQ(coins(), before + manager().getBlockCoinRewards(0, 1));
    EXPECT_EQ(count<DialogBlockCleared>(), 0);
}

TEST_F(CityProgress, TwoBuildingsFinishedAtOncePayTheirBlockOnce) {
    store(0, {2, 2, 2, 2, 2, 1, 1});
    visit();
    // No frame runs between the two, so both can find the block complete when their upgrades end.
    for (const int id : {5, 6}) building(0, id).upgradeToMaxLevel(true);
    runSeconds(5);
    EXPECT_EQ(count<DialogBlockCleared>(), 1);
}

TEST_F(CityProgress, ABlockRewardWhoseSceneWentIsOfferedAtTheNextVisitAndPaidOnce) {
    store(0, {2, 2, 2, 2, 2, 2, 1});
    UserData::shared()->updateCoins(1000);
    visit();
    topOut(building(0, 6));
    const BlockReward reward{.city = 0, .block = 0, .coins = manager().getBlockCoinRewards(0, 0)};
    EXPECT_GT(reward.coins, 0);
    EXPECT_THAT(UserData().getBlockRewards(), ElementsAre(reward)) << "in the same write as the level";

    visit();  // Within the celebration, as a resize or a kill would.
    ASSERT_EQ(count<DialogBlockCleared>(), 1);
    const int before = coins();
    claimReward();
    EXPECT_EQ(coins(), before + reward.coins);
    EXPECT_THAT(UserData().getBlockRewards(), testing::IsEmpty());
    // One event, although the celebration began in two visits.
    EXPECT_EQ(events("City_finish_block"), (std::vector<Json>{{{"city", 1}, {"block", 1}}}));

    // The claim has removed the debt, so a further visit has nothing to offer.
    visit();
    runSeconds(5);
    EXPECT_EQ(count<orrin::DialogBase>(), 0);
    EXPECT_EQ(coins(), before + reward.coins);
}

TEST_F(CityProgress, AFinishedCitysRewardIsOfferedAgainWithItsWayToTheNextCity) {
    store(0, {0});
    visit();
    // Finishes every block at once, which leaves several rewards owed, the city's own being the
    // last.
    city().clearCity();
    runSeconds(1);
    std::vector<BlockReward> rewards = UserData().getBlockRewards();
    ASSERT_FALSE(rewards.empty());
    // All but the last were claimed before.
    for (size_t i = 0; i + 1 < rewards.size(); ++i) UserData::shared()->claimBlockReward(rewards[i]);
    // Settles the coins of those claims now. Paid later, they would fall between the two coin
    // counts below and be mistaken for the last reward.
    CoinAnimation::payOwedCoins();

    visit();
    ASSERT_EQ(count<DialogCityDone>(), 1);
    const int before = coins();
    claimReward();
    runSeconds(4);
    EXPECT_EQ(coins(), before + rewards.back().coins);
    EXPECT_EQ(manager().getCityId(), 1);
}

/// By taps alone, so it also proves that no plot is hidden behind the buildings that come before it.
TEST_F(CityProgress, AllFourCitiesCanBeBuiltToTheEnd) {
    store(0, {0});
    // Enough to keep any purchase from failing for want of coins.
    UserData::shared()->updateCoins(1'000'000);
    visit();
    for (int cityId = 0; cityId < 4; ++cityId) {
        ASSERT_EQ(manager().getCityId(), cityId);
        EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, 0), cityId);
        const int blocks = static_cast<int>(city().getBlocks().getAll().size());
        for (int block = 0; block < blocks; ++block) {
            // Goes in order of id, because finishing the earlier buildings is what opens the later
            // ones.
            for (const Building* each : city().getBlocks().get(block)) {
                // A missing price becomes 0 and fails the next check.
                const int price = each->getNextPrice().value_or(0);
                EXPECT_GT(price, 0);
                EXPECT_LE(price, 100) << "a plot should cost no more than a few levels earn";
                // A fatal failure inside a helper returns from that helper alone. The wrapper
                // makes it end this test too.
                ASSERT_NO_FATAL_FAILURE(topOut(*each));
                ASSERT_TRUE(each->isAtMaxLevel()) << cityId << " " << block << " " << each->getBuildingId();
            }
            const int reward = manager().getBlockCoinRewards(cityId, block), before = coins();
            ASSERT_NO_FATAL_FAILURE(claimReward());
            EXPECT_EQ(coins(), before + reward);
        }
        // One claim per city so far, made with the last block's reward.
        EXPECT_EQ(std::ssize(events("Dialog_city_done_claim")), cityId + 1);
        runSeconds(4);
    }
    // The fourth city has no successor, so finishing it leaves the player there.
    EXPECT_EQ(manager().getCityId(), 3);
    EXPECT_EQ(count<orrin::DialogBase>(), 0);
    EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

TEST_F(CityProgress, AFullCityAtTheWidestZoomTakesFewDrawCalls) {
    store(0, {0});
    // As many as there are cities, so no city counts as new and the visits below stay in the one
    // chosen.
    Settings::set(Settings::kCityViewd, 4);
    for (const CityInfo& info : manager().getCitiesInfo()) {
        Settings::set(Settings::kCurrentCity, info.name);
        visit();
        city().clearCity();
        // Opens the city again in its finished state, so the frame is measured with every building
        // in place.
        visit();
        city().scale(MapNavigator::kMinScale);
        const auto frame = drawFrameOffscreen();
        ASSERT_TRUE(frame);
        EXPECT_LT(frame->drawCalls, 60) << "city " << info.name;
    }
}

TEST_F(CityProgress, TheListTravelsOnlyToOpenCitiesAndTheWayBackFreesThePictures) {
    store(0, {0});
    // The highest open city, counted from 0: the first two can be entered and the third cannot.
    Settings::set(Settings::kCityUnlocked, 1);
    visit();
    const auto choose = [](int column) {
        if (count<CityListDialog>() == 0) test::tap(find("btn_cityList"));
        runSeconds(1);
        // The cards are 250 apart, so columns 0, 1 and 2 are tapped at x = 125, 375 and 625.
        test::tapAt({125.0f + 250 * column, 880});
        runSeconds(4);
    };
    choose(2);
    // The third city is closed, so the list stays open, and the next choice uses it without
    // opening it again.
    EXPECT_EQ(count<CityListDialog>(), 1);
    choose(0);
    EXPECT_EQ(count<CityListDialog>(), 0);
    // Choosing the city the player is already in just closes the list.
    EXPECT_EQ(manager().getCityId(), 0);
    choose(1);
    EXPECT_EQ(find<Label>("cityName")->getString(), "CITY 2");
    EXPECT_EQ(BuildingManager::getCurrentCityName(), "2");

    test::tap(find("btn_back"));
    runSeconds(3);
    EXPECT_TRUE(GameScene::getCurrent());
    std::vector<std::string> pictures = {"res/building/city1/map_1.png", "res/building/city1/map_2.png",
                                         "res/building/city2/map_1.png", "res/building/city1/img_city.png"};
    for (const std::string& sheet : manager().getSheets()) pictures.push_back(sheet + ".png");
    for (const std::string& picture : pictures) {
        // Without this a misspelt path would pass the next check, since its picture is never
        // loaded.
        EXPECT_TRUE(files::exists(picture)) << picture;
        EXPECT_FALSE(TextureCache::get().getTextureForKey(picture)) << picture;
    }
}

TEST_F(CityProgress, ANewCityOnTheListDrawsThePlayerOutOfAFinishedOne) {
    store(0, {0});
    visit();
    city().clearCity();
    visit();
    // The finished city is shown again, although the next one has been unlocked.
    EXPECT_EQ(manager().getCityId(), 0);
    EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, 0), 1);

    // One less than the four cities on the list, so the last one is new to the player, and the
    // next visit leaves the finished city.
    Settings::set(Settings::kCityViewd, 3);
    visit();
    EXPECT_EQ(manager().getCityId(), 1);

    city().clearBlock();
    EXPECT_THAT(levels(0), testing::Each(2));
    manager().resetCurrentCityToLocked();
    // Gives the reset some frames to reach the buildings before their levels are read.
    test::runFrames();
    // Three plots for sale and the rest locked, as in a city never built in.
    EXPECT_THAT(levels(0), ElementsAre(-1, -1, -1, -2, -2, -2));
}

}  // namespace
