#include <gtest/gtest.h>

#include "Velko/Classes/text/KoreanParticles.h"
#include "Velko/Classes/text/Percent.h"
#include "Velko/Classes/text/Strings.h"
#include "tests/support/UiTest.h"

using namespace orrin;

namespace {

using NumberWording = test::UiTest;

TEST(KoreanParticles, FollowTheNumberAsItIsRead) {
    struct Case {
        long long number;
        const char* particle;
    };
    // The last digit that is read decides: 일 칠 팔 end in ㄹ and 이 사 오 구 in a vowel, which take 로; 삼 육 영 and
    // the units 십 백 천 만 억 end in another consonant, which takes 으로. 조 ends in a vowel again.
    const Case cases[] = {{1, "로"},       {2, "로"},        {3, "으로"},         {4, "로"},
                          {5, "로"},       {6, "으로"},      {7, "로"},           {8, "로"},
                          {9, "로"},       {0, "으로"},      {10, "으로"},        {17, "로"},
                          {20, "으로"},    {100, "으로"},    {101, "로"},         {1000, "으로"},
                          {10000, "으로"}, {100000, "으로"}, {100000000, "으로"}, {1'000'000'000'000, "로"}};
    for (const Case& each : cases) {
        const std::string number = std::to_string(each.number);
        EXPECT_EQ(fitKoreanParticles("레벨 " + number + "(으)로 이동해요."),
                  "레벨 " + number + each.particle + " 이동해요.")
            << each.number;
    }
}

TEST(KoreanParticles, FollowAWordByItsLastSyllableAndLeaveWhatTheyCannotRead) {
    EXPECT_EQ(fitKoreanParticles("도시(으)로, 서울(으)로, 바다(으)로"), "도시로, 서울로, 바다로");
    EXPECT_EQ(fitKoreanParticles("1,000(으)로 3(으)로"), "1,000으로 3으로");
    EXPECT_EQ(fitKoreanParticles("Paris(으)로"), "Paris(으)로");
    EXPECT_EQ(fitKoreanParticles("(으)로"), "(으)로");
}

TEST_F(NumberWording, AKoreanTableTextTakesTheParticleOfItsNumber) {
    writeAsset("i18n/en.json", R"({"Go to level %d.": "Go to level %d."})");
    writeAsset("i18n/ko.json", R"({"Go to level %d.": "레벨 %d(으)로 이동해요."})");
    loadStrings();
    setLang(kKorean);
    EXPECT_EQ(L_FMT("Go to level %d.", 3), "레벨 3으로 이동해요.");
    EXPECT_EQ(L_FMT("Go to level %d.", 7), "레벨 7로 이동해요.");
}

TEST(Percent, IsWrittenAsEachLanguageWritesIt) {
    const std::string spaced = "75\u202F%";
    for (const int language : {kFrench, kGerman, kSpanish, kRussian}) {
        EXPECT_EQ(formatPercent(75, language), spaced) << getLanguageCode(language);
    }
    for (const int language : {kEnglish, kPortuguese, kJapanese, kChinese, kTraditionalChinese, kKorean}) {
        EXPECT_EQ(formatPercent(75, language), "75%") << getLanguageCode(language);
    }
    EXPECT_EQ(formatPercent(0, kFrench), "0\u202F%");
    EXPECT_EQ(formatPercent(100, kEnglish), "100%");
}

}  // namespace
