/*
 * Opens the library's dialogs in a scene, lets them appear, taps them and checks how they close
 * and how their panels are laid out. A dialog that is examined after it closes is held in a
 * RefPtr, since the scene lets go of it. The LibraryTest fixture loads the real pictures and fails
 * a test that leaves missing files on record, so tests that provoke one have to collect it with
 * takeMissing. Sizes and positions are compared in the panel's own space unless they are
 * converted.
 */
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/voui/BonusDialog.h"
#include "Velko/Classes/voui/ConfirmDialog.h"
#include "Velko/Classes/voui/ExitDialog.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "Velko/Classes/voui/UpdateDialog.h"
#include "engine/scene/Application.h"
#include "engine/text/Label.h"
#include "tests/framework/voui/LibraryTest.h"

using namespace engine;
using namespace test;
using namespace testing;
using namespace voui;

namespace {

using LibraryDialogs = LibraryTest;

TEST_F(LibraryDialogs, AMessageClosesOnlyByItsButtonUnlessItCancelsItself) {
    std::vector<int> results;
    const auto record = [&](int result) { results.push_back(result); };

    RefPtr<ConfirmDialog> dialog = ConfirmDialog::Builder("Hello").setButtonText("Fine").setCallback(record).show();
    runSeconds(1);
    // The point lies outside the panel. Neither a tap there nor the back key may close a plain
    // message.
    tapAt({10, 10});
    pressBack();
    EXPECT_FALSE(dialog->isDismissed());
    tapLabel("Fine");
    EXPECT_TRUE(dialog->isDismissed());
    runSeconds(1);

    dialog = ConfirmDialog::Builder("Hello").setAutoCancel().setCallback(record).show();
    runSeconds(1);
    tapAt({10, 10});
    EXPECT_TRUE(dialog->isDismissed());
    // Both dialogs share the recorder, and their two closings leave a single result between them.
    EXPECT_THAT(results, ElementsAre(0));
}

TEST_F(LibraryDialogs, AMessagesPanelGrowsForALongTextAndForATitle) {
    EXPECT_THAT(ConfirmDialog::Builder("Short").show()->getContent()->getContentSize(), IsAbout(649, 482));

    const std::string text = "One\nTwo\nThree\nFour";
    const std::string title = "A title far too wide for the panel";
    const Node* panel = ConfirmDialog::Builder(text).setTitle(title).show()->getContent();
    // The bounding box includes the scale, so this is the size at which the title is shown after
    // being shrunk to 578 wide.
    const Size titleSize = findLabel(title)->getBoundingBox().size;
    EXPECT_NEAR(titleSize.width, 578, 0.01);
    // The panel's height follows the text and the shrunk title, so a title that is scaled down
    // also takes up less height.
    EXPECT_THAT(panel->getContentSize(),
                IsAbout(649, findLabel(text)->getContentSize().height + 350 + titleSize.height - 10));
}

TEST_F(LibraryDialogs, AMessageWithoutItsPanelIsNotShown) {
    // This takes the panel's picture out of the cache. The builder then has to return null instead
    // of a dialog without a background.
    SpriteFrameCache::get().removeSpriteFramesFromFile("voui/voui.plist");
    EXPECT_EQ(ConfirmDialog::Builder("Hello").setTitle("Title").setButtonText("Fine").setAutoCancel().show(), nullptr);
    // Just the panel is on record, so no other missing picture was asked for. Collecting the
    // record here also keeps the fixture's destructor from failing the test.
    EXPECT_THAT(takeMissing(), ElementsAre("voui/dialog/bg.png"));
}

TEST_F(LibraryDialogs, ABonusIsClaimedWithOrWithoutACallbackOrItsPicture) {
    // Starts at -1 because 0 is the result expected from the button, and a callback that never ran
    // must look different.
    int result = -1;
    orrin::show<BonusDialog>("voui/coin/3.png", 250)->setCallback([&](int value) { result = value; });
    runSeconds(1);
    EXPECT_TRUE(findLabel("+250"));
    tapLabel("CLAIM");
    EXPECT_EQ(result, 0);
    runSeconds(1);

    // No callback is set and the picture does not exist, yet the claim button must still work and
    // close the dialog.
    const RefPtr<BonusDialog> bare = orrin::show<BonusDialog>("gone.png", 5);
    runSeconds(1);
    tapLabel("CLAIM");
    EXPECT_TRUE(bare->isDismissed());
    EXPECT_THAT(takeMissing(), ElementsAre("gone.png"));
}

TEST_F(LibraryDialogs, OnlyTheExitButtonEndsTheProgram) {
    // The closing button sits on the left in Hebrew, which runs from right to left, and on the
    // right in English. English comes last because the search for "Exit" below needs the English
    // label.
    for (auto [language, closeX] : {std::pair{orrin::kHebrew, 48}, {orrin::kEnglish, 580}}) {
        orrin::setLang(language);
        const RefPtr<ExitDialog> dialog = orrin::show<ExitDialog>();
        runSeconds(1);
        // The last button in draw order is the one that closes the dialog.
        const Node* close = findAll<orrin::FlatButton>(dialog).back();
        EXPECT_THAT(close->getPosition(), IsAbout(closeX, 438));
        tap(close);
        EXPECT_TRUE(dialog->isDismissed());
        runSeconds(1);
    }
    EXPECT_FALSE(Application::isQuitRequested());

    orrin::show<ExitDialog>();
    runSeconds(1);
    tapLabel("Exit");
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(LibraryDialogs, AnUpdatePromptMakesRoomForItsButtons) {
    const auto open = [](size_t buttons, const std::string& message = "More levels") {
        auto* dialog = orrin::show<UpdateDialog>();
        const Json button = {{"title", "Later"}, {"action", "cancel"}};
        // The parentheses matter in std::vector(buttons, button): they ask for that many copies of
        // one button, while braces would list the two values as elements.
        dialog->bindMessage({{"title", "News"}, {"msg", message}, {"buttons", std::vector(buttons, button)}});
        return dialog;
    };
    const auto bottoms = [](const Node* panel) {
        std::vector<float> values;
        for (const Node* button : findAll<orrin::FlatButton>(panel)) values.push_back(button->getBoundingBox().minY());
        return values;
    };
    const Node* one = open(1)->getContent();
    const Node* two = open(2)->getContent();
    // Held because the dialog is dismissed below and asked about it afterwards. `three` belongs to
    // it and stays valid with it.
    const RefPtr<UpdateDialog> last = open(3);
    const Node* three = last->getContent();

    EXPECT_FLOAT_EQ(one->getContentSize().height, two->getContentSize().height - 140);
    EXPECT_THAT(bottoms(one), ElementsAre(80));
    // Values are measured from the panel's lower edge, so the third entry, at -156, hangs below
    // the panel.
    EXPECT_THAT(bottoms(three), ElementsAre(216, 50, -156));
    // The panel with two buttons is the middle case. One button puts the panel 50 lower, and three
    // raise it by 50 to make room for what hangs underneath.
    EXPECT_FLOAT_EQ(one->getPositionY(), two->getPositionY() - 50);
    EXPECT_FLOAT_EQ(three->getPositionY(), two->getPositionY() + 50);

    runSeconds(1);
    tap(three->getChildByTag(2));
    EXPECT_TRUE(last->isDismissed());

    // However long the message, the panel and the link below it stay on screen, and the text scrolls.
    std::string essay;
    for (int word = 0; word < 400; ++word) essay += "levels ";
    const Node* long3 = open(3, essay)->getContent();
    runSeconds(1);  // Until it has grown to its size.
    const Rect screen(Vec2(), orrin::getVisibleSize());
    const Rect panel = long3->getBoundingBox();
    EXPECT_LE(panel.maxY(), screen.maxY());
    // The lowest entry is outside the panel's box, so it is converted to screen coordinates and
    // checked on its own.
    EXPECT_GT(long3->convertToWorldSpace({0, bottoms(long3).back()}).y, 0);
    const Node* window = long3->getChildByName("msg_window");
    ASSERT_NE(window, nullptr);
    // The window is shorter than the text inside it, which is what leaves something to scroll.
    EXPECT_LT(window->getContentSize().height, findAll<Label>(window).back()->getBoundingBox().size.height);
}

}  // namespace
