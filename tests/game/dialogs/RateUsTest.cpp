/*
 * Rates the game in the dialog and follows what each choice sets off. Five stars end the dialog
 * and lead to the store's review, while fewer open a comment page whose text goes to the rating
 * server and the feedback service. The tests read the outcome from the platform calls, the
 * server's tables and the reported results.
 */
#include "Velko/Classes/dialogs/LoadingLayer.h"
#include "Velko/Classes/feedback/RateUsDialog.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/dialogs/FeedbackHelper.h"
#include "game/services/AdManager.h"
#include "tests/game/dialogs/DialogsFixture.h"

using namespace engine;
using orrin::L_STR;
using orrin::RateUsDialog;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RateUs : public DialogsFixture {
protected:
    /// The page that was built last is the one that `find` looks at first.
    int litStars() const {
        const Texture* lit = TextureCache::get().addImage(option.starSelectedImage);
        int count = 0;
        for (int i = 1; i <= 5; ++i) {
            // Compares texture objects and not file names, which relies on the cache handing out
            // the same object for the same image. Each match adds one.
            count += find<orrin::FlatButton>("star_" + std::to_string(i))->getIcon()->getTexture() == lit;
        }
        return count;
    }

    bool isWaiting() const { return !open<orrin::exp::LoadingLayer>().empty(); }

    // Has to stand before the dialog, as members are initialised in this order and the dialog is
    // built from it.
    const orrin::RateUsDialogOption option{};
    RefPtr<RateUsDialog> dialog = showDialog<RateUsDialog>(FeedbackHelper::shared(), option);
};

TEST_F(RateUs, FiveStarsAskForTheStoresReviewOnceTheDialogHasGone) {
    AdManager::shared();
    EXPECT_EQ(dialog->getOpacity(), option.bgOpacity);
    test::tap(find("star_5"));
    EXPECT_THAT(results, ElementsAre(RateUsDialog::kRated));
    EXPECT_THAT(java.events("Rate_submit"), ElementsAre(Json{{"stars", 5}}));
    // The result and the event are there at once, but the store is asked only after the dialog has
    // closed.
    EXPECT_EQ(java.count("rateInApp"), 0);

    test::runSeconds(0.4f);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(java.count("rateInApp"), 1);
    EXPECT_EQ(AdManager::shared()->canShowOpenAd(), AdManager::kBackFromStore);
    EXPECT_EQ(server.count("feedback"), 0);
}

TEST_F(RateUs, TheCommentPageFollowsItsStarsAndTheGreetingFallsSilent) {
    // Taken before the tap, because afterwards the same name finds the star on the comment page.
    const Node* greetingsFifth = find("star_5");
    test::tap(find("star_4"));
    // Hits the greeting while the pages change. Had it still listened, five stars would have
    // reported kRated.
    click(greetingsFifth);
    test::runSeconds(0.6f);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(litStars(), 4);
    EXPECT_EQ(textOf("title"), L_STR("VELKO_RATE_US_V2_HIGH_STAR_TITLE"));

    press("star_2");
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(textOf("desc"), L_STR("VELKO_RATE_US_V2_LOW_STAR_DESC"));

    press("btn_close");
    EXPECT_THAT(results, ElementsAre(RateUsDialog::kLater));
    EXPECT_EQ(eventCount("Rate_later"), 1u);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(RateUs, ACommentGoesToBothServicesCutBetweenCharacters) {
    std::string comment = "x";
    for (int i = 0; i < 1000; ++i) comment += "ж";
    press("star_3");
    fill("editbox", comment);
    press("btn_submit");

    // The comment has 2001 bytes, one for "x" and two for each further letter. The server gets 1 +
    // 999 * 2 = 1999 and the feedback service 1 + 494 * 2 = 989, so neither cut splits a letter.
    EXPECT_EQ(server.query("SELECT account, stars, comment FROM ratings"),
              Json::array({{{"account", 1}, {"stars", 3}, {"comment", comment.substr(0, 1999)}}}));
    ASSERT_EQ(server.query("SELECT * FROM feedback_messages").size(), 1u);
    const Json message = server.requests("v2/")[0].json();
    EXPECT_EQ(message["content"][0]["answer"], Json::array({comment.substr(0, 989)}));
    EXPECT_EQ(message["option"][0]["answer"], Json::array());
    EXPECT_THAT(java.events("Rate_submit"), ElementsAre(Json{{"stars", 3}}));

    press("btn_ok");
    EXPECT_THAT(results, ElementsAre(RateUsDialog::kRated));
    EXPECT_EQ(java.count("rateInApp"), 0);
}

TEST_F(RateUs, AnEmptyCommentAndAFailingServerStillEndInThanks) {
    server.answer("feedback", 500);
    press("star_1");
    press("btn_submit");
    EXPECT_EQ(server.count("feedback"), 1);
    // Without a comment there is nothing for the feedback service, so only the rating is sent.
    EXPECT_EQ(server.count("v2/"), 0);
    EXPECT_EQ(eventCount("Rate_submit"), 0u);
    EXPECT_TRUE(find("btn_ok"));
    EXPECT_FALSE(isWaiting());
}

TEST_F(RateUs, AReplyForADialogThatHasGoneOnlyLiftsTheOverlay) {
    press("star_1");
    fill("editbox", "Too round");
    click(find("btn_submit"));
    EXPECT_TRUE(isWaiting());
    dialog->removeFromParent();
    dialog.reset();
    // Together with the reset this drops the remaining references, so the reply meets a destroyed
    // dialog and not merely a hidden one.
    drainAutoreleasePool();

    test::runSeconds(0.5f);
    // The overlay outlives the dialog here, so the reply itself has to remove it.
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(eventCount("Rate_submit"), 0u);
}

}  // namespace
