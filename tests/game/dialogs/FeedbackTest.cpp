/*
 * Fills in and submits the feedback form against a local server, then checks which requests
 * arrived, what they carried and what the form reported. Pictures come in as picker events, and a
 * send with new pictures runs through token, pre-upload, upload and insert, while one without
 * pictures goes straight to the insert. The fixture opens the form before each test body, and both
 * the server's request log and the reported results grow for the length of a test.
 */
#include "Velko/Classes/feedback/EmailAddress.h"
#include "Velko/Classes/feedback/FeedbackDialog.h"
#include "Velko/Classes/feedback/PictureItem.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/widgets/PictureView.h"
#include "engine/core/Clock.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "game/app/LoadingLayer.h"
#include "game/dialogs/FeedbackHelper.h"
#include "game/dialogs/OpenSystemSettingDialog.h"
#include "platform/bridge/Velko.h"
#include "tests/game/dialogs/DialogsFixture.h"

using namespace engine;
using orrin::FeedbackDialog;
using orrin::L_STR;
using orrin::PictureItem;
using testing::ElementsAre;
using testing::IsEmpty;
using velko::PickedImage;

namespace {

using Steps = std::vector<std::string>;

const std::string kToken = "v1/token", kPreUpload = "v1/preUpload", kUpload = "v1/upload",
                  kInsert = "v2/feedbackinsert";

class Feedback : public DialogsFixture {
protected:
    // The wait lets the list settle before the next press.
    void tick(int row) const {
        test::tap(find<ui::ListView>("list")->getItem(row));
        test::runSeconds(0.6f);
    }

    // Gives the form the least that it accepts, which is one reason and a valid address.
    void fillIn() const {
        tick(0);
        fill("edit_email", "ada@example.org");
    }

    static void hand(PickedImage picked) {
        EventDispatcher::get().dispatchCustomEvent(velko::kImagePickerEvent, picked);
        test::runFrames();
    }

    /// Has the picker hand over a copy of a picture that no other `number` gives.
    static std::string pick(int number) {
        const std::string path = dataPath("picked/" + std::to_string(number) + ".png");
        files::createDirectories(dataPath("picked"));
        // The width differs with the number, so the bytes and their MD5 differ too. urlOf depends
        // on that to tell uploads apart.
        Image(40 + number, 10).saveToFile(path);
        hand({path});
        return path;
    }

    /// The paths of the thumbnails from left to right, with "+" for the add button.
    Steps shownPictures() const {
        Steps shown;
        for (ui::Widget* item : find<ui::ListView>("pic_list")->getItems()) {
            const auto* picture = dynamic_cast<PictureItem*>(item);
            shown.push_back(picture ? picture->getPath() : "+");
        }
        return shown;
    }

    void deleteShownPicture(int place) const {
        // The button is looked up inside the chosen item, as the same id can occur in each
        // thumbnail.
        test::tap(orrin::findChildById(find<ui::ListView>("pic_list")->getItem(place), "delete_btn"));
        test::runFrames();
    }

    /// Submits, and answers the requests that this made of the feedback service.
    Steps submit() {
        // The server keeps the requests of earlier submits, so their number is noted here and that
        // many are skipped in the result.
        const int before = server.count("v");
        press("btn_submit");
        test::runSeconds(1);
        Steps steps;
        // Cuts off the leading "/api/", so that "/api/v1/token" becomes "v1/token" and compares
        // equal to kToken.
        for (const server::Request& request : server.requests("v")) steps.push_back(request.target.substr(5));
        return {steps.begin() + before, steps.end()};
    }

    // Needs at least one insert request, since back() on an empty list is undefined.
    Json lastMessage() const { return server.requests(kInsert).back().json(); }

    std::string urlOf(const std::string& path) {
        // Finds the upload by its content and not by its path, so two files with the same bytes
        // give the same address. The file must exist and have been uploaded, or there is no row to
        // read.
        const Json rows = server.query("SELECT name FROM uploads WHERE md5 = '" + md5(files::readText(path)) + "'");
        return server.getOrigin() + "/api/v1/files/" + rows.at(0)["name"].get<std::string>();
    }

    void expectOpenForAnotherTry() const {
        EXPECT_TRUE(form->isRunning());
        EXPECT_FALSE(LoadingLayer::getCurrent());
        EXPECT_THAT(results, IsEmpty());
    }

    // Initialised after the base class, so the server and the account are ready when the form
    // opens. The reference keeps the form alive after its removal, which lets a test still ask
    // whether it is running.
    RefPtr<FeedbackDialog> form = showDialog<FeedbackDialog>(FeedbackHelper::shared());
};

TEST(EmailAddress, IsAsciiWithADottedDomainAndAtMostAHundredBytes) {
    // 88 letters and the 12 bytes of "@example.org" make exactly 100. The bad list puts one more
    // letter in front, for 101.
    const std::string longest = std::string(88, 'a') + "@example.org";
    for (const std::string& good : Steps{"a@b.c", "first.last+tag@mail.my-site.org", "`{|}~@x_y.z", longest}) {
        EXPECT_TRUE(orrin::isEmailAddress(good)) << good;
    }
    for (const std::string& bad : Steps{"", "a@b", "a..b@c.d", "a.@c.d", ".a@c.d", "a@-b.c", "a@b-.c", "a@b.c.",
                                        "a b@c.d", "é@b.c", "a@b.c\n", "a" + longest}) {
        EXPECT_FALSE(orrin::isEmailAddress(bad)) << bad;
    }
}

TEST_F(Feedback, NeedsAReasonAndThenAnAddress) {
    EXPECT_EQ(form->getOpacity(), 154);
    press("btn_submit");
    EXPECT_EQ(toast(), L_STR("FEED_BACK_NO_OPTION"));
    // A submit without a reason is not counted as an event, while the one below with a reason and
    // a bad address is. Neither sends a request.
    EXPECT_EQ(eventCount("Feedback_dialog_submit"), 0u);

    tick(1);
    EXPECT_FALSE(find("btn_clear")->isVisible());
    press("edit_email");
    // This address fails only because its domain has no dot.
    find<ui::EditBox>("edit_email")->insertText("ada@example");
    press("btn_submit");
    EXPECT_EQ(toast(), L_STR("FEED_BACK_EMAIL_PLACE_HOLDER"));
    EXPECT_EQ(eventCount("Feedback_dialog_submit"), 1u);
    EXPECT_EQ(server.count("v"), 0);

    press("btn_clear");
    EXPECT_EQ(find<ui::EditBox>("edit_email")->getText(), "");
    EXPECT_FALSE(find("btn_clear")->isVisible());

    press("btn_close");
    EXPECT_THAT(results, ElementsAre(FeedbackDialog::kClosed));
}

TEST_F(Feedback, TheMessageIsSignedAndDescribesDeviceAndPlayer) {
    for (const char* fact : {"Version", "Country", "Model", "NetworkStatus", "Package", "OsVersion"}) {
        // Each getter answers with its own name, so a value that lands in the wrong field of the
        // message shows up.
        java.answer(std::string("get") + fact, std::string(fact));
    }
    java.answer("getFirebaseAnalyticsID", std::string("instance"));
    orrin::setLang(orrin::kTraditionalChinese);
    user().updateClassicIndex(7);
    user().setClassicEnterCount(10);
    user().setBossEnterCount(3);
    user().setBossFinishCount(2);
    user().useCoin(20, "test");
    user().addChallengeEnterCount();
    Settings::set(Settings::kBuildingBtnFirstClick, false);
    Settings::set(Settings::kFirstInstallVersion, "1.0");
    Settings::set(Settings::kContinueLoginDays, 4);
    Settings::set(Settings::kMaxContinueLoginDays, 5);
    Settings::set(Settings::kLoginDays, 6);

    tick(3);
    fillIn();
    // 989 bytes and a letter of two bytes make 991. A cut at 990 would split that letter, so it is
    // dropped whole and 989 bytes remain.
    fill("edit_content", std::string(989, 'x') + "é");  // The limit falls inside the last letter.
    const std::time_t before = clock::now();
    EXPECT_THAT(submit(), ElementsAre(kInsert));

    // The signature and the player's times are built from this moment, so it is read from the
    // message and only checked to lie within the submit.
    const std::time_t time = lastMessage()["time"];
    EXPECT_TRUE(time >= before && time <= clock::now());
    const std::string status =
        "userId:1;max_lv:9;bonuslevel_info:3,2;lt_lv_count:13;coins_count:30;lt_coins_use:20;"
        "lt_theme_info:0," +
        std::to_string(defaultSkinId(kSkinType::kBall)) + "," + std::to_string(defaultSkinId(kSkinType::kPin)) +
        ";lt_pics_count:0;lt_build_info:1" + user().getBuildingFeedbackInfo() + ";challenge_info:1,0;";
    // The body is compared as text with the dump of this object, so a number sent as a string or
    // an additional field fails the test.
    const Json expected{
        {"appversion", "Version"},
        {"content", {{{"answer", {std::string(989, 'x')}}, {"title", "1"}}}},
        {"country", "Country"},
        {"device", "Model"},
        {"email", "ada@example.org"},
        {"installversion", "1.0"},
        {"language", "ZH"},
        {"networktype", "NetworkStatus"},
        {"option", {{{"answer", {"Too many ads", "Others"}}, {"title", "1"}}}},
        {"other_infor", ""},
        {"package", "Package"},
        {"signature", md5(std::to_string(time) + orrin::kMd5Key)},
        {"status", status},
        {"sysversion", "OsVersion"},
        {"time", time},
        {"time_user", "last_open_time:" + FeedbackHelper::formatDate(time) +
                          ";streak_login_days:4;max_streak_login_days:5;lt_login_days:6"},
        {"uid", "instance"},
        {"value", "top30_count:0;lt_ad_value:0.000000"},
    };
    const server::Request sent = server.requests(kInsert)[0];
    EXPECT_EQ(sent.body, expected.dump());
    // Without pictures the send skips the token step, so there is no session token to pass on.
    EXPECT_EQ(sent.header("x-vob-session-token"), "");
    // The expected message above uses formatDate itself and would not notice a wrong format, so
    // the shape is checked here.
    EXPECT_THAT(FeedbackHelper::formatDate(time), testing::MatchesRegex("[0-9]{4}(-[0-9]{2}){2} [0-9:]{8}"));

    EXPECT_THAT(results, ElementsAre(FeedbackDialog::kSent));
    EXPECT_EQ(eventCount("Feedback_dialog_submit_success"), 1u);
    EXPECT_FALSE(form->isRunning() || LoadingLayer::getCurrent());
}

TEST_F(Feedback, TakesThreePicturesAndDeletesOnlyItsOwnCopies) {
    const std::string first = pick(1), second = pick(2);
    // The newest picture comes first and the add button last.
    EXPECT_THAT(shownPictures(), ElementsAre(second, first, "+"));
    // The pictures are 41 and 42 wide and 10 high, so a square of 10 shows that the thumbnail
    // crops and does not squeeze.
    EXPECT_EQ(find<Sprite>("picture")->getTextureRect().size, Size(10, 10));
    press("btn_add_picture");
    EXPECT_EQ(java.count("pickImage"), 1);

    // This one only seems to lie in a folder of the game's.
    files::setWritablePath(dataPath("picked"));
    // The path begins in the folder, but its ".." leads out again. A check of the beginning alone
    // would take the file for one of the game's copies and delete it.
    const std::string original = dataPath("../holiday.png");
    files::write(original, files::read(first));
    hand({original});
    // A fourth picture is not shown, as three fill the list and replace the add button. Its copy
    // must still be deleted along with the form.
    const std::string surplus = pick(4);
    hand({"", PickedImage::kCancelled});
    EXPECT_THAT(shownPictures(), ElementsAre(original, second, first));

    deleteShownPicture(1);
    EXPECT_THAT(shownPictures(), ElementsAre(original, first, "+"));
    press("picture");
    ASSERT_EQ(open<orrin::PictureView>().size(), 1u);

    form->removeFromParent();
    // The second picture was taken out of the form earlier, and its copy has to be gone as well.
    for (const std::string& copy : {first, second, surplus}) EXPECT_FALSE(files::exists(copy)) << copy;
    EXPECT_TRUE(files::exists(original));
}

TEST_F(Feedback, AMissingPermissionLeadsToTheSystemSettings) {
    hand({"", PickedImage::kNoPermission});
    ASSERT_EQ(open<OpenSystemSettingDialog>().size(), 1u);
    press("btn_setting");
    EXPECT_EQ(java.count("openSetting"), 1);
    EXPECT_THAT(open<OpenSystemSettingDialog>(), IsEmpty());
}

TEST_F(Feedback, ASecondTryUploadsOnlyWhatIsNew) {
    fillIn();
    const std::string first = pick(1), second = pick(2);
    // Only the last step fails, so both uploads have succeeded by the time the form offers another
    // try.
    server.answer(kInsert, 500);
    EXPECT_THAT(submit(), ElementsAre(kToken, kPreUpload, kUpload, kPreUpload, kUpload, kInsert));
    // The addresses go in the order of picking, the reverse of the order on screen.
    EXPECT_EQ(lastMessage()["url"], urlOf(first) + ";" + urlOf(second));
    expectOpenForAnotherTry();

    // A new token is fetched for each try, but the pictures that went up before are not sent
    // again.
    EXPECT_THAT(submit(), ElementsAre(kToken, kInsert));

    // The store already holds these bytes, under the name of a picture that has left the form.
    deleteShownPicture(1);
    const std::string again = dataPath("picked/again.png");
    files::write(again, files::read(first));
    hand({again});
    // The row for these bytes exists since the first upload, so the address is known before the
    // file is submitted under its new name.
    const std::string urls = urlOf(second) + ";" + urlOf(again);
    server.answerNormally(kInsert);
    // The pre-upload step finds the bytes in the store, which makes the upload itself unnecessary.
    EXPECT_THAT(submit(), ElementsAre(kToken, kPreUpload, kInsert));
    EXPECT_EQ(lastMessage()["url"], urls);
    EXPECT_THAT(results, ElementsAre(FeedbackDialog::kSent));
}

TEST_F(Feedback, AFaultAnywhereEndsTheSendAndIsNotRemembered) {
    // Most rows spoil one thing at a time: either the status fails while the body looks usable, or
    // the status is fine and the body lacks a value or has one of the wrong type. The steps end at
    // the request that failed.
    const struct {
        std::string path;
        int status;
        std::string body;
        Steps steps;
    } faults[] = {
        {kToken, 500, R"({"data": {"token": "t"}})", {kToken}},
        {kToken, 200, R"({"data": {}})", {kToken}},
        {kToken, 200, "[]", {kToken}},
        {kPreUpload, 500, R"({"ret": 7})", {kToken, kPreUpload}},
        {kPreUpload, 200, R"({"ret": 0, "data": {"url": 5}})", {kToken, kPreUpload}},
        {kUpload, 500, R"({"data": {"url": "u"}})", {kToken, kPreUpload, kUpload}},
        {kUpload, 200, R"({"data": {}})", {kToken, kPreUpload, kUpload}},
    };
    fillIn();
    const std::string picture = pick(1);
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.path + " " + fault.body);
        server.answer(fault.path, fault.status, fault.body);
        EXPECT_EQ(submit(), fault.steps);
        expectOpenForAnotherTry();
        // Each path is restored before the next round. A token fault left in place would stop the
        // later rounds at their first step.
        server.answerNormally(fault.path);
    }

    // With its file gone, the picture cannot be read, so the send ends after the token.
    files::rename(picture, picture + ".away");
    EXPECT_THAT(submit(), ElementsAre(kToken));
    files::rename(picture + ".away", picture);

    orrin::setFeedbackSites("", "");
    EXPECT_THAT(submit(), IsEmpty());
    expectOpenForAnotherTry();
    orrin::setFeedbackSites(server.getOrigin(), server.getOrigin());

    server.answer(kPreUpload, 502, "<html>");  // No verdict, so the picture goes up.
    // The pre-upload and the upload both run again, which shows that none of the failed rounds
    // marked the picture as sent.
    EXPECT_THAT(submit(), ElementsAre(kToken, kPreUpload, kUpload, kInsert));
    EXPECT_THAT(results, ElementsAre(FeedbackDialog::kSent));
}

TEST_F(Feedback, AFormThatGoesInMidSendTakesItsOverlayAlong) {
    fillIn();
    // No frame runs after the press, so the reply is still to come when the form is removed.
    click(find("btn_submit"));
    EXPECT_TRUE(LoadingLayer::getCurrent());
    form->removeFromParent();
    EXPECT_FALSE(LoadingLayer::getCurrent());

    test::runSeconds(0.5f);
    // The message still reaches the server, but the removed form reports no result and shows no
    // toast.
    EXPECT_EQ(server.count(kInsert), 1);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(toast(), "");
}

}  // namespace
