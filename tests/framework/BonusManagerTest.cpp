/*
 * Redeems bonus tokens against the local test server and checks who gets the rewards, what is
 * remembered and when the player sees a message. The redeem helper starts a request and collects
 * the rewards handed to its callback in answers; settle must run before these are read. The
 * callback's return value says whether the caller takes the rewards, and only taking them uses up
 * the token. A last test covers the store links and lookups for other games.
 */
#include "Velko/Classes/services/BonusManager.h"
#include "Velko/Classes/services/MoreGames.h"
#include "Velko/Classes/voui/ConfirmDialog.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/Frames.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Json kCoins{{"type", "COIN"}, {"count", 5}};
const Json kRewards = Json::array({kCoins});

class Bonus : public ServicesFixture {
protected:
    /// With characters that would change the path unless they were escaped.
    const std::string token = "a/b?c #é";

    Bonus() {
        SpriteFrameCache::get().addSpriteFramesWithFile("voui/voui.plist");
        server.writeOverride("codes.json", {{token, kCoins}});
    }

    void redeem(const std::string& code, bool take = true) {
        BonusManager::shared()->redeemToken(code, [this, take](bool granted, const Json& rewards) {
            // The flag and the rewards must agree: a refusal comes with Json("") in place of
            // rewards.
            EXPECT_EQ(granted, rewards != Json(""));
            answers.push_back(rewards);
            return take;
        });
    }

    int messagesShown() const {
        return std::ranges::count_if(scene->getChildren(),
                                     [](Node* child) { return dynamic_cast<voui::ConfirmDialog*>(child); });
    }

    RefPtr<Scene> scene = test::showScene();
    std::vector<Json> answers;
};

TEST_F(Bonus, ATokenIsUsedUpOnlyByTheFirstCallerWhoTakesIt) {
    // The caller declines, so the token must still be good for the next one.
    redeem(token, false);
    settle();
    EXPECT_FALSE(BonusManager::shared()->isTokenConsumed(token));

    server.answer("bonus/consume/", 200, Json{{"payload", {{"status", 0}, {"rewards", kRewards}}}}.dump());
    redeem(token);
    // Both calls are made before settle, so the second starts without waiting for the first, and
    // yet only one may get the rewards.
    redeem(token);
    settle();
    EXPECT_THAT(answers, ElementsAre(kRewards, kRewards, Json("")));

    const int requests = server.count("bonus/");
    redeem(token);
    settle();
    EXPECT_EQ(answers.size(), 4u);
    // A token known to be used is refused without asking the server again. Together with the
    // refusal above that makes two messages.
    EXPECT_EQ(server.count("bonus/"), requests);
    EXPECT_EQ(messagesShown(), 2);
}

TEST_F(Bonus, ARefusalIsToldButAFailureIsSilent) {
    // These codes bring neither a request nor an answer nor a message; otherwise the first IsEmpty
    // and the message count below would fail.
    for (const char* code : {"", ".", ".."}) redeem(code);
    settle();
    EXPECT_EQ(server.count(), 0);

    const auto answersTo = [&](int status, const char* body) {
        server.answer("bonus/", status, body);
        redeem(token);
        settle();
        // Hands over the answers and empties the list, so each case sees just its own.
        return std::exchange(answers, {});
    };
    EXPECT_THAT(answersTo(500, R"({"payload": {"status": 0}})"), IsEmpty());
    for (const char* body : {"[]", R"({"payload": 3})"}) EXPECT_THAT(answersTo(200, body), IsEmpty()) << body;
    for (const char* body : {"<html>", "{}", R"({"payload": {"status": 1}})", R"({"payload": {"status": "0"}})"}) {
        EXPECT_THAT(answersTo(200, body), ElementsAre(Json(""))) << body;
    }
    // One message for each of the four refusals; the failed requests and the two misshapen bodies
    // before them add none.
    EXPECT_EQ(messagesShown(), 4);
    EXPECT_FALSE(BonusManager::shared()->isTokenConsumed(token));
}

TEST_F(Bonus, ConsumedTokensAreKeptInOrderAndTheServerIsTold) {
    // Reading stops at the 7, which is no string: "m" before it is kept and "lost" after it is
    // not.
    files::write(stored("vk_bns"), toMsgPack({{"tokens", {"m", 7, "lost"}}}));
    BonusManager::shared()->consumeToken("z");
    BonusManager::shared()->consumeToken(token);
    settle();

    EXPECT_EQ(tryParseMsgPack(files::read(stored("vk_bns"))), (Json{{"tokens", {token, "m", "z"}}}));
    // A new manager knows the token only from the file.
    EXPECT_TRUE(BonusManager().isTokenConsumed("z"));
    // The fixture's codes do not include "z", so just the known token is recorded, and in its
    // unescaped form.
    EXPECT_EQ(server.query("SELECT code FROM consumed_codes"), Json::array({{{"code", token}}}));
}

TEST(MoreGames, TheReferrerIsOneQueryValue) {
    const std::string package = getProductPackageName(kMoreGameProductType::kMaze);
    // The = and & inside the referrer are escaped as %3D and %26; bare, they would split it into
    // separate query parameters.
    EXPECT_THAT(getMoreGameProductUrl(kMoreGameProductType::kMaze, "home"),
                testing::EndsWith("details?id=" + package +
                                  "&referrer=utm_source%3Dtrundle%26utm_medium%3Dmore_games%26utm_campaign%3Dhome"));
    EXPECT_THAT(getFbInfoByPackageName(package), testing::StartsWith("fb"));
    EXPECT_EQ(getFbInfoByPackageName("com.example"), "");
    // The value 8 names no product and must give an empty name instead of reading out of range.
    EXPECT_EQ(getProductPackageName(static_cast<kMoreGameProductType>(8)), "");
}

}  // namespace
