/*
 * Runs the account store against a test server: guest registration, signing in and out, the cloud
 * save and the dialogs around them. A scenario makes its calls, lets runFrames carry requests and
 * answers through, and then compares the store's state with what the server counted and what the
 * Java side logged. How many frames run, and what is called before them, is therefore part of the
 * scenario. Completions made by record() append to one shared list in order of arrival, so a check
 * of that list covers both how many callbacks came and how they ended.
 */
#include <filesystem>
#include <set>
#include <thread>

#include "Velko/Classes/net/BaseUrl.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/util/Make.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/app/LoadingLayer.h"
#include "game/app/SplashScene.h"
#include "game/player/account/AccountStore.h"
#include "game/player/account/SignGuideDialog.h"
#include "game/player/account/SignInDialog.h"
#include "game/player/account/SignOutDialog.h"
#include "game/player/account/SignResultDialogs.h"
#include "server/routes/AccountBounds.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/RawServer.h"
#include "tests/support/TestServer.h"

using namespace engine;
using test::runFrames;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Account : public PlayerFixture {
protected:
    Account() { java.answer("getVersion", std::string("1.3.0")); }

    static AccountStore& account() { return *AccountStore::shared(); }

    // The completion captures the fixture, so it may only run while the test's fixture is alive.
    AccountStore::Completion record() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    // The guest registration has to finish before Facebook's answer is played in, which is why
    // frames run between the two calls. The answer is given to the store directly, without a
    // Facebook dialog. The four frames after it leave time for the requests that follow from
    // signing in.
    static void signInAsAda() {
        account().signInAnonymously(nullptr);
        runFrames();
        account().onFacebookRsp("ada", "secret", "Ada", "");
        runFrames(4);
    }

    // GoogleTest builds a new fixture for each test, so request counts start at zero and an answer
    // set in one test does not reach the next.
    test::TestServer server;
    std::vector<bool> answers;
};

TEST_F(Account, CallersShareOneRegistrationWhoseRecordOnlyTheOwnerCanRead) {
    // The first two calls come before a frame has run, so they have to share the request under
    // way. The third comes after loadData() has read the stored token back, and is answered true
    // without another frame or request.
    account().signInAnonymously(record());
    account().signInAnonymously(record());
    runFrames();
    const std::string token = account().getToken();
    account().loadData();
    account().signInAnonymously(record());

    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_EQ(server.count("user/register"), 1);
    // The server takes a registration only as a small body of JSON, which no web page may send without asking.
    const server::Request sent = server.requests("user/register").front();
    EXPECT_EQ(sent.header("content-type"), "application/json");
    EXPECT_THAT(sent.body, testing::StartsWith("{"));
    // The bound is the server's own constant, so a client body that outgrows it fails here rather
    // than at a real registration.
    EXPECT_LE(sent.body.size(), server::accounts::kMaxDeviceBytes);
    EXPECT_EQ(account().getToken(), token);
    EXPECT_TRUE(account().isGuest());
    using std::filesystem::perms;
    // The comparison is for equality, so a permission for group or others would fail it too.
    EXPECT_EQ(std::filesystem::status(dataPath("guid")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Account, ARegistrationWithoutATokenChangesNothing) {
    // The stored record has an id but no token, so signing in still has to register. Its 7 must
    // survive an answer that offers 9, and the name is a number where text would be expected.
    files::write(dataPath("guid"), toMsgPack({{"id", 7}, {"name", 3}}));
    // The three answers fail in different ways: good JSON without a token, a body that is no JSON,
    // and a token that comes with an error status.
    for (const auto& [status, body] : {std::pair(200, R"({"id": 9})"), {200, "<html>"}, {500, R"({"token": "t"})"}}) {
        server.answer("user/register", status, body);
        account().signInAnonymously(record());
        runFrames();
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(account().getAccountId(), 7);
}

/// What a server that answers "user/register" with this token sends.
std::string registration(const std::string& token) {
    // The length is counted after dump(), so it includes the quoting and whatever length the token
    // has.
    const std::string body = Json{{"id", 9}, {"token", token}}.dump();
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The longest token that is still accepted: 4096 characters are kept, 4097 are refused.
constexpr std::size_t kLongestToken = 4096;

TEST_F(Account, ATokenThatCannotBeSentIsRefusedLikeAMissingOneAndNotAskedForWithoutEnd) {
    // How many registrations a launch makes on its own after refused tokens, beyond those that a
    // caller asks for.
    constexpr int kRenewals = 2;
    const std::string unsendable[] = {"bad\r\nX-Evil: 1",
                                      "bad\n",
                                      std::string("nul\0x", 5),
                                      " padded",
                                      "padded\t",
                                      "del\x7f",
                                      std::string(kLongestToken + 1, 't'),
                                      std::string(9000, 't')};
    for (const std::string& token : unsendable) {
        files::write(dataPath("guid"), toMsgPack({{"id", 7}, {"token", token}}));
        account().loadData();
        EXPECT_EQ(account().getToken(), "") << "as stored";
        // Removing the file and loading again also drops the stored id 7, so that the check for id
        // 0 below speaks of the registrations alone.
        files::remove(dataPath("guid"));
        account().loadData();

        server.answer("user/register", 200, Json{{"id", 9}, {"token", token}}.dump());
        account().signInAnonymously(record());
        runFrames(kRenewals + 2);
    }
    EXPECT_THAT(answers, testing::Each(false));
    // Each() also accepts an empty list, so the count is needed to show that every caller was
    // answered, and only once.
    EXPECT_THAT(answers, SizeIs(std::size(unsendable)));
    EXPECT_FALSE(files::exists(dataPath("guid")));
    EXPECT_EQ(account().getAccountId(), 0);
    // The first refusal is followed by new registrations until the launch has made enough of them.
    EXPECT_EQ(server.count("user/register"), std::ssize(unsendable) + kRenewals);

    // The player's own registration is not held up, and its token reaches the server.
    server.answerNormally("user/register");
    account().signInAnonymously(record());
    runFrames();
    orrin::NetworkUtils::GET("accountData/v2", [this](bool ok, const std::string& /*body*/) { answers.push_back(ok); });
    runFrames();
    // The eight refusals are still in the list, so only the last two answers count here: the
    // registration and the request that uses its token.
    EXPECT_THAT(std::vector(answers.end() - 2, answers.end()), ElementsAre(true, true));
    EXPECT_EQ(server.requests("accountData/v2").at(0).header("x-vob-session-token"), account().getToken());
}

TEST_F(Account, ARefusedTokenLeadsToOneNewRegistrationInTheSameLaunch) {
    for (const std::size_t length : {kLongestToken + 1, kLongestToken}) {
        files::remove(dataPath("guid"));
        account().loadData();
        const std::string token(length, 't');
        {
            // This server gives out the token under test. The address is put back before frames
            // run, so a registration that follows a refusal goes to the ordinary test server,
            // which counts it.
            test::RawServer refusing(registration(token));
            kBaseUrl = refusing.getUrl() + "api/";
            account().signInAnonymously(record());
            refusing.received();
        }
        kBaseUrl = server.get().getApiUrl();
        runFrames(3);
        if (length > kLongestToken) {
            EXPECT_EQ(server.count("user/register"), 1) << "the one after the refusal";
            EXPECT_NE(account().getToken(), token);
        } else {
            EXPECT_EQ(account().getToken(), token);
        }
    }
    // The caller is answered once in each round. After the refused token it hears how the renewal
    // ended, not that the first token was unusable.
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Account, ARequestThatNeededAnAccountRegistersOne) {
    server.answer("user/register", 500);
    account().signInAnonymously(record());
    runFrames();
    server.answerNormally("user/register");
    // There is no token yet, so this request fails, and it is not repeated once the registration
    // it sets off has succeeded. That gives two false answers but two registrations.
    orrin::NetworkUtils::GET("accountData/v2", [this](bool ok, const std::string& /*body*/) { answers.push_back(ok); });
    runFrames(3);

    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(server.count("user/register"), 2);
    EXPECT_NE(account().getToken(), "");
}

TEST_F(Account, AGuestHasNoCloudSaveAndCannotSignOut) {
    account().signInAnonymously(nullptr);
    runFrames();
    user().updateClassicIndex(11);
    account().uploadDataToServer(record());
    account().syncDataFromServer(record());
    account().signOutByUser();
    runFrames();

    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(server.count("accountData"), 0);
    // Signing out for real sets the index to 0, as the next test shows, so 11 means that the
    // guest's attempt changed nothing.
    EXPECT_EQ(user().getClassicIndex(), 11);
}

TEST_F(Account, SigningOutLeavesTheProgressWithTheAccount) {
    user().updateClassicIndex(11);
    user().updateCoins(300);
    SkinManager::unlockSkin(kSkinType::kCar, kSkinForSale);
    SkinManager::activeSkin(kSkinType::kCar, kSkinForSale);
    Settings::set(Settings::kCityUnlocked, 2);
    Settings::set(Settings::kSoundOn, false);
    // A lambda, so that each check reads the current values again.
    const auto progress = [] {
        return std::tuple(user().getClassicIndex(), user().getCoins(), SkinManager::activeCar()->getId());
    };
    signInAsAda();
    const std::string token = account().getToken();

    account().signOutByUser();
    runFrames();
    // A new player's state: no levels passed, 50 coins and car 0.
    EXPECT_EQ(progress(), std::tuple(0, 50, 0));
    EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, -1), 0);
    // The sound setting belongs to the device and outlives the sign-out; only clearData() below
    // resets it. The default of true makes a lost setting fail here.
    EXPECT_FALSE(Settings::getBool(Settings::kSoundOn, true));
    EXPECT_TRUE(account().isGuest());
    // The player is a guest again under a newly registered token, neither without one nor with the
    // old one.
    EXPECT_THAT(account().getToken(), testing::Not(testing::AnyOf("", token)));

    signInAsAda();
    EXPECT_EQ(progress(), std::tuple(11, 300, kSkinForSale));

    account().clearData();
    EXPECT_EQ(progress(), std::tuple(0, 50, 0));
    EXPECT_TRUE(Settings::getBool(Settings::kSoundOn, true));
    runFrames();
}

TEST_F(Account, ARejectedTokenCostsTheAccountButNotTheProgress) {
    signInAsAda();
    user().updateClassicIndex(11);
    server.revokeTokens();
    account().uploadDataToServer(record());
    runFrames(3);

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(account().isGuest());
    // One registration came from signing in, the other replaced the revoked token.
    EXPECT_EQ(server.count("user/register"), 2);
    EXPECT_EQ(user().getClassicIndex(), 11);

    // A server that rejects every token is not asked for new ones without end; the next launch asks again.
    server.answer("accountData/v2", 403);
    for (int request = 0; request < 5; ++request) {
        orrin::NetworkUtils::GET("accountData/v2", nullptr);
        runFrames(3);
    }
    // Five more rejected requests add only one registration, because the renewal above already
    // used up part of the launch's allowance of two: 1 + 2 = 3.
    EXPECT_EQ(server.count("user/register"), 3);
}

TEST_F(Account, ASaveThatArrivesAfterSigningOutIsNotMerged) {
    user().updateClassicIndex(11);
    signInAsAda();
    // No frame runs between these two calls, so the save is still on its way when the account is
    // left. Merging it would bring the 11 levels back.
    account().syncDataFromServer(record());
    account().signOutByUser();
    runFrames(3);

    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(user().getClassicIndex(), 0);
}

TEST_F(Account, TheOfferStaysOpenAfterAFailureAndClosesAfterSuccess) {
    std::vector<int> results;
    orrin::show<SignInDialog>()->setCallback([&](int result) { results.push_back(result); });
    test::runSeconds(1);
    EXPECT_FALSE(find("btn_sign_apple"));
    // Pressing the button needs the offer to be open, so each further call also shows that the
    // failure before it did not close the dialog.
    const auto signInWith = [&](const std::string& idToken) {
        press("btn_sign_google");
        EXPECT_TRUE(LoadingLayer::getCurrent());
        account().onGoogleRsp("", idToken, "", "");
        test::runSeconds(2);
        // The two checks together say that exactly one result dialog is open: the error while the
        // player is a guest, the success otherwise.
        EXPECT_EQ(open<SignErrorDialog>().empty(), !account().isGuest());
        EXPECT_EQ(open<SignSuccessDialog>().empty(), account().isGuest());
        press("btn_ok");
    };

    signInWith("");
    server.answer("user/bindGoogle", 200, "<html>");
    signInWith("ada");
    EXPECT_THAT(java.events("SignIn_error"), SizeIs(2));
    EXPECT_THAT(java.events("SignIn_Google_success"), IsEmpty());

    server.answerNormally("user/bindGoogle");
    signInWith("ada");
    EXPECT_THAT(results, ElementsAre(SignInDialog::kFailed, SignInDialog::kFailed, SignInDialog::kSignedIn));
    EXPECT_THAT(java.events("SignIn_Google_success"), SizeIs(1));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Account, WithoutAServerSigningInOnlyLiftsTheCover) {
    server.stop();
    orrin::show<SignInDialog>();
    test::runSeconds(1);
    press("btn_sign_fb");
    EXPECT_FALSE(LoadingLayer::getCurrent());
    EXPECT_THAT(open<SignErrorDialog>(), IsEmpty());
}

TEST_F(Account, TheGuideShowsOnceAtEachListedLevelAndOnlyToAGuest) {
    // Entries that are no number or too large are skipped without spoiling the rest, and the space
    // before 10 does no harm.
    java.setConfig("login_guide_interval", std::string("5,junk,,99999999999999999999, 10,20"));
    std::vector<int> shownAt;
    for (const int level : {1, 5, 5, 6, 10, 5}) {
        user().updateClassicIndex(level - 1);
        // Asking is what uses a level up: no dialog is shown in this loop, yet the second 5 in a
        // row is answered with no. Levels count from one, so level 5 is index 4.
        if (SignGuideDialog::isReady()) shownAt.push_back(level);
    }
    EXPECT_THAT(shownAt, ElementsAre(5, 10));

    user().updateClassicIndex(19);
    orrin::show<SignGuideDialog>();
    EXPECT_THAT(find<Label>("label_desc")->getString(), testing::HasSubstr("20"));
    signInAsAda();
    EXPECT_FALSE(SignGuideDialog::isReady());
}

TEST_F(Account, TheSignOutDialogStartsTheGameOver) {
    user().updateClassicIndex(11);
    signInAsAda();
    // The check at the top of the second pass shows that "btn_later" left the player signed in.
    for (const char* button : {"btn_later", "btn_sign_out"}) {
        EXPECT_FALSE(account().isGuest());
        orrin::show<SignOutDialog>();
        test::runSeconds(1);
        press(button);
    }
    EXPECT_TRUE(dynamic_cast<SplashScene*>(Director::get().getRunningScene()));
    EXPECT_EQ(user().getClassicIndex(), 0);
}

TEST_F(Account, AnotherThreadReadsOnlyWholeTokensWhileTheyChange) {
    // The empty token is listed from the start, because the other thread may read before the first
    // registration.
    std::set<std::string> given{""}, read;
    std::jthread reporter([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) read.insert(orrin::game().getAccountToken());
    });
    for (int round = 0; round < 3; ++round) {
        account().signInAnonymously(nullptr);
        runFrames(2);
        given.insert(account().getToken());
        account().signOut();
        runFrames(2);
        given.insert(account().getToken());
    }
    // Assigning an empty jthread stops and joins the old one. Only then may this thread look at
    // the set that the other one was filling.
    reporter = {};

    // The empty token and at least one new token per round, which shows that the value really
    // changed while it was being read.
    EXPECT_THAT(given, SizeIs(testing::Ge(4)));
    EXPECT_THAT(read, testing::IsSubsetOf(given));
}

}  // namespace
