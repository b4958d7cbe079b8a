/*
 * Opens the smaller dialogs one by one, presses their buttons and checks the calls made to the
 * platform, the layout and the reported results. The last test has no dialog to open itself: it
 * reports refused and completed writes, and looks at the warning that the disk notice puts up.
 * Calls, events and results add up within a test, so repeated checks compare with an earlier count
 * or expect the whole list.
 */
#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/voui/ConfirmDialog.h"
#include "engine/io/Room.h"
#include "engine/text/RichText.h"
#include "game/app/DiskRoomNotice.h"
#include "game/dialogs/AboutDialog.h"
#include "game/dialogs/AdminConfirmDialog.h"
#include "game/dialogs/ComingSoonDialog.h"
#include "game/dialogs/PrivacyDialog.h"
#include "game/dialogs/PushUpdateDialog.h"
#include "game/dialogs/UpdateDialog.h"
#include "tests/game/dialogs/DialogsFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Notices = DialogsFixture;

TEST_F(Notices, TheAboutPageOpensItsLinksAndOffersConsentOnlyWhereItApplies) {
    showDialog<AboutDialog>();
    // Neither the button nor its line may show until the platform says that the consent rules
    // apply.
    EXPECT_FALSE(find("btn_personal")->isVisible() || find("personal_line")->isVisible());
    press("btn_term");
    press("btn_privacy");
    std::vector<std::string> links;
    for (const auto& call : java.calls("openLink")) links.push_back(std::get<std::string>(call.arguments[0]));
    EXPECT_THAT(links, ElementsAre(orrin::kTermsUrl, orrin::kPrivacyUrl));
    press("btn_back");
    EXPECT_THAT(open<AboutDialog>(), IsEmpty());

    // Answered before the dialog opens, because the page is expected to show the button from the
    // start.
    java.answer("isSubjectToGDPR", true);
    showDialog<AboutDialog>();
    press("btn_personal");
    EXPECT_EQ(java.count("showGdprDialog"), 1);
}

TEST_F(Notices, TheUpdateButtonsOpenTheStoreUnlessOfflineAndStayOpen) {
    const auto check = [this](const RefPtr<orrin::DialogBase>& dialog, const char* event) {
        // The count runs on from one dialog to the next, so each check compares with its own
        // starting value.
        const int opened = java.count("openLink");
        java.answer("getNetworkStatus", std::string("offline"));
        press("btn_update");
        EXPECT_EQ(toast(), "No internet!");
        EXPECT_EQ(java.count("openLink"), opened);

        java.answer("getNetworkStatus", std::string());
        press("btn_update");
        EXPECT_EQ(java.count("openLink"), opened + 1);
        // Both presses are logged, the offline one too, although only one of them opened the
        // store.
        EXPECT_EQ(eventCount(event), 2u);
        EXPECT_TRUE(dialog->isRunning());
    };
    check(showDialog<AboutDialog>(), "About_update_click");
    // The first dialog is still open underneath. The separate event name proves that the press
    // reached the new one.
    check(showDialog<PushUpdateDialog>(), "Push_popup_update");
}

TEST_F(Notices, TheUpdateMessageShapesItsPanel) {
    // One button needs less room and sets the panel 50 lower. A third button hangs below the panel
    // at -116, so the panel moves up by 50 to make up for it and keeps the height it has with two.
    const struct {
        std::string title;
        float roomForButtons, lift;
        std::vector<float> buttonBottoms;
    } cases[] = {
        {"Hi", 270, -50, {100}}, {"Hi", 440, 0, {276, 100}}, {std::string(40, 'W'), 440, 50, {276, 100, -116}}};

    for (const auto& [title, roomForButtons, lift, buttonBottoms] : cases) {
        const auto dialog = showDialog<UpdateDialog>();
        // Builds an array with as many copies of the same button as there are expected positions.
        const Json buttons(buttonBottoms.size(), {{"title", "Go"}, {"action", "cancel"}});
        dialog->bindMessage({{"title", title}, {"msg", "One\nTwo\nThree"}, {"buttons", buttons}});

        const Node* panel = dialog->getContent();
        EXPECT_FLOAT_EQ(panel->getContentSize().height,
                        roomForButtons + find("label_msg")->getContentSize().height + 394);
        EXPECT_FLOAT_EQ(panel->getPositionY(), 667 + lift);
        const Node* titleLabel = find("label_title");
        // The content size ignores the label's scale and the bounding box includes it. A title
        // wider than 610 must therefore be shrunk to 610, and a short one keeps its width.
        EXPECT_FLOAT_EQ(titleLabel->getBoundingBox().size.width, std::min(610.f, titleLabel->getContentSize().width));
        for (int tag = 0; const float bottom : buttonBottoms) {
            EXPECT_FLOAT_EQ(panel->getChildByTag(tag++)->getBoundingBox().origin.y, bottom);
        }
        // Taps the last button. In the third case it lies outside the panel and still has to
        // react.
        test::tap(panel->getChildByTag(static_cast<int>(buttons.size()) - 1));
        EXPECT_FALSE(dialog->isRunning());
    }
}

TEST_F(Notices, ThePrivacyTextFitsAboveItsButtonInEveryLanguage) {
    using namespace orrin;
    setSupportedLangs({kFrench, kRussian, kGerman, kPortuguese, kJapanese, kSpanish, kChinese, kTraditionalChinese,
                       kKorean, kEnglish});
    for (const int language : getSupportedLangs()) {
        SCOPED_TRACE(getLanguageCode(language));
        setLang(language);
        // The previous round left this set to true, so without the reset the check after the press
        // would prove nothing.
        Settings::set(Settings::kPrivacyAccepted, false);
        const Node* panel = showDialog<PrivacyDialog>()->getContent();
        EXPECT_EQ(panel->getContentSize(), Size(language == kRussian ? 670 : 598, 472));

        // Casting to a reference throws if the first child is not the rich text, so the test
        // cannot go on with a wrong node.
        const auto& text = dynamic_cast<const RichText&>(*panel->getChildren()[0]);
        EXPECT_FALSE(text.getBoundingBox().intersects(find("btn_accept")->getBoundingBox()));
        std::set<std::string> links;
        // Probes the text every 20 units and gathers the link under each point. The empty string
        // stands for plain text, so the set shows that both links can be hit and that there is no
        // third.
        for (float y = 0; y < text.getContentSize().height; y += 20) {
            for (float x = 0; x < text.getContentSize().width; x += 20) links.insert(text.getLinkAt({x, y}));
        }
        EXPECT_EQ(links, std::set<std::string>({"", kPrivacyUrl, kTermsUrl}));

        press("btn_accept");
        EXPECT_TRUE(Settings::getBool(Settings::kPrivacyAccepted, false));
    }
    EXPECT_THAT(open<PrivacyDialog>(), IsEmpty());
    EXPECT_TRUE(shouldUseTTF());
}

TEST_F(Notices, ComingSoonHasTwoStyles) {
    using Type = ComingSoonDialog::Type;
    for (const auto& [type, size] : {std::pair(Type::kWithPicture, Size(578, 610)), {Type::kTextOnly, {590, 435}}}) {
        EXPECT_EQ(showDialog<ComingSoonDialog>(type, "COMING SOON")->getContent()->getContentSize(), size);
        EXPECT_EQ(find("icon")->isVisible(), type == Type::kWithPicture);
        press("btn_ok");
        EXPECT_THAT(open<ComingSoonDialog>(), IsEmpty());
    }
}

TEST_F(Notices, TheDevelopersQuestionReportsItsAnswer) {
    for (const char* button : {"btn_cancel", "btn_ok"}) {
        showDialog<AdminConfirmDialog>("Overwrite the level?");
        EXPECT_EQ(textOf("message"), "Overwrite the level?");
        press(button);
    }
    // The results of both rounds are kept in the order of the presses, first the refusal and then
    // the consent.
    EXPECT_THAT(results, ElementsAre(AdminConfirmDialog::kCancelled, AdminConfirmDialog::kConfirmed));
    EXPECT_THAT(open<AdminConfirmDialog>(), IsEmpty());
}

TEST_F(Notices, AFullDiskIsToldOnceWithItsFolderAndSoIsTheSaveThatFollows) {
    DiskRoomNotice::watch();
    // Watching twice must not double the warning. The exact list of texts below would show a
    // second dialog.
    DiskRoomNotice::watch();
    const std::string folder = files::getWritablePath();
    const auto shownTexts = [this] {
        std::vector<std::string> texts;
        for (const voui::ConfirmDialog* dialog : open<voui::ConfirmDialog>()) {
            // A dismissed dialog can still be open while it disappears, and its texts no longer
            // count.
            if (dialog->isDismissed()) continue;
            for (const Node* child : dialog->getContent()->getChildren()) {
                if (const auto* label = dynamic_cast<const Label*>(child)) texts.push_back(label->getString());
            }
        }
        return texts;
    };

    room::refused(folder + "game.db");
    test::runSeconds(0.5f);
    room::refused(folder + "UserDefaults.json");
    // The first file is written again, but the second is still refused. The warning therefore
    // stays and no toast announces a recovery.
    room::written(folder + "game.db");
    test::runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), testing::UnorderedElementsAre(
                                  "Progress not saved", "There is no room left to save your progress in:\n" + folder +
                                                            "\nFree up some space to keep saving."));
    EXPECT_EQ(toast(), "");

    // Now the last refused file is written too, which takes the warning away and brings the toast.
    room::written(folder + "UserDefaults.json");
    test::runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), IsEmpty()) << "the warning goes as the progress is saved";
    EXPECT_EQ(toast(), "Your progress is saved again.");
    // Gives the toast time to go, so that the empty toast at the end means no new one came.
    test::runSeconds(2);

    // Out and back between two looks: nothing to tell.
    room::refused(folder + "game.db");
    room::written(folder + "game.db");
    test::runSeconds(0.5f);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_EQ(toast(), "");
}

}  // namespace
