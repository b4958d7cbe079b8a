/*
 * Checks which skins a player owns, wears and has seen, and how those states change through
 * purchase, level, event postcards and damaged files. The tests act on the shared SkinManager and
 * its per-kind collections, and call init() again to imitate a relaunch, so what they then find
 * must have come through storage. Levels and coins are set on the fixture's user, and the skin
 * checks depend on them. The last test parses a single skin's outline without the fixture.
 */
#include "game/events/travel/EventAchievement.h"
#include "game/player/skins/SkinManager.h"
#include "tests/game/player/PlayerFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Skins : public PlayerFixture {
protected:
    static SkinManager& skins() { return *SkinManager::shared(); }
    static SkinType& balls() { return *SkinManager::skinBall(); }
    static void relaunch() { skins().init(); }

    static std::vector<int> idsOf(const SkinType* type) {
        std::vector<int> ids;
        for (const Skin* skin : type->getSkins()) ids.push_back(skin->getId());
        return ids;
    }

    // The kind and the event index together give the skin's id: event 7 makes 10007 as kind 3 and
    // 30007 as kind 1, and event 8 makes 40008 as kind 2.
    static EventAchievement postcard(int eventIndex, int kind) {
        EventAchievement card;
        card.eventIndex = card.themeId = eventIndex;
        card.skinType = kind;
        return card;
    }
};

TEST_F(Skins, WhatIsOwnedWornAndSeenSurvivesARelaunchUntilItIsCleared) {
    EXPECT_THAT(skins().activeSkinIds(), ElementsAre(0, 0, 0, 12, 1, 0));
    SkinManager::unlockSkin(kSkinType::kBall, kSkinForSale);
    SkinManager::activeSkin(kSkinType::kBall, kSkinForSale);
    balls().setAllViewd();

    relaunch();
    EXPECT_EQ(SkinManager::activeBall()->getId(), kSkinForSale);
    EXPECT_THAT(balls().getLockedSkinIds(), IsEmpty());
    EXPECT_FALSE(balls().haveNewSkin());

    skins().clearData();
    relaunch();
    EXPECT_EQ(SkinManager::activeBall()->getId(), 0);
    EXPECT_THAT(balls().getUnlockedSkinIds(), ElementsAre(0, kBonusSkinId));
    // The skin that waits for a level is in neither list: it isn't owned, and it isn't reported as
    // locked.
    EXPECT_THAT(balls().getLockedSkinIds(), ElementsAre(kSkinForSale));
    EXPECT_TRUE(balls().haveNewSkin());
}

TEST_F(Skins, ALevelUnlocksItsSkinAndBringsTheBadgeBack) {
    EXPECT_FALSE(skins().getNextUnlockSkinByLevel(3));
    EXPECT_EQ(skins().getNextUnlockSkinByLevel(5), balls().getSkinById(kSkinByLevel));
    EXPECT_TRUE(skins().canUnlockAnySkinByCoin()) << "it has no price, so 50 coins count as enough";

    // Clears the badge first, so that a badge seen in the loop can come from nothing but the skin
    // unlocked there.
    balls().setAllViewd();
    // Index 4 is one short of the skin's level and index 5 reaches it.
    for (const auto& [index, owned] : {std::pair(4, false), std::pair(5, true)}) {
        user().updateClassicIndex(index);
        balls().checkToUnlockSkinByLevel();
        EXPECT_EQ(balls().isUnlocked(balls().getSkinById(kSkinByLevel)), owned);
        EXPECT_EQ(balls().haveNewSkin(), owned);
    }
    EXPECT_FALSE(skins().getNextUnlockSkinByLevel(5));
    EXPECT_FALSE(skins().canUnlockAnySkinByCoin());
    // updateCoins sets the balance instead of adding to it, so this leaves exactly the price of
    // the skin still for sale.
    user().updateCoins(kPrice);
    EXPECT_TRUE(skins().canUnlockAnySkinByCoin());
}

TEST_F(Skins, OldAndDamagedFilesStillGiveASkinOfEveryKind) {
    // The list repeats an id, names 9999 and ends in a number where an object belongs; the usable
    // part must still load. It has to be written before balls() is first called, as no relaunch()
    // follows.
    files::write(dataPath("skins"), toMsgPack(Json::parse(R"([{"unlocked": [2], "viewd": [0, 1, 1, 2, 9999]}, 7])")));
    EXPECT_THAT(balls().getLockedSkinIds(), IsEmpty());
    EXPECT_FALSE(balls().haveNewSkin());

    files::write(dataPath("skins"), toMsgPack({{"not", "a list"}}));
    files::write(dataPath("assets/config/skins.json"), R"({"page": [{"data": 3}]})");
    // No loaded skin has this id, so the default is worn while the stored choice stays as it is.
    Settings::set("skinActive_0", 77);
    relaunch();
    EXPECT_THAT(skins().activeSkinIds(), ElementsAre(0, 0, 0, 12, 1, 0));
    EXPECT_EQ(Settings::getInt("skinActive_0", 0), 77) << "the choice waits for the skin to come back";
}

TEST_F(Skins, APostcardSkinIsOwnedButUnusableUntilItsFilesSayWhatItIs) {
    // The repeated kind 3 must add its skin once, and kinds 6 and -1 fit no collection and add
    // nothing.
    for (const int kind : {3, 3, 2, 6, -1}) skins().loadEventSkin(postcard(kind == 2 ? 8 : 7, kind));
    EXPECT_THAT(idsOf(SkinManager::skinBg()), ElementsAre(12, kSkinForSale, 10007, kBonusSkinId));
    EXPECT_THAT(idsOf(SkinManager::skinEmoj()), ElementsAre(0, kSkinForSale, 40008));
    EXPECT_FALSE(SkinManager::skinBg()->canActiveSkin(10007));

    unpackEventCar(7);
    // The postcard came as kind 3 and now turns out to be kind 1, so its skin has to leave the
    // backgrounds as 10007 and join the cars as 30007.
    skins().updateEventSkinLoadingState(postcard(7, 1));
    skins().activeEventSkin(postcard(7, 1));
    EXPECT_THAT(idsOf(SkinManager::skinBg()), ElementsAre(12, kSkinForSale, kBonusSkinId));
    EXPECT_THAT(idsOf(SkinManager::skinCar()), ElementsAre(0, kSkinForSale, 30007, kBonusSkinId));

    const Skin* car = SkinManager::activeCar();
    EXPECT_EQ(car->getId(), 30007);
    EXPECT_EQ(car->getInt("carOffsetX"), 12);
    EXPECT_TRUE(SkinManager::skinCar()->isUnlocked(car));
    EXPECT_TRUE(files::exists(SkinManager::skinCar()->getSkinFilePath(car->getId(), car->getEventId())));
}

TEST(Skin, ReadsAnOutlineAsFarAsItMakesSense) {
    const auto skin = makeRef<Skin>();
    from_json(Json::parse(R"({"data": {"physics": [null, [], [1, 2, "x", 4, 5]]}})"), *skin);
    // The null and the empty list give no outline. The third is read in pairs: 1 and 2 make a
    // point, "x" counts as 0 beside 4, and the 5 without a partner is dropped.
    EXPECT_THAT(skin->getEventBallPhysics(), ElementsAre(ElementsAre(Vec2(1, 2), Vec2(0, 4))));
}

}  // namespace
