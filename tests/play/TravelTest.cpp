/*
 * Plays the travel event on two phones in turn. The first signs in, wins pieces until a postcard
 * is complete, exports its picture and wins again, so that the account learns of it. The second
 * starts from the first one's carried profiles, signs in and must find the postcard in its diary.
 * Both talk to the fixture's one server, which outlives each game.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "server/LocalServer.h"
#include "tests/support/Drive.h"
#include "tests/support/Results.h"

using namespace engine;
using test::Drive;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// Phones that share one server. The travel event is open from the start, every win gives a piece, and signing in is
/// suggested at level 4.
class TravelPlay : public testing::Test {
protected:
    TravelPlay() {
        // The member _server is already constructed when this body runs, so the code file is there
        // only afterwards, but before a phone starts.
        files::write(files::getWritablePath() + "server/codes.json", R"({"L4": {"type": "PUZZLEINDEX", "count": 4}})");
    }

    Drive::Options phone(const std::string& name) const {
        return {.device = name,
                .config = {{"Travel_start_index", 1}, {"Travel_reward_level", "1"}, {"login_guide_interval", "4"}},
                .arguments = {"--server", _server.getApiUrl()}};
    }

    static void signIn(Drive& game) {
        game.until("Pin");
        game.run("link zozeduvid://b/L4");
        for (const char* button : {"btn_ok", "btn_sign_google", "btn_ok"}) {
            game.run("wait 4");
            game.press(button);
        }
        game.run("wait 4");
    }

    static void winTwoPieces(Drive& game) {
        game.run("ads reward");
        game.run("solve");
        // The pieces come from one solved level: with the ads answering "reward", this button
        // brings the second. Two calls make four pieces, enough for postcard 1.
        game.press("btn_another");
        test::goOnToNextLevel(game);
        game.run("wait 2");
    }

private:
    server::LocalServer _server{{.dataFolder = files::getWritablePath()}};
};

TEST_F(TravelPlay, APostcardIsWonSavedAndFoundAgainOnAnotherPhone) {
    {
        Drive game(phone("old"));
        signIn(game);
        winTwoPieces(game);
        winTwoPieces(game);
        EXPECT_TRUE(game.sees("icon_new"));
        EXPECT_TRUE(files::exists(Drive::dataFolder("old") + "event/2/pic.webp"));

        const Json log = game.run("events");
        EXPECT_THAT(log["missing"], IsEmpty());
        EXPECT_THAT(log["events"], Contains(Json{{"name", "Travel_postcard_get"}, {"params", {{"id", 1}}}}));

        game.press("TravelEntry");
        game.press("Paris");
        game.press("btn_download");
        game.until("Toast");
        const std::string album = Drive::dataFolder("old") + "Pictures/TrundleTrip/";
        // These bytes open a JPEG, although the event keeps its own picture as WebP.
        EXPECT_THAT(files::readText(album + files::list(album).at(0)), testing::StartsWith("\xFF\xD8\xFF"));

        // The account hears of a postcard with the next win.
        for (int dialogs = 0; dialogs < 2; ++dialogs) game.press("btn_back");
        game.run("wait 1");
        EXPECT_FALSE(game.sees("icon_new"));
        winTwoPieces(game);
    }
    // The block above has ended the old phone's game before its profiles are copied.
    Drive::carryProfiles("old", "new");
    Drive game(phone("new"));
    signIn(game);
    game.press("TravelEntry");
    game.until("Paris");
    game.until("Mount Fuji");
    EXPECT_FALSE(game.sees("spinner"));
}

}  // namespace
