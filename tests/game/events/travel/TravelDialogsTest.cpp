/*
 * Follows the travel event on screen, from the star that lands on the entry, through the dialog
 * that uncovers a piece, to the coins, the diary, its cards and the postcard view. earnPiece fills
 * the bar and starts the reward step; the tests then let time pass, deliver video answers or
 * replace the scene, and check the stored pieces, the coins and how often the continuation ran.
 * Travel data and coins outlive a dialog, so the loops that pay clear the travel data and compare
 * coins with the sum before each round.
 */
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/Make.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/events/travel/TravelCard.h"
#include "game/events/travel/TravelCardDetailDialog.h"
#include "game/events/travel/TravelCollectDialog.h"
#include "game/events/travel/TravelDiaryDialog.h"
#include "game/events/travel/TravelEntry.h"
#include "game/services/AdPlacement.h"
#include "platform/bridge/Velko.h"
#include "tests/game/events/travel/TravelFixture.h"
#include "tests/support/Gestures.h"
#include "tests/support/LogLines.h"

using namespace engine;
using test::runSeconds;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TravelDialogs : public TravelFixture {
protected:
    TravelEntry* showEntry() {
        TravelEntry* entry = TravelEntry::showIfAny();
        scene->addChild(entry);
        entry->setPosition(690, 1100);
        return entry;
    }

    /// Runs the reward step with a full bar. `continued` counts its continuations.
    TravelCollectDialog* earnPiece() {
        // The bar is set straight to its limit, without the wins it stands for. `at(0)` throws if
        // no dialog has opened, so callers never get a null.
        TravelEntry* entry = showEntry();
        travel().setCurEventStage(travel().getPieceTotalStage());
        entry->checkToCollectReward(nullptr, [this] { ++continued; });
        return open<TravelCollectDialog>().at(0);
    }

    // Counts the covers still lying on the picture, not the pieces earned: one piece of four gives
    // 3. The scene must hold a "pieces" node.
    int piecesShowing() const {
        return static_cast<int>(std::ranges::count_if(find("pieces")->getChildren(), &Node::isVisible));
    }

    // A parent comes before its children, and siblings keep their order, which the diary test's
    // indices depend on. A card counts by its own visibility alone, so one under a hidden parent
    // is listed too.
    static std::vector<TravelCard*> cardsUnder(const Node* node) {
        std::vector<TravelCard*> cards;
        for (Node* child : node->getChildren()) {
            if (auto* card = dynamic_cast<TravelCard*>(child); card && card->isVisible()) cards.push_back(card);
            std::ranges::copy(cardsUnder(child), std::back_inserter(cards));
        }
        return cards;
    }

    int continued = 0;
};

TEST_F(TravelDialogs, AStarCountsAsItLandsUnlessTheWinIsTakenBack) {
    download();
    TravelEntry* entry = showEntry();
    // The star has not landed after half a second, so the stop takes the win back, and the two
    // seconds that follow must not bring it in.
    entry->runCollectAnimation(0);
    runSeconds(0.5f);
    entry->stopCollectAnimtion();
    runSeconds(2);
    EXPECT_EQ(find<Label>("progress_label")->getString(), "0/2");

    entry->runCollectAnimation(2);
    runSeconds(2);
    EXPECT_EQ(find<Label>("progress_label")->getString(), "1/2");
    // One stage of two is not a full bar, so the step goes straight on: the continuation has run
    // before any further frame.
    entry->checkToCollectReward(nullptr, [this] { ++continued; });
    EXPECT_EQ(continued, 1);

    showEntry();
    EXPECT_THAT(java.events("Travel_entry_show"), SizeIs(1));
}

TEST_F(TravelDialogs, ThePiecesCoverTheLastCellsInReadingOrder) {
    for (const auto& [total, across] : {std::pair{9, 3}, {4, 2}}) {
        // 99 asks for more covers than there are cells and gets `total`; the -1 below gets none.
        const auto pieces = TravelDiaryDialog::makePieces(Node::create(), total, 99, false);
        ASSERT_THAT(pieces, SizeIs(total));
        for (int i = 0; i < total; ++i) {
            // Scaled so that a cell measures 1, and cutting the fraction gives its column and row.
            // Of nine pieces, number 0 lies in column 2 of row 0 and number 5 in column 0 of row
            // 1. Covers thus run from the last cell backwards, and the first cells are uncovered
            // first.
            const Vec2 cell = pieces[i]->getPosition() * (static_cast<float>(across) / piece_overlay::kSide);
            EXPECT_EQ(static_cast<int>(cell.x), across - 1 - i % across) << total << ": " << i;
            EXPECT_EQ(static_cast<int>(cell.y), i / across) << total << ": " << i;
        }
        EXPECT_THAT(TravelDiaryDialog::makePieces(Node::create(), total, -1, false), IsEmpty());
    }
}

TEST_F(TravelDialogs, AFailedVideoGivesTheButtonsBackAndAWatchedOneASinglePiece) {
    download();
    TravelCollectDialog* dialog = earnPiece();
    runSeconds(1);
    EXPECT_EQ(piecesShowing(), 3);
    press("btn_another");
    dialog->onRewardFailed(AdPlacement::kTravelCollect);
    EXPECT_TRUE(find<ui::Widget>("btn_continue")->isEnabled());

    // A reward for another placement gives nothing, so one piece stays stored. The right one is
    // then delivered twice and must add a single piece.
    dialog->onRewardReceived(AdPlacement::kCoins);
    EXPECT_EQ(storedPostcards()[0]["p"], 1);
    for (int i = 0; i < 2; ++i) dialog->onRewardReceived(AdPlacement::kTravelCollect);
    runSeconds(2);
    EXPECT_EQ(storedPostcards()[0]["p"], 2);
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(open<TravelCollectDialog>(), IsEmpty());
}

TEST_F(TravelDialogs, AVideoThatEndsEarlyAndFinishesThePostcardPaysOnce) {
    // Two pieces collected and one earned leave the video's piece to finish the postcard of four.
    // Both moments come before the earned piece has had the full second that other tests give it.
    for (const float videoEnds : {0.05f, 0.3f}) {
        travel().clearData();
        collect(2);
        const int coinsBefore = user().getCoins();
        continued = 0;
        TravelCollectDialog* dialog = earnPiece();
        runSeconds(videoEnds);
        dialog->onRewardReceived(AdPlacement::kTravelCollect);
        runSeconds(1);
        EXPECT_EQ(piecesShowing(), 0);
        runSeconds(6);
        EXPECT_EQ(user().getCoins() - coinsBefore, kCoins);
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(TravelDialogs, AFinishedPostcardPaysOnceWheneverItsSceneGoes) {
    // Three pieces and the earned one finish the postcard. The scene is replaced early or late in
    // the reward's course, and the coins must come exactly once whichever step is cut off.
    for (const float seconds : {0.05f, 2.0f, 4.0f, 7.0f}) {
        travel().clearData();
        collect(3);
        const int coinsBefore = user().getCoins();
        earnPiece();
        runSeconds(seconds);
        // Kept in `scene`, because showEntry adds the next round's entry to it.
        scene = test::showScene();
        runSeconds(1);
        EXPECT_EQ(user().getCoins() - coinsBefore, kCoins) << seconds;
    }
}

TEST_F(TravelDialogs, APostcardsCoinsAreOwedBeforeItsLastPieceIsStoredAndOnce) {
    collect(3);
    // A copy, since another postcard becomes active once this one is finished, and its receipt is
    // still needed then.
    EventAchievement postcard = *travel().getActiveAchi();
    earnPiece();
    // A fresh UserData shows what has been stored, where the shared one would show the running
    // game's state.
    EXPECT_EQ(UserData().getOwedCoins()["travel"], kCoins) << "for the next launch";
    runSeconds(8);
    EXPECT_THAT(UserData().getOwedCoins(), IsEmpty());

    // Had a kill come before the piece was stored, the next launch would have paid, and the piece come again.
    EXPECT_FALSE(user().oweCoins(kCoins, "travel", TravelEventManager::getPostcardReceipt(postcard)));
    // The receipt differs by event index: the same postcard is refused a second time, while the
    // next one may be owed its coins.
    ++postcard.eventIndex;
    EXPECT_TRUE(user().oweCoins(kCoins, "travel", TravelEventManager::getPostcardReceipt(postcard)));
}

TEST_F(TravelDialogs, APostcardWhoseBundlePaysLessThanOneCoinIsFinishedWithoutCoins) {
    test::LogLines log;
    test::ZipEntries entries = filesOf(1);
    // Puts a negative reward into the config, the first entry of the zip. It has to be published
    // before the event is fetched.
    entries.at(0) = {"config.json", Json{{"pieces", 4}, {"reward", {{"coin", -30}}}}.dump()};
    publish(1, entries);
    collect(3);
    earnPiece();
    runSeconds(8);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(user().getCoins(), 50);
    EXPECT_THAT(java.events("Coin_get"), IsEmpty());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("reward.coin")));
    EXPECT_EQ(activeIndex(), 2);
}

TEST_F(TravelDialogs, TheChainGoesOnWithoutAPictureAndAfterTheDataWereCleared) {
    download();
    TravelCollectDialog* dialog = earnPiece();
    runSeconds(1);
    // The data go while the dialog is up. The video's piece has no postcard left to go to, so
    // nothing may be written back, but the continuation must still run.
    travel().clearData();
    dialog->onRewardReceived(AdPlacement::kTravelCollect);
    runSeconds(1);
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(storedPostcards(), IsEmpty());

    // Without its picture the dialog still opens, or earnPiece would throw, but it is gone within
    // the second and the game goes on.
    files::remove(travel().getEventPicture(1));
    earnPiece();
    runSeconds(1);
    EXPECT_EQ(continued, 2);
    EXPECT_THAT(open<TravelCollectDialog>(), IsEmpty());
}

TEST_F(TravelDialogs, TheDiaryFetchesWhatIsMissingAndLeavesThePostcardInProgressAlone) {
    // Two events are finished, so the five pieces go to postcard 3. The diary shows the stored
    // order from its end: 2, then 1, then 3.
    storePostcards(R"([{"i": 3, "p": 0}, {"i": 1, "p": 4}, {"i": 2}])", 2);
    collect(5);
    auto* diary = orrin::show<TravelDiaryDialog>();
    diary->setCallback([this](int) { ++continued; });
    const std::vector<TravelCard*> cards = cardsUnder(diary);
    ASSERT_THAT(cards, SizeIs(3));
    EXPECT_EQ(cards[0]->getPostcard()->eventIndex, 2);
    EXPECT_TRUE(orrin::findChildById(cards[0], "spinner"));

    download();
    EXPECT_FALSE(find("spinner"));
    EXPECT_TRUE(orrin::findChildById(cards[1], "picture"));
    EXPECT_FALSE(orrin::findChildById(cards[1], "pieces")) << "finished with four";
    // Nine pieces less the five collected: fetching the other postcards' files must not touch the
    // one in progress.
    EXPECT_EQ(piecesShowing(), 4);
    EXPECT_EQ(storedPostcards()[0]["p"], 5);

    test::tap(cards[2]);
    runSeconds(0.4f);
    press("btn_continue");
    EXPECT_EQ(continued, 1);
    EXPECT_THAT(open<orrin::DialogBase>(), IsEmpty());
}

TEST_F(TravelDialogs, APictureThatArrivesLateIsNotShownOnAnotherPostcard) {
    collect(4);
    collect(4);
    auto* card = orrin::make<TravelCard>(scene);
    card->bindCard(travel().findAchievement(1));
    EventAchievement missing{.eventIndex = 9, .assetMissing = true};
    // Bound before a frame has passed, so the first postcard's picture arrives when the card
    // already belongs to another.
    card->bindCard(&missing);
    test::runFrames(2);
    EXPECT_FALSE(find("picture"));

    // Two loads overlap here. The width of 8 tells that the picture is that of postcard 1, bound
    // last.
    card->bindCard(travel().findAchievement(2));
    card->bindCard(travel().findAchievement(1));
    test::runFrames(2);
    EXPECT_EQ(find("picture")->getContentSize().width, 8);
}

TEST_F(TravelDialogs, ACardNamesItsPlaceInThePlayersLanguageAndAnUnknownOneAsItStands) {
    // The place is a label on the card's background, and the country a label on the place.
    const auto labelOn = [](const Node* parent) -> const Label* {
        for (const Node* child : parent->getChildren())
            if (const auto* label = dynamic_cast<const Label*>(child)) return label;
        return nullptr;
    };
    orrin::setLang(orrin::kRussian);
    auto* card = orrin::make<TravelCard>(scene);
    // Spaces around both parts are cut, and a place without a translation keeps its own words. One
    // card serves both rounds, so a new binding must replace the earlier texts.
    const struct {
        const char *name, *place, *country;
    } cases[] = {{"Paris, France", "Париж", "Франция"}, {" Atlantis ,  Ocean", "Atlantis", "Ocean"}};
    for (const auto& [name, place, country] : cases) {
        EventAchievement postcard{.eventIndex = 9, .name = name};
        card->bindCard(&postcard);
        const Label* first = labelOn(card->getChildren().at(0));
        ASSERT_TRUE(first && labelOn(first)) << name;
        EXPECT_EQ(first->getString(), place);
        EXPECT_EQ(labelOn(first)->getString(), country);
        EXPECT_EQ(postcard.name, name) << "the stored name stays";
    }
}

TEST_F(TravelDialogs, ThePostcardViewPansThenDragsWithinItsEdgesAndReportsItsSaves) {
    collect(4);
    orrin::show<TravelCardDetailDialog>(travel().findAchievement(1));
    const auto left = [this] { return find("holder")->getBoundingBox().minX(); };
    // The flick does not move the picture, which at first pans by itself, from -2 to -148, and so
    // stops 2 short of the edge.
    test::flick({600, 700}, {100, 700});
    EXPECT_FLOAT_EQ(left(), -2);
    runSeconds(3);
    EXPECT_NEAR(left(), -148, 0.01);
    // Once the pan is over, drags count. Each is 600 long but is cut off at an edge, so the left
    // side stays between 0 and -150.
    test::drag({100, 700}, {700, 700});
    EXPECT_FLOAT_EQ(left(), 0);
    test::drag({700, 700}, {100, 700});
    EXPECT_FLOAT_EQ(left(), -150);

    press("btn_download");
    // The value 1 reports a failed save. The second failure comes from the removed picture and is
    // logged without calling the platform again, so saveImageToGallery is counted once.
    EventDispatcher::get().dispatchCustomEvent(velko::kImageSaveEvent, 1);
    files::remove(travel().getEventPicture(1));
    press("btn_download");
    EXPECT_EQ(java.count("saveImageToGallery"), 1);
    EXPECT_THAT(java.events("Travel_diary_postcard_download_fail"), ElementsAre(Json{{"id", 1}}, Json{{"id", 1}}));
}

}  // namespace
