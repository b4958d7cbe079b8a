#include <filesystem>
#include <set>
#include <thread>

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
#include "tests/game/player/PlayerFixture.h"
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

    AccountStore::Completion record() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    static void signInAsAda() {
        account().signInAnonymously(nullptr);
        runFrames();
        account().onFacebookRsp("ada", "secret", "Ada", "");
        runFrames(4);
    }

    test::TestServer server;
    std::vector<bool> answers;
};

TEST_F(Account, CallersShareOneRegistrationWhoseRecordOnlyTheOwnerCanRead) {
    account().signInAnonymously(record());
    account().signInAnonymously(record());
    runFrames();
    const std::string token = account().getToken();
    account().loadData();
    account().signInAnonymously(record());

    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_EQ(server.count("user/register"), 1);
    EXPECT_EQ(account().getToken(), token);
    EXPECT_TRUE(account().isGuest());
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataPath("guid")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Account, ARegistrationWithoutATokenChangesNothing) {
    files::write(dataPath("guid"), toMsgPack({{"id", 7}, {"name", 3}}));
    for (const auto& [status, body] : {std::pair(200, R"({"id": 9})"), {200, "<html>"}, {500, R"({"token": "t"})"}}) {
        server.answer("user/register", status, body);
        account().signInAnonymously(record());
        runFrames();
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false));
    EXPECT_EQ(account().getAccountId(), 7);
}

TEST_F(Account, ATokenThatCannotBeSentIsRefusedLikeAMissingOne) {
    const std::string unsendable[] = {"bad\r\nX-Evil: 1", "bad\n",    std::string("nul\0x", 5),
                                      " padded",          "padded\t", "del\x7f"};
    for (const std::string& token : unsendable) {
        server.answer("user/register", 200, Json{{"id", 9}, {"token", token}}.dump());
        account().signInAnonymously(record());
        runFrames();
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, false, false));
    EXPECT_FALSE(files::exists(dataPath("guid")));
    EXPECT_EQ(account().getAccountId(), 0);

    // The next registration is not held up, and its token reaches the server.
    server.answerNormally("user/register");
    account().signInAnonymously(record());
    runFrames();
    orrin::NetworkUtils::GET("accountData/v2", [this](bool ok, const std::string& /*body*/) { answers.push_back(ok); });
    runFrames();
    EXPECT_THAT(answers, ElementsAre(false, false, false, false, false, false, true, true));
    EXPECT_EQ(server.count("user/register"), 7);
    EXPECT_EQ(server.requests("accountData/v2").at(0).header("x-vob-session-token"), account().getToken());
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
    EXPECT_EQ(user().getClassicIndex(), 11);
}

TEST_F(Account, SigningOutLeavesTheProgressWithTheAccount) {
    user().updateClassicIndex(11);
    user().updateCoins(300);
    SkinManager::unlockSkin(kSkinType::kCar, kSkinForSale);
    SkinManager::activeSkin(kSkinType::kCar, kSkinForSale);
    Settings::set(Settings::kCityUnlocked, 2);
    Settings::set(Settings::kSoundOn, false);
    const auto progress = [] {
        return std::tuple(user().getClassicIndex(), user().getCoins(), SkinManager::activeCar()->getId());
    };
    signInAsAda();
    const std::string token = account().getToken();

    account().signOutByUser();
    runFrames();
    EXPECT_EQ(progress(), std::tuple(0, 50, 0));
    EXPECT_EQ(Settings::getInt(Settings::kCityUnlocked, -1), 0);
    EXPECT_FALSE(Settings::getBool(Settings::kSoundOn, true));
    EXPECT_TRUE(account().isGuest());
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
    EXPECT_EQ(server.count("user/register"), 2);
    EXPECT_EQ(user().getClassicIndex(), 11);
}

TEST_F(Account, ASaveThatArrivesAfterSigningOutIsNotMerged) {
    user().updateClassicIndex(11);
    signInAsAda();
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
    const auto signInWith = [&](const std::string& idToken) {
        press("btn_sign_google");
        EXPECT_TRUE(LoadingLayer::getCurrent());
        account().onGoogleRsp("", idToken, "", "");
        test::runSeconds(2);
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
    java.setConfig("login_guide_interval", std::string("5,junk,,99999999999999999999, 10,20"));
    std::vector<int> shownAt;
    for (const int level : {1, 5, 5, 6, 10, 5}) {
        user().updateClassicIndex(level - 1);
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
    reporter = {};

    EXPECT_THAT(given, SizeIs(testing::Ge(4)));
    EXPECT_THAT(read, testing::IsSubsetOf(given));
}

}  // namespace
