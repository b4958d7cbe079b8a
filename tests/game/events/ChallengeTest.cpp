/*
 * Plays the challenge event from its list of cards through entering, winning, losing and quitting,
 * and follows the coins, medals and logged entries along the way. Challenge indexes in the
 * player's data start at 0 while cards are numbered from 1, so index 1 is card 2. A challenge is
 * opened either through its card, which may charge for it, or directly by a helper that marks it
 * as opened and plays a one-pin level. Prices in these tests rise with the index: 100, 110 and 130
 * coins for indexes 0, 1 and 3.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "game/events/challenge/ChallengeItem.h"
#include "game/events/challenge/DialogChallengeDone.h"
#include "game/events/challenge/DialogChallengeList.h"
#include "game/events/challenge/DialogChallengeQuit.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/coins/CoinHud.h"
#include "tests/game/events/RacesFixture.h"

using namespace engine;
using namespace testing;
using test::runSeconds;

namespace {

class Challenges : public RacesFixture {
protected:
    // Switches the two other events off, so that their dialogs and entries do not get between the
    // tests and the level.
    Challenges() { configure({{"Hoursrush_entry", 0}, {"Champion_entry", 0}}); }

    void openList() {
        openLevel();
        press("btn_home");
        press("btn_challenge");
        ASSERT_TRUE(onScreen<DialogChallengeList>());
    }

    /// A level of one pin, standing in for the challenge of that index.
    void openChallenge(int index) {
        // Marks the challenge as opened without charging or logging an entry, so entries() holds
        // just what the test itself pressed for.
        user().setChallengeState(index, UserData::kChallengeOpened);
        const RefPtr<Puzzle> puzzle = test::sketch::onePin();
        puzzle->kind = PuzzleType::kChallenge;
        puzzle->index = index;
        play(puzzle);
    }

    void finishChallenge(int index, bool won) {
        openChallenge(index);
        won ? startWinning() : level().flow.gameOver(FailReason{});
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(appears<DialogChallengeDone>());
        runSeconds(1);
    }

    // Gives null when the card is not on screen, which the quitting test uses to tell where the
    // list stands.
    static ChallengeItem* card(int level) { return part<ChallengeItem>(ChallengeItem::getNameOf(level)); }
    static bool hasGoldMedal(int level) {
        return card(level)->getMedal()->getTexture() == TextureCache::get().addImage(ChallengeItem::kGoldMedal);
    }

    /// "2 coin" for each challenge entered so far.
    std::vector<std::string> entries() {
        std::vector<std::string> all;
        for (const Json& entry : events("Challenge_game_enter")) {
            all.push_back(entry["lv"].dump() + " " + entry["type"].get<std::string>());
        }
        return all;
    }

    /// After the store has counted them.
    static void breakChallengeLevels() {
        // Creating the store first matters: the count is taken from readable files, and the damage
        // shows up when a level is loaded.
        PuzzleStore::shared();
        const std::string folder = files::getWritablePath() + "assets/";
        for (const std::string& name : files::list("challenge")) {
            // Rubbish goes into the writable folder under the same names, and the search path
            // added below lets it be found in place of the real levels.
            if (files::extension(name).empty()) files::write(folder + "challenge/" + name, std::string("rubbish"));
        }
        files::addSearchPath(folder, true);
    }
};

TEST_F(Challenges, TheCardsTellTheirTermsAndEndInAComingSoonCard) {
    user().setChallengeState(1, UserData::kChallengeOpened);
    user().setChallengeState(2, UserData::kChallengeWon);
    user().setChallengeState(999, UserData::kChallengeWon);
    openList();
    // The cards show the four cases: the free first one, an opened one to retry at 110, a won one
    // without a price, and an untouched one at 130.
    EXPECT_THAT(textsOf(card(1)), ElementsAre("1", "PLAY"));
    EXPECT_THAT(textsOf(card(2)), ElementsAre("2", "RETRY", "110"));
    EXPECT_THAT(textsOf(card(3)), ElementsAre("3", "PLAY"));
    EXPECT_THAT(textsOf(card(4)), ElementsAre("4", "PLAY", "130"));
    EXPECT_TRUE(hasGoldMedal(3) && !hasGoldMedal(2));

    const int count = PuzzleStore::shared()->getChallengePuzzleCount();
    // Scrolls to the end, since the last card is looked up on screen and has to be there first.
    onScreen<orrin::TableView>()->jumpToItem(0, count / 3);
    EXPECT_THAT(textsOf(card(count)), Contains(std::to_string(PuzzleStore::getChallengeLevelPrice(count - 1))));
    EXPECT_EQ(std::ranges::count(textsOf(onScreen<DialogChallengeList>()), "COMING\nSOON"), 1);

    press("btn_back");
    EXPECT_FALSE(onScreen<DialogChallengeList>() || onScreen<CoinHud>() || level().paused);
    EXPECT_EQ(Settings::getInt(Settings::kChallengeLevelViewd, 0), count);
}

TEST_F(Challenges, TheFirstIsFreeOnceAndThenCostsItsPriceOnceATap) {
    openList();
    press(ChallengeItem::getNameOf(1));
    runSeconds(2);
    EXPECT_EQ(GameScene::getCurrent()->getPuzzle()->kind, PuzzleType::kChallenge);
    EXPECT_EQ(user().getCoins(), 50);

    openList();
    press(ChallengeItem::getNameOf(1));
    // The player still has 50 coins, below the 110 for card 2 and the 100 for card 1. Both presses
    // lead to a hint and leave the stored states as they were.
    press(ChallengeItem::getNameOf(2));
    EXPECT_TRUE(part("coinTipBubble"));
    EXPECT_THAT(user().getChallengeStats(), ElementsAre(Pair(0, UserData::kChallengeOpened)));

    // This sets the balance rather than adding to it: 500 less one price of 100 leaves 400,
    // although the card is tapped twice.
    user().updateCoins(500);
    test::tap(card(1));
    test::tap(card(1));
    EXPECT_EQ(user().getCoins(), 400);
    EXPECT_THAT(entries(), ElementsAre("1 free", "1 coin"));
}

TEST_F(Challenges, OneThatHasBeenWonIsEnteredOnlyForAWholeVideo) {
    user().setChallengeState(1, UserData::kChallengeWon);
    openList();
    // A video closed early must not count as an entry, and the card must stay usable for the
    // second attempt.
    _java.setAdAnswer(host::AdAnswer::kClose);
    press(ChallengeItem::getNameOf(2));
    EXPECT_THAT(entries(), IsEmpty());
    _java.setAdAnswer(host::AdAnswer::kReward);
    press(ChallengeItem::getNameOf(2));
    EXPECT_THAT(entries(), ElementsAre("2 rv"));
    EXPECT_EQ(user().getCoins(), 50);
}

TEST_F(Challenges, AFirstWinPaysAndFliesItsMedalInAndAVideoDoublesAReward) {
    finishChallenge(0, true);
    // The list with the card is already there behind the result, but the medal turns gold later,
    // once the reward has been taken.
    EXPECT_FALSE(hasGoldMedal(1));
    press("btn_second");
    // Pressing the second button straight after the first must not pay again: the win brings the
    // plain 120 coins.
    press("btn_main");
    runSeconds(2);
    EXPECT_EQ(user().getCoins(), 50 + 120);
    EXPECT_TRUE(hasGoldMedal(1));
    EXPECT_FALSE(onScreen<DialogChallengeDone>());

    finishChallenge(0, true);
    EXPECT_TRUE(hasGoldMedal(1));
    // The failed video pays nothing and leaves the dialog open, so the next press can still double
    // 120 to 240.
    _java.setAdAnswer(host::AdAnswer::kFail);
    press("btn_main");
    _java.setAdAnswer(host::AdAnswer::kReward);
    press("btn_main");
    runSeconds(2);
    EXPECT_EQ(user().getCoins(), 50 + 120 + 240);
    EXPECT_EQ(events("Coin_get").back()["way"], "challengeRv");
    EXPECT_FALSE(onScreen<DialogChallengeDone>());
    EXPECT_THAT(takeMissing(), IsEmpty());
}

TEST_F(Challenges, AnotherTryCostsItsPriceOnceAndMissingOutNothing) {
    finishChallenge(1, false);
    // With 50 coins the price of 110 is out of reach, so the dialog stays and shows the hint.
    // Declining then closes it for nothing.
    press("btn_main");
    EXPECT_TRUE(onScreen<DialogChallengeDone>() && part("coinTipBubble"));
    press("btn_second");
    EXPECT_FALSE(onScreen<DialogChallengeDone>());

    user().updateCoins(500);
    finishChallenge(1, false);
    press("btn_main");
    runSeconds(2);
    // One price of 110 is taken from 500, and the level is running again.
    EXPECT_EQ(user().getCoins(), 390);
    EXPECT_THAT(entries(), ElementsAre("2 coin"));
    EXPECT_EQ(GameScene::getCurrent()->getPlayState(), PlayState::kPlaying);
}

TEST_F(Challenges, ALevelThatCannotBeLoadedCostsNothing) {
    breakChallengeLevels();
    user().updateCoins(500);
    // Losing works although the files are broken, because the helper plays a sketched level. Its
    // index 3 is therefore the one state on record afterwards.
    finishChallenge(3, false);
    press("btn_main");
    press("btn_second");
    press(ChallengeItem::getNameOf(1));
    press(ChallengeItem::getNameOf(2));
    EXPECT_EQ(user().getCoins(), 500);
    EXPECT_THAT(user().getChallengeStats(), ElementsAre(Key(3)));
    EXPECT_THAT(entries(), IsEmpty());
}

TEST_F(Challenges, QuittingLeadsToItsPlaceInTheListAndFromThereBackToTheLevels) {
    openChallenge(15);
    // In a challenge the restart button asks before giving up. Answering no has to lift the pause
    // as well as close the question.
    press("btn_restart");
    press("btn_no");
    EXPECT_FALSE(onScreen<DialogChallengeQuit>() || level().paused);

    press("btn_restart");
    press("btn_yes");
    EXPECT_FALSE(onScreen<DialogChallengeDone>());
    // Index 15 is card 16. Card 1 being absent shows that the list opened at that place and not at
    // its top.
    EXPECT_TRUE(card(16) && !card(1));
    press("btn_back");
    runSeconds(2);
    EXPECT_NE(GameScene::getCurrent()->getPuzzle()->kind, PuzzleType::kChallenge);
}

}  // namespace
