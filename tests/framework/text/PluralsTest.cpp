/*
 * Checks which plural form each language picks for a count, and that formatCount looks up the text
 * of that form and fills in the number.
 */
#include <gtest/gtest.h>

#include "Velko/Classes/text/Plurals.h"
#include "tests/support/UiTest.h"

using namespace orrin;

namespace {

using Plurals = test::UiTest;

TEST_F(Plurals, EachLanguageChoosesItsFormByItsOwnRule) {
    using enum PluralCategory;
    struct Case {
        int language;
        PluralCategory forms[5];  ///< For 0, 1, 2, 5 and 21.
    };
    // French counts 0 as one, unlike the others here. Russian goes by the last digits, so 21 takes
    // the form of 1 while 5 and 0 take many.
    const Case cases[] = {
        {kEnglish, {kOther, kOne, kOther, kOther, kOther}},    {kGerman, {kOther, kOne, kOther, kOther, kOther}},
        {kSpanish, {kOther, kOne, kOther, kOther, kOther}},    {kFrench, {kOne, kOne, kOther, kOther, kOther}},
        {kPortuguese, {kOther, kOne, kOther, kOther, kOther}}, {kRussian, {kMany, kOne, kFew, kMany, kOne}},
    };
    // The order must match that of `forms`, as both are read with the same index.
    const long long counts[] = {0, 1, 2, 5, 21};
    for (const Case& each : cases) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pluralCategory(counts[i], each.language), each.forms[i])
                << getLanguageCode(each.language) << " " << counts[i];
        }
    }
    // The teens are no ones or fews in Russian, and a million of something is said apart in French.
    EXPECT_EQ(pluralCategory(11, kRussian), kMany);
    // 112 ends in 2, which alone would give few; its last two digits, 12, make it many.
    EXPECT_EQ(pluralCategory(112, kRussian), kMany);
    // The sign is ignored.
    EXPECT_EQ(pluralCategory(-1, kEnglish), kOne);
    EXPECT_EQ(pluralCategory(1'000'000, kFrench), kMany);
    EXPECT_EQ(pluralCategory(1'000'000, kPortuguese), kMany);
    for (const int language : {kJapanese, kChinese, kTraditionalChinese, kKorean}) {
        EXPECT_EQ(pluralCategory(1, language), kOther) << getLanguageCode(language);
    }
}

TEST_F(Plurals, ACountFillsTheTextOfItsForm) {
    writeAsset("i18n/en.json", R"({"%d ball": "%d ball", "%d balls": "%d balls"})");
    writeAsset("i18n/fr.json", R"({"%d ball": "%d bille", "%d balls": "%d billes"})");
    // Japanese has a single form, so the plural key is enough, even for a count of 1.
    writeAsset("i18n/ja.json", R"({"%d balls": "ボール%d個"})");
    loadStrings();
    EXPECT_EQ(formatCount("%d ball", "%d balls", 0), "0 balls");
    EXPECT_EQ(formatCount("%d ball", "%d balls", 1), "1 ball");
    setLang(kFrench);
    // The form follows the chosen language and not English, so 0 looks up the singular key here.
    EXPECT_EQ(formatCount("%d ball", "%d balls", 0), "0 bille");
    EXPECT_EQ(formatCount("%d ball", "%d balls", 21), "21 billes");
    setLang(kJapanese);
    EXPECT_EQ(formatCount("%d ball", "%d balls", 1), "ボール1個");
}

}  // namespace
