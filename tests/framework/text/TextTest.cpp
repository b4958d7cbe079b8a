/*
 * Checks how the language is chosen and how texts, pictures, fonts and label sizes follow from it.
 * Most tests write string tables or add frames first, then set a language and look at what comes
 * back. String lookup goes from the language's own table to the English one and at last to the key
 * itself.
 */
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "engine/core/Missing.h"
#include "engine/io/UserDefaults.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;

namespace {

using Text = test::UiTest;

TEST_F(Text, TheDeviceLanguageCountsUntilThePlayerChooses) {
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(getLanguageCode(), "zh_TW");
    EXPECT_EQ(getFeedbackLang(), "zh");
    // The key is matched without regard to case: the code is zh_TW and the entry zh_tw.
    EXPECT_EQ(getLocalizedString({{"en", "no"}, {"zh_tw", "yes"}}), "yes");

    struct Counter : LanguageChangeListener {
        int changes = 0;
        void onLanguageChanged() override {
            ++changes;
            // Removing itself while listeners are being called must not make the loop miss
            // `second`. It also leaves no pointer to these locals registered when the test ends.
            removeLanguageChangeListener(this);
        }
    } first, second;
    registerLanguageChangeListener(&first);
    registerLanguageChangeListener(&second);

    setLang(kTraditionalChinese);
    // The device language was already this one, so choosing it is no change.
    EXPECT_EQ(first.changes, 0);
    setLang(kFrench);
    setLang(kGerman);
    EXPECT_EQ(first.changes, 1);
    EXPECT_EQ(second.changes, 1);
    EXPECT_EQ(UserDefaults::get().getInt("lang"), kGerman);
}

TEST_F(Text, AStoredLanguageThatIsNotSupportedReadsAsEnglish) {
    setenv("LC_ALL", "fr_FR", 1);
    UserDefaults::get().setInt("lang", kArabic);
    // The fallback is English and not the device's French, because a choice had been stored.
    EXPECT_EQ(getLang(), kEnglish);
}

TEST_F(Text, LookupFallsBackToEnglishAndThenToTheKey) {
    // The app's table is laid over this one, so "both" is lost while "sdk" stays available.
    writeAsset("velko/i18n/en.json", R"({"sdk": "SDK", "both": "lost"})");
    writeAsset("i18n/en.json", R"({"both": "app", "empty": "base", "number": "base"})");
    writeAsset("i18n/fr.json", R"({"both": "appli", "empty": "", "number": 3})");
    loadStrings();
    EXPECT_EQ(L_STR("both"), "app");

    setLang(kFrench);
    EXPECT_EQ(L_STR("both"), "appli");
    // An empty text and a value that is not a string count as absent, so both give the English
    // "base".
    EXPECT_EQ(L_STR("sdk") + L_STR("empty") + L_STR("number") + L_STR("unknown") + L_STR("x2"), "SDKbasebaseunknownx2");
    EXPECT_THAT(takeMissing(), testing::ElementsAre("unknown"));
}

TEST_F(Text, ABundleAddsTextsButCannotBreakAFormat) {
    // A text is used only if its placeholders fit. The Japanese GOAL wants a string where the
    // English has %d, so English is used. For "Level %d" neither table fits, so the key itself is
    // the format. A wrong placeholder would read an argument that was never passed.
    writeAsset("event/i18n/en.json", R"({"GOAL": "Collect %d", "Level %d": "%n"})");
    writeAsset("event/i18n/jp.json", R"({"TITLE": "祭", "GOAL": "%s個", "Level %d": "%d %d"})");
    setExtraStringTableDir("event");
    setLang(kJapanese);

    EXPECT_EQ(L_STR("TITLE"), "祭");
    EXPECT_EQ(L_FMT("GOAL", 5), "Collect 5");
    EXPECT_EQ(L_FMT("Level %d", 5), "Level 5");
}

TEST_F(Text, PicturesHaveLanguageVariants) {
    addFrame("btn_jp.png", 1, 1);
    EXPECT_EQ(getLocalizedImage("btn_en.png"), "btn_en.png");
    setLang(kJapanese);
    // The jp name serves only while there is no ja picture; once that is added, it wins.
    EXPECT_EQ(getLocalizedImage("btn_en.png"), "btn_jp.png");
    addFrame("btn_ja.png", 1, 1);
    EXPECT_EQ(getLocalizedImage("btn_en.png"), "btn_ja.png");
}

TEST_F(Text, TheFontFollowsTheLanguageAndTheSwitch) {
    Label* label = makeLabel(scene, "A", 30);
    setBold(label, true);
    EXPECT_EQ(label->getFontName(), "fonts/Nunito-Black.ttf");
    EXPECT_EQ(makeTTF(scene, "A", "Nunito-Black", 30)->getFontName(), label->getFontName());

    disableTTF();
    EXPECT_EQ(makeBoldLabel(scene, "A", 30)->getFontName(), "sans-serif-medium");
    enableTTF();
    EXPECT_EQ(makeLightLabel(scene, "A", 30)->getLabelType(), Label::Type::kTTF);
    setLang(kRussian);
    // Russian gets the system font even though TTF is enabled again.
    EXPECT_EQ(makeLabel(scene, "A", 30)->getLabelType(), Label::Type::kSystemFont);
}

TEST_F(Text, ScaleToFitLowersTheFontSizeBeforeItScales) {
    const auto fitted = [this](float minFontSize) {
        Label* label = makeLabel(scene, "Pull the pins so that every ball rolls into the truck", 60);
        scaleToFit(label, {300, 100}, minFontSize);
        // The small excess allows for rounding in the scaled size.
        EXPECT_LE(label->getBoundingBox().size.height, 100.01f);
        return label;
    };
    EXPECT_EQ(fitted(10)->getScale(), 1);
    // With a minimum of 51 the text is still too large for the box, so the font stops there and
    // scaling does the rest. A minimum of 10 leaves enough room to fit by font size alone.
    EXPECT_EQ(getFontSize(fitted(51)), 51);
    EXPECT_LT(fitted(51)->getScale(), 1);
}

TEST_F(Text, RichTextAppliesNamedStyles) {
    const RichTextStyle base{defaultFontName(), 20, "#000000"};
    const RichText* plain = makeRichText(scene, "Win 50 coins", base);
    const RichText* styled = makeRichText(scene, "Win <big>50</big> coins", base, {{"big", {.fontSize = 60}}});
    EXPECT_EQ(styled->getString(), plain->getString());
    // The styled part is three times the base size, so the line must be more than twice as high;
    // the tags themselves are not part of the string.
    EXPECT_GT(styled->getContentSize().height, 2 * plain->getContentSize().height);
}

}  // namespace
