/*
 * Works the settings and the dialogs around them as a player would, by pressing buttons by name or
 * by their visible text, with a local server behind the game. The fixture holds that server and
 * the helpers that leave the tutorial and open the settings, in that order, because the home
 * button is missing before. Several launches in one test use the same device, so what one leaves
 * behind is what the next one starts with. Results are read from the open dialogs, the state, the
 * analytics events, the server's requests and the node tree.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "tests/support/Drive.h"
#include "tests/support/TestServer.h"

using namespace engine;
using test::Drive;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SettingsInPlay : public testing::Test {
protected:
    // Names no device, so a second launch in the same test finds the data of the first.
    Drive::Options phone() { return {.arguments = {"--server", server.get().getApiUrl()}}; }

    /// Presses each in turn, and waits out whatever the last one starts.
    static void press(Drive& game, std::initializer_list<const char*> targets) {
        // The four seconds come once, after the last target, so a step whose effect needs that
        // long must end its own call.
        for (const char* target : targets) game.press(target);
        game.run("wait 4");
    }

    /// Its levels have no home button.
    void skipTutorial(Drive& game, int toLevel = 4) {
        // A new code for each call, SKIP1 and then SKIP2, so a test can skip again after its
        // progress was lost. The override replaces the whole list of codes, so an earlier one is
        // no longer in it.
        const std::string code = "SKIP" + std::to_string(++codesUsed);
        server.writeOverride("codes.json", {{code, {{"type", "PUZZLEINDEX"}, {"count", toLevel}}}});
        game.run("link zozeduvid://b/" + code);
        game.run("wait 4");
        // The link offers the jump in a dialog, and this accepts it. A toLevel of 4 then gives a
        // classicIndex of 3.
        press(game, {"btn_ok"});
    }

    // Needs a level with a home button, so call skipTutorial first on a new device.
    static void openSettings(Drive& game) { press(game, {"btn_home", "btn_setting"}); }

    /// The names of the analytics events since the last call.
    static std::vector<std::string> takeEvents(Drive& game) {
        const Json report = game.run("events");
        EXPECT_THAT(report["missing"], IsEmpty());
        std::vector<std::string> names;
        for (const Json& event : report["events"]) names.push_back(event["name"]);
        return names;
    }

    test::TestServer server;
    int codesUsed = 0;
};

TEST_F(SettingsInPlay, SwitchesAndLanguageSurviveAKill) {
    {
        Drive game(phone());
        skipTutorial(game);
        // Kept to show that a visit to the settings leaves the level as it was.
        const Json playing = game.state();
        openSettings(game);
        // Turns the three switches off, then opens the list of languages.
        press(game, {"btn_sound", "btn_music", "btn_vibrate", "btn_lang"});
        // Scrolls the list, so that the language pressed next comes into reach.
        game.run("drag 375 300 375 1100 0.5");
        press(game, {"한국어"});
        EXPECT_EQ(game.state(), playing);
        game.kill();
    }
    Drive game(phone());
    game.run("wait 6");
    openSettings(game);
    // Pressing the Korean labels works only if the language was kept. The switches must report
    // "on" below, which they do only if they were stored as off.
    press(game, {"효과음", "음악", "진동"});
    EXPECT_THAT(takeEvents(game),
                testing::IsSupersetOf({"Setting_sound_on", "Setting_music_on", "Setting_vibrate_on"}));

    // Ten touches on the version open the hidden dialog on top of the settings.
    for (int touch = 0; touch < 10; ++touch) game.press("version");
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("SettingDialog", "EasterEggDialog"));

    press(game, {"BACK", "btn_back"});
    game.run("solve");  // The level runs again.
}

TEST_F(SettingsInPlay, ProgressLeavesWithTheAccountAndComesBackUnlessItWasDeleted) {
    Drive game(phone());
    game.run("signin Ada");
    // Signing in starts from the settings and ends with a dialog to confirm, which gets a call of
    // its own to allow the sign-in its four seconds.
    const auto signIn = [&] {
        openSettings(game);
        press(game, {"Sign in", "btn_sign_google"});
        press(game, {"btn_ok"});
    };
    // For a game that has just lost its account. It must be back at index 0, and it skips to level
    // 4 because the settings are out of reach before. The account's own progress, if there is any,
    // then shows as something other than index 3.
    const auto signInFromLevelOne = [&] {
        game.run("wait 4");
        EXPECT_EQ(game.state()["classicIndex"], 0);
        skipTutorial(game);
        signIn();
    };
    // Level 6, index 5, is the progress that belongs to the account. It differs from the 4 that
    // later skips use, so the two can be told apart.
    skipTutorial(game, 6);
    signIn();
    EXPECT_THAT(game.state()["dialogs"], IsEmpty());

    openSettings(game);
    press(game, {"Signed in", "btn_sign_out"});
    signInFromLevelOne();
    // The account's index 5 replaces the 3 that the device had reached by itself.
    EXPECT_EQ(game.state()["classicIndex"], 5);

    openSettings(game);
    // Without the server the deletion cannot be carried out, so the game must stay signed in with
    // its progress and keep the settings open.
    server.stop();
    press(game, {"btn_delete", "btn_yes", "btn_yes"});
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("SettingDialog"));
    EXPECT_EQ(game.state()["classicIndex"], 5);

    server.start();
    // The same presses with the server back do delete the account, which sends the game to level
    // one.
    press(game, {"btn_delete", "btn_yes", "btn_yes"});
    signInFromLevelOne();
    // Nothing came back from the account this time, so the index is the 3 of the last skip.
    EXPECT_EQ(game.state()["classicIndex"], 3);
    EXPECT_THAT(takeEvents(game), Contains("Setting_signout_click"));
}

TEST_F(SettingsInPlay, FeedbackArrivesWithItsPicturesAndLeavesTheOriginals) {
    Drive game(phone());
    skipTutorial(game);
    openSettings(game);
    press(game, {"btn_feedback", "Difficult to play", "edit_content"});
    // Umlauts and Cyrillic letters show that the text reaches the server unharmed as UTF-8.
    game.run("type Größer, 大きく, больше!");
    press(game, {"edit_email"});
    game.run("type ada@example.org");

    std::vector<std::string> originals;
    for (const char* picture : {"res/logo.png", "res/app_icon.png"}) {
        // The pictures are copied out of the resources first, so the test has originals of its own
        // whose survival it can check.
        originals.push_back(Drive::dataFolder() + files::fileName(picture));
        files::write(originals.back(), files::read(picture));
        // Sets what the picker will hand over, so it must come before the press that opens it.
        game.run("pick " + originals.back());
        press(game, {"btn_add_picture"});
    }
    press(game, {"btn_submit"});

    std::vector<std::string> steps;
    // Keeps the last part of each request's path, which is enough to compare the order of the
    // calls.
    for (const server::Request& request : server.requests("v")) steps.push_back(files::fileName(request.target));
    // One token serves both pictures. Each is announced and then uploaded, and the message goes
    // last, once both are on the server.
    ASSERT_THAT(steps, ElementsAre("token", "preUpload", "upload", "preUpload", "upload", "feedbackinsert"));
    const Json message = server.requests("v2/")[0].json();
    EXPECT_EQ(message["content"][0]["answer"][0], "Größer, 大きく, больше!");
    EXPECT_THAT(message["status"].get<std::string>(), testing::HasSubstr(";PuzzleId:"));
    EXPECT_THAT(takeEvents(game), Contains("Feedback_dialog_submit_success"));

    EXPECT_THAT(game.state()["dialogs"], ElementsAre("SettingDialog"));
    // The game's own copies are gone after sending, while the files the player picked must still
    // exist.
    EXPECT_THAT(files::list(Drive::dataFolder() + "picked"), IsEmpty());
    for (const std::string& original : originals) EXPECT_TRUE(files::exists(original));
}

TEST_F(SettingsInPlay, PicturesThatThePlayerDeniedSendThemToTheSystemSettings) {
    Drive game(phone());
    skipTutorial(game);
    openSettings(game);
    press(game, {"btn_feedback"});
    // Makes the picker answer as if the player had refused access to the pictures.
    game.run("pick denied");
    press(game, {"btn_add_picture"});
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("SettingDialog", "FeedbackDialog", "OpenSystemSettingDialog"));
    // Closes the hint and leaves the feedback open, so nothing that was entered is lost on the way
    // to the system's settings.
    press(game, {"btn_setting"});
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("SettingDialog", "FeedbackDialog"));

    // Once allowed again, the same button adds the picture.
    const std::string picture = Drive::dataFolder() + "logo.png";
    files::write(picture, files::read("res/logo.png"));
    game.run("pick " + picture);
    press(game, {"btn_add_picture"});
    // The copy gets a name of its own, picture1.png for logo.png. The number is 1, so the refused
    // attempt used none up.
    EXPECT_THAT(files::list(Drive::dataFolder() + "picked"), ElementsAre("picture1.png"));
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("SettingDialog", "FeedbackDialog"));
}

TEST_F(SettingsInPlay, AnUpdateMessageAndAnUpdateLinkEachOpenTheirDialog) {
    const Json skip{{"title", "Skip"}, {"action", "skip"}};
    // The message has an id, by which a later launch can tell that it was skipped.
    server.writeOverride("update.json", {{"en", {{"id", 3}, {"title", "News"}, {"buttons", Json::array({skip})}}}});
    {
        Drive game(phone());
        game.until("UpdateDialog");
        game.run("wait 1");
        // After this the message must stay away, and the next launch on this device shows the
        // link's dialog alone.
        press(game, {"Skip"});
    }
    Drive game(phone());
    game.run("link zozeduvid://trundle/openMarket");  // It opens over the splash, and rides along into the level.
    game.run("wait 6");
    EXPECT_EQ(game.state()["scene"], "GameScene");
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("PushUpdateDialog"));
    press(game, {"btn_close"});
    EXPECT_THAT(takeEvents(game), Contains("Push_popup_close"));
}

TEST_F(SettingsInPlay, ABurstOfLinksOpensOneDialogOfEachKind) {
    server.writeOverride(
        "codes.json", {{"GIFT1", {{"type", "COIN"}, {"count", 100}}}, {"GIFT2", {{"type", "COIN"}, {"count", 200}}}});
    Drive game(phone());
    game.until("Pin");
    // Fifty equal links must end in a single dialog, not in a pile of fifty.
    for (int link = 0; link < 50; ++link) game.run("link zozeduvid://trundle/openMarket");
    // Two different gifts, each sent twice, compete for the one bonus dialog.
    for (const char* code : {"GIFT1", "GIFT2", "GIFT1", "GIFT2"}) game.run(std::string("link zozeduvid://b/") + code);
    game.run("wait 2");
    EXPECT_THAT(game.state()["dialogs"], ElementsAre("PushUpdateDialog", "BonusConfirmDialog"));

    // One tap for each; the offer that was not shown is left for its link to bring again.
    press(game, {"btn_ok"});
    // The bonus lies on top and was accepted first, and this closes the update dialog under it.
    press(game, {"btn_close"});
    EXPECT_THAT(game.state()["dialogs"], IsEmpty());
    // The player starts with 50 coins, so 150 means that GIFT1 was the offer shown and 250 that it
    // was GIFT2. Either may win.
    const int coins = game.state()["coins"];
    EXPECT_TRUE(coins == 150 || coins == 250) << coins;
    // Sends the link of the other gift. Both together give 50 + 100 + 200 = 350, so neither was
    // lost or paid twice.
    game.run("link zozeduvid://b/" + std::string(coins == 150 ? "GIFT2" : "GIFT1"));
    game.run("wait 2");
    press(game, {"btn_ok"});
    EXPECT_EQ(game.state()["coins"], 350);
}

/// A node's box in design pixels: x, y, width, height.
struct Box {
    explicit Box(const Json& node)
        : x(node["box"][0]), y(node["box"][1]), width(node["box"][2]), height(node["box"][3]) {}
    // y is the lower edge and grows upwards, so a box lies above another when its y is at least
    // the other's top.
    float top() const { return y + height; }
    float x, y, width, height;
};

TEST_F(SettingsInPlay, AnUpdateMessageOfAnyLengthKeepsItsButtonsOnScreenAtEverySize) {
    const auto sentence = [](int words) {
        std::string text;
        // Each ninth word ends a sentence, so 10 words hold one "trucks. " and the text has places
        // to wrap.
        for (int word = 0; word < words; ++word) text += word % 9 == 8 ? "trucks. " : "shiny ";
        return text;
    };
    const Json buttons =
        Json::array({Json{{"title", "Update"}, {"action", "update"}}, Json{{"title", "Later"}, {"action", "cancel"}},
                     Json{{"title", "Skip"}, {"action", "skip"}}});
    // A tall, a smaller and a wide screen, the last with the least height for text and buttons.
    for (const char* size : {"750x1334", "640x1136", "1280x720"}) {
        for (const int words : {10, 60, 110, 400}) {
            SCOPED_TRACE(std::string(size) + ", " + std::to_string(words) + " words");
            server.writeOverride(
                "update.json",
                {{"en", {{"id", 3}, {"title", "News"}, {"msg", sentence(words)}, {"buttons", buttons}}}});
            Drive game({.arguments = {"--server", server.get().getApiUrl(), "--size", size}});
            game.until("UpdateDialog");
            game.run("wait 1");

            const Json tree = game.run("tree");
            std::map<std::string, Json> nodes;
            std::vector<Box> buttonBoxes;
            for (const Json& node : tree["nodes"]) {
                // The map keeps the first node of a name, and nodes without one share the empty
                // key, so look up named nodes only.
                nodes.emplace(opt(node, "name", ""), node);
                if (node["class"] == "ClaimButton") buttonBoxes.emplace_back(node);
            }
            // The first node of the tree is the root, whose box stands for the whole screen.
            const Box screen(tree["nodes"][0]);
            const Box window(nodes.at("msg_window"));
            const Box text(nodes.at("label_msg"));
            // Must hold before the first button's box is used below, since an empty list has none.
            ASSERT_EQ(buttonBoxes.size(), 3u);
            for (const Box& button : buttonBoxes) {
                EXPECT_GE(button.y, screen.y);
                EXPECT_LE(button.top(), screen.top());
            }
            // From top to bottom come the title, the message's window and the buttons, and none
            // may overlap the next.
            EXPECT_LE(window.top(), Box(nodes.at("label_title")).y);
            EXPECT_GE(window.y, buttonBoxes[0].top());
            // Shrunk as far as it may be, a long text scrolls in its window.
            const bool scrolls = text.height > window.height + 1;
            // One pixel of difference is put down to rounding. Texts of 10 and 60 words must fit
            // their window, and those of 110 and 400 must scroll.
            EXPECT_EQ(scrolls, words > 60);
            if (scrolls) {
                // Drags from 20 pixels above the window's lower edge up to its top, which pulls
                // the hidden lines into view.
                game.run("drag " + std::to_string(window.x + window.width / 2) + " " + std::to_string(window.y + 20) +
                         " " + std::to_string(window.x + window.width / 2) + " " + std::to_string(window.top()) +
                         " 0.5");
                game.run("wait 1");
                bool moved = false;
                const Json scrolled = game.run("tree");
                for (const Json& node : scrolled["nodes"]) {
                    // Scrolling moves the label up, so its y must have grown by more than 100
                    // pixels.
                    if (node["name"] == "label_msg") moved = Box(node).y > text.y + 100;
                }
                EXPECT_TRUE(moved);
            }
            // Later and not Skip, because the next round shows a message of the same id on the
            // same device, and a skipped one would not open again.
            press(game, {"Later"});
            EXPECT_THAT(game.state()["dialogs"], IsEmpty());
        }
    }
}

TEST_F(SettingsInPlay, AnUpdateTitleOfAnyLengthShrinksThenEndsInAnEllipsis) {
    // Kept in a variable because the button is pressed by its full title at the end, even though
    // what it shows may be shortened.
    const std::string later(300, 'L');
    const Json buttons = Json::array({Json{{"title", std::string(300, 'U')}, {"action", "update"}},
                                      Json{{"title", later}, {"action", "cancel"}},
                                      Json{{"title", std::string(300, 'S')}, {"action", "skip"}}});
    for (const int letters : {4, 40, 5000}) {
        SCOPED_TRACE(letters);
        server.writeOverride("update.json",
                             {{"en", {{"id", 3}, {"title", std::string(letters, 'T')}, {"buttons", buttons}}}});
        Drive game(phone());
        game.until("UpdateDialog");
        game.run("wait 1");
        const Json tree = game.run("tree");
        std::map<std::string, Json> nodes;
        for (const Json& node : tree["nodes"]) {
            // Stored before labels are sorted out, so the title can be looked up below whatever
            // the checks on the way pass over.
            nodes.emplace(opt(node, "name", ""), node);
            // Every text, the buttons' too, stays on the screen and in sight.
            if (node["class"] != "Label" || node["text"] == "") continue;
            const Box label(node);
            EXPECT_GE(label.x, 0) << node["text"];
            EXPECT_LE(label.x + label.width, Box(tree["nodes"][0]).width) << node["text"];
            // A text shrunk without limit would fit any width but could not be read, so its height
            // has a lower bound too.
            EXPECT_GT(label.height, 10) << node["text"];
        }
        const Box title(nodes.at("label_title"));
        EXPECT_GT(title.height, 25);
        EXPECT_LE(title.width, 611);
        // The two long titles must use most of the 611 pixels they may have, so shrinking too far
        // or cutting too early fails. Four letters just have to show.
        EXPECT_GT(title.width, letters > 4 ? 500 : 0);
        press(game, {later.c_str()});
        EXPECT_THAT(game.state()["dialogs"], IsEmpty());
    }
}

TEST_F(SettingsInPlay, AnUpdateMessageOfManyLinesIsCutToAFewAndItsButtonsAreNeverBlank) {
    std::string lines;
    for (int line = 0; line < 300; ++line) lines += "line " + std::to_string(line) + "\n";
    // Text of nothing but line breaks, which has a height but no visible letter.
    const std::string breaks(300, '\n');
    struct Case {
        std::string title, message, button;
        std::string titleShown, buttonShown;
    };
    // Breaks at the start of a title go, and so does the one at its end. Inside a button's title a
    // run of breaks and tabs becomes one space, so "Get\r\n\tit" shows as "Get it". A button with
    // no letters at all shows an ellipsis, so it can still be seen.
    const Case cases[] = {
        {breaks + "X", breaks + "Y", "\n\n\nX", "X", "X"},
        {lines, lines, "\nGet\r\n\tit\n", lines.substr(0, lines.size() - 1), "Get it"},
        {"Update", "Now", breaks, "Update", "\u2026"},
    };
    for (const auto& [title, message, button, titleShown, buttonShown] : cases) {
        // The long title would flood the trace, so 20 characters of it have to do.
        SCOPED_TRACE(titleShown.substr(0, 20));
        const Json buttons = Json::array(
            {Json{{"title", button}, {"action", "update"}}, Json{{"title", "Later"}, {"action", "cancel"}}});
        server.writeOverride("update.json",
                             {{"en", {{"id", 4}, {"title", title}, {"msg", message}, {"buttons", buttons}}}});
        Drive game(phone());
        game.until("UpdateDialog");
        game.run("wait 1");
        const Json tree = game.run("tree");
        const Box screen(tree["nodes"][0]);
        std::map<std::string, Json> nodes;
        for (const Json& node : tree["nodes"]) {
            const std::string name = opt(node, "name", "");
            // Labels without a name are filed under their text, which is how a button's label is
            // found by what it shows.
            if (node["class"] == "Label") nodes.emplace(name.empty() ? opt(node, "text", "") : name, node);
        }
        const Box shownTitle(nodes.at("label_title"));
        EXPECT_EQ(nodes.at("label_title")["text"], titleShown);
        EXPECT_GE(shownTitle.y, 0);
        EXPECT_LE(shownTitle.y + shownTitle.height, screen.height);
        EXPECT_EQ(nodes.at("label_title")["lines"], 1);
        // The second case sends 300 lines, of which at most 40 may be laid out.
        EXPECT_LE(nodes.at("label_msg")["lines"], 40);
        ASSERT_TRUE(nodes.contains(buttonShown)) << "the button's label";
        // Compares the lines as drawn and not just the text, so a title that wraps or loses its
        // end fails.
        EXPECT_EQ(nodes.at(buttonShown)["lineTexts"], Json::array({buttonShown}));
        press(game, {"Later"});
        EXPECT_THAT(game.state()["dialogs"], IsEmpty());
    }
}

}  // namespace
