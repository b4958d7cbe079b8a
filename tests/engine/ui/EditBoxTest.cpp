/*
 * Drives an edit box through typed text, keys, composition and taps, and records what it tells its
 * delegate. The fixture is itself that delegate: it shows the box and taps it, so every test
 * starts with the box focused and "<begin>" already heard. Text is counted in characters, though
 * positions passed to the label are bytes.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "tests/support/Frames.h"

namespace engine::ui {
namespace {

struct EditBoxTest : testing::Test, EditBoxDelegate {
    EditBoxTest() {
        scene = test::showScene();
        box = EditBox::create({300, 60});
        box->setPosition(375, 600);
        box->setDelegate(this);
        scene->addChild(box);
        test::tap(box);
    }
    // The box can outlive the fixture, because the scene holds it too, so it must let go of this
    // delegate first.
    ~EditBoxTest() override { box->setDelegate(nullptr); }

    void editBoxEditingDidBegin(EditBox*) override { heard.push_back("<begin>"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back(text); }
    void editBoxEditingDidEndWithAction(EditBox*, EndAction) override { heard.push_back("<end>"); }
    void editBoxReturn(EditBox*) override { heard.push_back("<return>"); }

    // Relies on the box's inner tree: the second child of its first child is the label. The
    // reference cast throws if that changes.
    const Label& label() const { return dynamic_cast<Label&>(*box->getChildren()[0]->getChildren()[1]); }

    Scene* scene = nullptr;
    RefPtr<EditBox> box;
    std::vector<std::string> heard;
};

TEST_F(EditBoxTest, EditsAndLimitsByCharactersNotBytes) {
    box->setMaxLength(3);
    // The limit of 3 drops the x, and the full box ignores the y without a callback. From before
    // the emoji, backspace removes 日 and delete the emoji; the second delete finds nothing and
    // stays silent too.
    box->insertText("é日😀x");
    box->insertText("y");
    box->pressKey(EditKey::kLeft);
    box->pressKey(EditKey::kBackspace);
    box->pressKey(EditKey::kDelete);
    box->pressKey(EditKey::kDelete);
    box->pressKey(EditKey::kReturn);
    EXPECT_THAT(heard, testing::ElementsAre("<begin>", "é日😀", "é😀", "é", "<end>", "<return>"));
}

TEST_F(EditBoxTest, ModeFiltersAPaste) {
    using enum EditBox::InputMode;
    for (const auto& [mode, kept] :
         {std::pair(kAny, "a+1\n2.5"), std::pair(kSingleLine, "a+12.5"), std::pair(kNumeric, "125"),
          std::pair(kDecimal, "12.5"), std::pair(kPhoneNumber, "+125")}) {
        box->setText("");
        box->setInputMode(mode);
        // The pasted "\r\n" becomes a single "\n" where line breaks are allowed and disappears
        // elsewhere.
        box->insertText("a+1\r\n2.5");
        EXPECT_EQ(box->getText(), kept);
    }
}

TEST_F(EditBoxTest, CompositionShowsButCountsOnlyOnceCommitted) {
    box->setComposition("にほ");
    EXPECT_EQ(label().getString(), "にほ");
    EXPECT_EQ(box->getText(), "");
    // Committing replaces the composition instead of adding to it.
    box->insertText("日本");
    EXPECT_EQ(label().getString(), "日本");

    box->setInputFlag(EditBox::InputFlag::kPassword);
    // One dot per character, not per byte; the stored text stays readable to the program.
    EXPECT_EQ(label().getString(), "••");
    EXPECT_EQ(box->getText(), "日本");
}

TEST_F(EditBoxTest, LongTextKeepsTheCaretInSight) {
    for (const auto mode : {EditBox::InputMode::kSingleLine, EditBox::InputMode::kAny}) {
        box->setInputMode(mode);
        box->insertText("pull the pins and let every ball roll into the truck ");
        // The caret after the last byte must lie within the box, although the text is far wider
        // than 300.
        const Rect caret = label().getCaretRect(box->getText().size());
        EXPECT_TRUE(box->containsWorldPoint(label().convertToWorldSpace(caret.center())));
    }
}

TEST_F(EditBoxTest, GivesTheKeyboardUpOnATouchElsewhereAndOnLeaving) {
    test::tapAt({10, 10});
    EXPECT_EQ(TextInput::getFocused(), nullptr);
    test::tap(box);
    EXPECT_TRUE(box->hasFocus());
    // The fixture's RefPtr keeps the box alive after its removal, so the focus must be given up by
    // leaving the scene, not by being destroyed.
    box->removeFromParent();
    EXPECT_EQ(TextInput::getFocused(), nullptr);
}

}  // namespace
}  // namespace engine::ui
