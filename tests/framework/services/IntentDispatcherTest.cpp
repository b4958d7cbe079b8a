#include "Velko/Classes/services/IntentDispatcher.h"
#include "engine/core/Log.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/Frames.h"

using testing::ElementsAre;
using IntentDispatcherTest = ServicesFixture;

TEST_F(IntentDispatcherTest, KeepsTheLatestLinksInOrderUntilReadyAndLogsNoCode) {
    std::vector<std::string> logged;
    engine::log::setSink([&](engine::log::Level, const std::string& line) { logged.push_back(line); });
    constexpr int kMost = IntentDispatcher::kMostWaitingLinks;
    std::vector<std::string> kept;
    for (int each = 1; each <= kMost + 2; ++each) {
        const std::string code = "SECRET" + std::to_string(each);
        EXPECT_TRUE(
            IntentDispatcher::dispatchIntent(each % 2 ? "zozeduvid://b/" + code : "https://a.example/b/" + code));
        if (each > 2) kept.push_back(code);
    }
    EXPECT_TRUE(game->redeemed.empty());
    IntentDispatcher::processCachedUrl();
    IntentDispatcher::processCachedUrl();
    engine::log::setSink(nullptr);

    EXPECT_EQ(game->redeemed, kept);
    EXPECT_EQ(std::ranges::count(logged,
                                 "A link is dropped: 10 wait for the game already, and a later one takes its "
                                 "place"),
              2);
    for (const std::string& line : logged) EXPECT_THAT(line, testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(IntentDispatcherTest, KnowsItsLinkForms) {
    IntentDispatcher::processCachedUrl();
    for (const char* url :
         {"zozeduvid://b/A", "zozeduvid://x/b/B", "https://a.example/b/C/more?q", "zozeduvid://b/D/e%20f"}) {
        EXPECT_TRUE(IntentDispatcher::dispatchIntent(url)) << url;
    }
    for (const char* url : {"zozeduvid://b/", "zozeduvid://b", "ZOZEDUVID://b/A", "/b/", "b/CODE", "zozeduvid://b/..",
                            "x://y/b/%2E", "not a link", "", "x://y/openMarket"}) {
        EXPECT_FALSE(IntentDispatcher::dispatchIntent(url)) << url;
    }
    EXPECT_THAT(game->redeemed, ElementsAre("A", "B", "C", "D/e f"));

    test::showScene();
    EXPECT_TRUE(IntentDispatcher::dispatchIntent("x://y/openMarket/extra"));
    EXPECT_EQ(game->updatePrompts, 1);
}
