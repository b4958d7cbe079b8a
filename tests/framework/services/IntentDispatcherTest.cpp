/*
 * Checks which links the dispatcher accepts and which code it redeems from them. Until the first
 * processCachedUrl a link is only kept, and a later one replaces it; from then on links are
 * handled as they arrive.
 */
#include "Velko/Classes/services/IntentDispatcher.h"
#include "engine/core/Log.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/Frames.h"

using testing::ElementsAre;
using IntentDispatcherTest = ServicesFixture;

TEST_F(IntentDispatcherTest, KeepsTheLatestLinkUntilReadyAndLogsNoCode) {
    std::string logged;
    engine::log::setSink([&](engine::log::Level, const std::string& line) { logged += line; });
    EXPECT_TRUE(IntentDispatcher::dispatchIntent("zozeduvid://b/SECRET1"));
    EXPECT_TRUE(IntentDispatcher::dispatchIntent("https://a.example/b/SECRET2"));
    EXPECT_TRUE(game->redeemed.empty());
    IntentDispatcher::processCachedUrl();
    // The second call finds nothing left, so the code is redeemed once.
    IntentDispatcher::processCachedUrl();
    // The sink refers to the local `logged`, so it has to be removed before the test returns.
    engine::log::setSink(nullptr);

    EXPECT_THAT(game->redeemed, ElementsAre("SECRET2"));
    EXPECT_THAT(logged, testing::HasSubstr("IntentDispatcherImpl dispatchIntent : "));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(IntentDispatcherTest, KnowsItsLinkForms) {
    IntentDispatcher::processCachedUrl();
    for (const char* url :
         {"zozeduvid://b/A", "zozeduvid://x/b/B", "https://a.example/b/C/more?q", "zozeduvid://b/D/e%20f"}) {
        EXPECT_TRUE(IntentDispatcher::dispatchIntent(url)) << url;
    }
    // Refused are an empty or absent code, a scheme in capitals, a link without a scheme, and
    // codes made of dots, even when percent-encoded.
    for (const char* url : {"zozeduvid://b/", "zozeduvid://b", "ZOZEDUVID://b/A", "/b/", "b/CODE", "zozeduvid://b/..",
                            "x://y/b/%2E", "not a link", "", "x://y/openMarket"}) {
        EXPECT_FALSE(IntentDispatcher::dispatchIntent(url)) << url;
    }
    // The third link's code ends at the next slash, while the fourth keeps its slash and has its
    // %20 decoded.
    EXPECT_THAT(game->redeemed, ElementsAre("A", "B", "C", "D/e f"));

    test::showScene();
    EXPECT_TRUE(IntentDispatcher::dispatchIntent("x://y/openMarket/extra"));
    EXPECT_EQ(game->updatePrompts, 1);
}
