/*
 * Follows a reward code from its link to the save: redeeming asks the test server under bonus/, a
 * BonusConfirmDialog shows the offer or the refusal, and the tap on btn_ok takes what is offered.
 * For a coin code that tap first records the use and the owed coins in the save, and the server is
 * told of the use afterwards by a second bonus/ request. The checks therefore read three places:
 * the shared UserData for memory, a newly built UserData for what the next launch would load, and
 * the consumed_codes table for what the server has heard.
 */
#include "Velko/Classes/net/BaseUrl.h"
#include "engine/net/Downloader.h"
#include "engine/text/Label.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/UserDataDB.h"
#include "game/player/account/AccountStore.h"
#include "game/player/redeem/BonusConfirmDialog.h"
#include "game/player/redeem/RedeemStore.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/DrippingServer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestServer.h"

using namespace engine;
using test::runSeconds;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// A signed-in player with a server of their own. The server is a member, so it is already up when
// the constructor's body signs in.
class RewardCodes : public PlayerFixture {
protected:
    RewardCodes() {
        AccountStore::shared()->signInAnonymously(nullptr);
        test::runFrames();
    }

    // Opens a code and gives the answer time to arrive and its dialog time to take a tap. Tests
    // that need requests to overlap call redeemToken directly instead.
    static void redeem(const std::string& code) {
        RedeemStore::shared()->redeemToken(code);
        runSeconds(0.6f);
    }

    /// Reads the messages one after another, and closes each.
    std::vector<std::string> readMessages() const {
        std::vector<std::string> texts;
        // Closing a message is also the tap that accepts it, so reading can jump a level or bring
        // up a further message. The search starts anew after each tap and picks up such a
        // follow-up, as with "Go to level 0." and then the upgrade notice.
        while (const Label* label = find<Label>("label_text")) {
            texts.push_back(label->getString());
            press("btn_ok");
        }
        return texts;
    }

    std::string lastReason() const { return java.events("RedeemToken").back()["reason"]; }

    test::TestServer server;
};

TEST_F(RewardCodes, ACoinCodePaysOnceHoweverOftenItsLinkIsOpened) {
    // No time passes after this first call, so the next opening comes while its request may still
    // be on its way, and the third finds the dialog already open.
    RedeemStore::shared()->redeemToken("WELCOME");
    redeem("WELCOME");
    redeem("WELCOME");
    EXPECT_THAT(open<BonusConfirmDialog>(), SizeIs(1));
    EXPECT_EQ(find<Label>("coin_num")->getString(), "250");

    press("btn_ok");
    {
        // Read from the save between the tap and the payment: the use and the 250 owed coins must
        // be there together, or a kill here would lose the coins or pay them twice.
        const UserData nextLaunch;
        EXPECT_TRUE(nextLaunch.isCodeRedeemed("WELCOME")) << "quitting from here on pays the coins, once";
        EXPECT_EQ(nextLaunch.getOwedCoins(), (std::map<std::string, int>{{"other", 250}}));
    }
    // The button is still there for a second tap, which must not pay again: the balance below is
    // 50 + 250 = 300, not 550.
    press("btn_ok");
    runSeconds(2);
    redeem("WELCOME");
    EXPECT_THAT(readMessages(), ElementsAre("You have already claimed the reward."));
    EXPECT_EQ(user().getCoins(), 300);
    // One request fetched the offer and one told of its use, so the repeated openings, including
    // the one after the payment, asked the server nothing.
    EXPECT_THAT(server.requests("bonus/"), SizeIs(2));
    EXPECT_THAT(server.query("SELECT * FROM consumed_codes"), SizeIs(1));
}

TEST_F(RewardCodes, TheServerHearsOfACodeUsedWhileItCouldNotAnswerOnceItCan) {
    redeem("WELCOME");
    // Set only after the offer has been fetched, so that it is the report of the use that fails
    // and not the lookup.
    server.answer("bonus/", 500);
    press("btn_ok");
    runSeconds(2);
    EXPECT_EQ(user().getCodesToTell(), std::vector<std::string>{"WELCOME"});
    EXPECT_EQ(UserData().getCodesToTell(), std::vector<std::string>{"WELCOME"}) << "a kill now still tells it later";
    EXPECT_EQ(user().getCoins(), 300);

    server.answerNormally("bonus/");
    RedeemStore::shared()->tellServer();
    RedeemStore::shared()->tellServer();  // Not twice while the first is on its way.
    runSeconds(1);
    EXPECT_THAT(user().getCodesToTell(), testing::IsEmpty());
    EXPECT_THAT(server.query("SELECT * FROM consumed_codes"), SizeIs(1));
    // The lookup, the report that failed with 500, and a single successful report for the two
    // calls above.
    EXPECT_THAT(server.requests("bonus/"), SizeIs(3));
}

TEST_F(RewardCodes, ACodeTakenOnAFullDiskIsToldAndKeptWithItsCoinsOnceThereIsRoom) {
    redeem("WELCOME");
    {
        // The disk is full only within this block, from before the tap until the checks on memory
        // and save are done.
        test::FullDisk full;
        press("btn_ok");
        runSeconds(2);
        EXPECT_EQ(user().getCoins(), 300) << "memory plays on";
        // The one request is the lookup. The report has to wait for the save, since a kill now
        // would leave a code that the server counts as used and the player was not paid for.
        EXPECT_THAT(server.requests("bonus/"), SizeIs(1)) << "the server hears nothing that a kill could take back";
        const UserData nextLaunch;
        EXPECT_FALSE(nextLaunch.isCodeRedeemed("WELCOME"));
        EXPECT_EQ(nextLaunch.getCoins(), UserData::kStartingCoins);
    }
    // Room comes back with no further play.
    runSeconds(UserDataDB::kRetrySeconds + 1);
    EXPECT_THAT(server.query("SELECT * FROM consumed_codes"), SizeIs(1));
    const UserData nextLaunch;
    EXPECT_TRUE(nextLaunch.isCodeRedeemed("WELCOME"));
    EXPECT_EQ(nextLaunch.getCoins(), 300);
    // With 300 in the balance, anything still owed here would be paid a second time by the next
    // launch.
    EXPECT_THAT(nextLaunch.getOwedCoins(), testing::IsEmpty());
}

TEST_F(RewardCodes, CodesThatAnEarlierVersionKeptInItsFileStayUsedThroughAClearing) {
    // Has to be written before the first redeem, which takes the codes over into the save and
    // removes the file.
    files::writeState(dataPath("redeem"), toMsgPack({{"tokens", Json::array({"WELCOME", "OLD"})}}));
    redeem("WELCOME");
    EXPECT_THAT(readMessages(), ElementsAre("You have already claimed the reward."));
    EXPECT_FALSE(files::exists(dataPath("redeem")));
    RedeemStore::shared()->tellServer();
    runSeconds(1);
    // WELCOME was refused from the save without a lookup, so both requests are reports, one for
    // each code in the old file.
    EXPECT_THAT(server.requests("bonus/"), SizeIs(2)) << "the two uses, told";

    // Clearing resets the progress but must keep the used codes, or each could be claimed again
    // after it.
    user().clearData();
    redeem("OLD");
    EXPECT_THAT(readMessages(), ElementsAre("You have already claimed the reward."));
    EXPECT_TRUE(UserData().isCodeRedeemed("WELCOME"));
    EXPECT_EQ(user().getCoins(), UserData::kStartingCoins);
}

TEST_F(RewardCodes, ACodeWhoseDialogWasLostCanBeOpenedAgain) {
    redeem("WELCOME");
    // Replacing the scene drops the dialog untapped. Nothing was taken, so the code must not count
    // as used or as still being offered.
    scene = test::showScene();
    test::runFrames();
    redeem("WELCOME");
    EXPECT_THAT(open<BonusConfirmDialog>(), SizeIs(1));
}

TEST_F(RewardCodes, ALevelCodeJumpsAndCannotLeaveItsPath) {
    // The code holds characters that mean something in a URL. The server finds this entry only if
    // the code arrives whole, rather than climbing out of bonus/ or starting a query.
    server.writeOverride("codes.json", {{"../user?x", {{"type", "PUZZLEINDEX"}, {"count", 30}}}});
    for (const char* code : {"", ".", "..", "../user?x"}) redeem(code);
    EXPECT_THAT(readMessages(), ElementsAre("Go to level 30."));
    // Messages and codes count levels from 1 and the index from 0, so level 30 is index 29.
    EXPECT_EQ(user().getClassicIndex(), 29);
    EXPECT_THAT(java.events("RedeemToken"), SizeIs(2));
    EXPECT_TRUE(RedeemStore::shared()->isTokenConsumed("../user?x"));
}

TEST_F(RewardCodes, AnAnswerThatGivesNothingLeavesTheCodeUnused) {
    // A balance other than the starting one, so that a payment and a reset would both show.
    user().updateCoins(321);
    const std::string expired = "The reward is expired.";
    const std::string upgrade = "Please upgrade to the latest version.";
    const struct {
        int status;
        const char* body;
        const char* reason;
        std::vector<std::string> messages;
    } cases[] = {
        {500, "{}", "show", {}},
        {200, R"({"status": 1})", "expired", {expired}},
        {200, "<html>", "expired", {expired}},
        {200, "[]", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "COIN", "count": "9"}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "COIN", "count": -30}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "COIN", "count": 0}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "COIN", "count": 1000001}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "COIN", "count": 2147483647}})", "unknow", {}},
        // A count that is not whole would be cut down, and one that does not fit read as nothing.
        {200, R"({"status": 0, "content": {"type": "COIN", "count": 2.5}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "COIN", "count": 1e300}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "PUZZLEINDEX", "count": 12.5}})", "unknow", {}},
        {200, R"({"status": 0, "content": {"type": "GEMS", "count": 9}})", "upgrade", {upgrade}},
        {200,
         R"({"status": 0, "content": {"type": "PUZZLEINDEX", "count": 0}})",
         "success",
         {"Go to level 0.", upgrade}},
        // Past the last of the 120 levels, and at the largest number, whose next level would wrap.
        {200,
         R"({"status": 0, "content": {"type": "PUZZLEINDEX", "count": 121}})",
         "success",
         {"Go to level 121.", upgrade}},
        {200,
         R"({"status": 0, "content": {"type": "PUZZLEINDEX", "count": 2147483647}})",
         "success",
         {"Go to level 2147483647.", upgrade}},
        // Past the last event that the game takes, 9999.
        {200,
         R"({"status": 0, "content": {"type": "EVENTINDEX", "count": 10000}})",
         "success",
         {"Go to event 10000.", upgrade}},
        {200,
         R"({"status": 0, "content": {"type": "EVENTINDEX", "count": 2147483647}})",
         "success",
         {"Go to event 2147483647.", upgrade}},
    };
    // The same code serves each case, which works only as long as no earlier case has used it up.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.body);
        server.answer("bonus/", expected.status, expected.body);
        redeem("CODE");
        // Read before the messages are closed: "success" here means that an offer was shown, and a
        // level or event out of range is turned down only at the tap, with the upgrade notice.
        EXPECT_EQ(lastReason(), expected.reason);
        EXPECT_EQ(readMessages(), expected.messages);
        EXPECT_FALSE(RedeemStore::shared()->isTokenConsumed("CODE"));
    }
    // A coin payment lands some time after its tap, so wait before checking that none came.
    runSeconds(2);
    EXPECT_EQ(user().getCoins(), 321);
    EXPECT_EQ(user().getClassicIndex(), 0);
    EXPECT_EQ(TravelEventManager::getFinishEventIndex(), 0);
    EXPECT_THAT(java.events("Coin_get"), testing::IsEmpty());
}

TEST_F(RewardCodes, ManyLinksThatCannotPayShowEachMessageOnceAtATime) {
    constexpr int kLinks = 300;
    server.answer("bonus/", 200, R"({"status": 1})");
    for (int link = 0; link < kLinks; ++link) RedeemStore::shared()->redeemToken("CODE" + std::to_string(link));
    // The answers must all be in before the dialogs are counted, or a late one could still open
    // another.
    server.waitFor("bonus/", kLinks);
    runSeconds(0.6f);
    EXPECT_THAT(open<BonusConfirmDialog>(), SizeIs(1));
    EXPECT_EQ(
        std::ranges::count(java.events("RedeemToken"), Json("expired"), [](const Json& e) { return e["reason"]; }),
        kLinks);

    // Each message comes again once the last one has been read. An offer is one at a time too: the code whose offer
    // found another open stays unused, for its link to bring again.
    redeem("CODE0");
    server.answer("bonus/", 200, R"({"status": 0, "content": {"type": "PUZZLEINDEX", "count": 7}})");
    for (const char* code : {"A", "B"}) redeem(code);
    // The unread refusal and A's offer. Different messages may stand side by side, but B's offer,
    // which reads the same as A's, opened nothing.
    EXPECT_THAT(open<BonusConfirmDialog>(), SizeIs(2));
    EXPECT_THAT(readMessages(), testing::UnorderedElementsAre("The reward is expired.", "Go to level 7."));
    EXPECT_TRUE(RedeemStore::shared()->isTokenConsumed("A"));
    EXPECT_FALSE(RedeemStore::shared()->isTokenConsumed("B"));
    redeem("B");
    EXPECT_THAT(readMessages(), ElementsAre("Go to level 7."));
    server.answer("bonus/", 200, R"({"status": 1})");
    redeem("CODE1");
    EXPECT_THAT(readMessages(), ElementsAre("The reward is expired."));
}

TEST_F(RewardCodes, ALinkReachesTheServerWhileDownloadsFromItDripAndIsHeardAgainAfterwards) {
    constexpr int kConnectionsPerHost = 8;
    const std::string expired = R"({"status": 1})";
    {
        test::DrippingServer host("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(expired.size()) + "\r\n\r\n" +
                                  expired);
        kBaseUrl = host.getUrl() + "api/";
        Downloader downloader;
        // Two more downloads than the host gets connections: 8 drip and 2 wait. A link that shared
        // their queue would wait behind them.
        for (int file = 0; file < kConnectionsPerHost + 2; ++file) {
            downloader.download(host.getUrl() + "files/" + std::to_string(file), dataPath("file"));
        }
        test::pumpUntil([&] { return host.countDripping() == kConnectionsPerHost; });
        RedeemStore::shared()->redeemToken("CODE");
        test::pumpUntil([&] { return find<Label>("label_text") != nullptr; });
        EXPECT_EQ(host.countDripping(), kConnectionsPerHost) << "the answer came while they dripped";
    }  // The downloads end with their server.
    runSeconds(0.6f);
    EXPECT_THAT(readMessages(), ElementsAre("The reward is expired."));

    // The address is global and still names the host that has just gone, so it must point back at
    // the fixture's server before the next request.
    kBaseUrl = server.get().getApiUrl();
    server.answer("bonus/", 200, expired);
    redeem("CODE");
    EXPECT_THAT(readMessages(), ElementsAre("The reward is expired."));
}

TEST_F(RewardCodes, TheLargestAmountAndTheLastLevelAreTaken) {
    server.writeOverride("codes.json", {{"MILLION", {{"type", "COIN"}, {"count", 1'000'000}}},
                                        {"LAST", {{"type", "PUZZLEINDEX"}, {"count", 120}}}});
    redeem("MILLION");
    // Takes the coin offer and closes it first, as a second offer is dropped while one is open.
    press("btn_ok");
    runSeconds(2);
    redeem("LAST");
    EXPECT_THAT(readMessages(), ElementsAre("Go to level 120."));
    // Both limits are inclusive: 50 + 1,000,000 coins, and level 120 as index 119. One more of
    // either is refused in the table of answers above.
    EXPECT_EQ(std::pair(user().getCoins(), user().getClassicIndex()), std::pair(1'000'050, 119));
    for (const char* code : {"MILLION", "LAST"}) EXPECT_TRUE(RedeemStore::shared()->isTokenConsumed(code));
}

TEST_F(RewardCodes, ACreditThatCannotBeMadeLeavesTheCodeUnused) {
    // Leaves room for 100 coins where the code pays 250. The credit must be refused whole, neither
    // cut to 100 nor recorded as a use.
    user().updateCoins(UserData::kMostCoins - 100);
    redeem("WELCOME");
    press("btn_ok");
    runSeconds(2);
    EXPECT_EQ(user().getCoins(), UserData::kMostCoins - 100);
    EXPECT_FALSE(RedeemStore::shared()->isTokenConsumed("WELCOME"));
    EXPECT_THAT(server.query("SELECT * FROM consumed_codes"), testing::IsEmpty());
}

}  // namespace
