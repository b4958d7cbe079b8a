/*
 * Tests the helpers that format and split text, read colours, shuffle, digest and read JSON or
 * MessagePack, mostly by feeding each one good input and then input that it must refuse. The pure
 * functions are called directly. The digest and file tests run in the UiTest fixture, write their
 * own assets first and read them back by name. They also check `logged`, which gathers text across
 * a whole test, so silent refusals have to be tested before those that write to it.
 */
#include <numeric>

#include "Velko/Classes/util/CheckedFormat.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/Digest.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/util/Shuffle.h"
#include "Velko/Classes/util/TextUtils.h"
#include "tests/support/UiTest.h"
#include "tests/support/ZipBuilder.h"

using namespace engine;
using namespace orrin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using DataUtils = test::UiTest;

TEST(CheckedFormat, FormatsLikePrintf) {
    EXPECT_EQ(tryFormat("%d%% of %s", {75, "all"}), "75% of all");
    // Numbered slots pick their argument by position, counting from one: slot 2 takes the 5 and
    // pads it to "05", slot 1 takes the 7 and pads it to "007".
    EXPECT_EQ(tryFormat("%2$02dh %1$03ld", {7, 5}), "05h 007");
    // An integer is accepted where the format wants a floating-point number, as the 3 for "%.0f"
    // shows.
    EXPECT_EQ(tryFormat("%.1f|%-4s|%x|%.0f", {2.26, std::string("ab"), 255, 3}), "2.3|ab  |ff|3");
    EXPECT_EQ(tryFormat("no slots", {1}), "no slots");
}

TEST(CheckedFormat, RefusesWhatDoesNotFit) {
    // Each of these gets one integer. They fail by wanting another type, more arguments than there
    // are, position 0, a width taken from an argument, a huge width or precision, or by ending in
    // a lone percent sign.
    for (const char* format : {"%s", "%n", "%p", "%d %d", "%2$d", "%0$d", "%*d", "%99999999d", "%.9999f", "100%"}) {
        EXPECT_EQ(tryFormat(format, {1}), std::nullopt) << format;
        // When the first format is refused, the second one is filled with the same arguments, so a
        // bad format still gives readable text.
        EXPECT_EQ(formatChecked(format, "Level %d", 1), "Level 1");
    }
    EXPECT_EQ(tryFormat("%d", {"text"}), std::nullopt);
}

TEST(TextUtils, SplitsJoinsAndReplaces) {
    // Empty pieces at the start and in the middle are kept, but the one after a trailing separator
    // is dropped.
    EXPECT_THAT(split(",1,,2,", ','), ElementsAre("", "1", "", "2"));
    EXPECT_TRUE(split("", ',').empty());
    const int ids[] = {3, -1, 20};
    EXPECT_EQ(join(std::begin(ids), std::end(ids), ","), "3,-1,20");

    std::string text = "aXa";
    // Inserted text is not searched again, or replacing "a" with "aa" would never end. An empty
    // pattern changes nothing.
    replaceAll(text, "a", "aa");
    replaceAll(text, "", "!");
    EXPECT_EQ(text, "aaXaa");

    EXPECT_EQ(to_string("%s", std::string(200, 'x').c_str()).size(), 127u);
    EXPECT_EQ(baseFileName("data/img/photo.jpg"), "photo.jpg");
    // A name needs both a slash before it and a dot after that slash. The first path has no slash,
    // the second no dot, and the third has its dot in the directory.
    for (const char* path : {"photo.jpg", "data/img/README", "data.d/"}) EXPECT_EQ(baseFileName(path), "") << path;
}

TEST(ColorUtils, ReadsColoursWithAlphaFirst) {
    // In the short form every digit counts twice: F becomes FF, which is 255, and a becomes AA,
    // which is 170.
    EXPECT_EQ(toColor4B("#F0a"), Color4B(255, 0, 170, 255));
    EXPECT_EQ(toColor4B("#27324D"), Color4B(0x27, 0x32, 0x4D, 255));
    // With eight digits the first pair is the alpha: 7f is 127, and the last pair, 80, is a blue
    // of 128.
    EXPECT_EQ(toColor4B("#7f000080"), Color4B(0, 0, 128, 127));
    for (const char* text : {"", "#", "#12345", "red", "123456", "#12x"}) EXPECT_EQ(toColor4B(text), Color4B()) << text;

    // The result carries lightness, a and b in its r, g and b fields, outside the usual 0 to 1,
    // and passes the alpha through.
    const Color4F red = rgb2lab({1, 0, 0, 0.5f});
    EXPECT_NEAR(red.r, 53.2, 0.1);
    EXPECT_NEAR(red.g, 80.1, 0.1);
    EXPECT_NEAR(red.b, 67.2, 0.1);
    EXPECT_EQ(red.a, 0.5f);
}

TEST(Shuffle, ReachesEveryOrderAndRepeatsFromASeed) {
    const auto shuffled = [](size_t count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        orrin::shuffle(numbers.begin(), numbers.end());
        return numbers;
    };
    random::seed(1);
    const auto first = shuffled(20);
    random::seed(1);
    EXPECT_EQ(shuffled(20), first);
    EXPECT_TRUE(shuffled(0).empty());

    // Three numbers have 3! = 6 orders. A fair shuffle would miss one of them in 100 draws about
    // once in ten million runs, and the fixed seed above makes the outcome repeatable.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) orders.insert(shuffled(3));
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(DataUtils, DigestsComeInBase64AndInHex) {
    writeAsset("abc.txt", "abc");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // This encodes the 16 raw bytes and not their hex text, hence 24 characters with two of
    // padding.
    EXPECT_EQ(computeMD5("abc"), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(computeFileMD5("abc.txt"), computeMD5("abc"));
    EXPECT_EQ(computeFileMD5("absent.txt"), "");
}

TEST_F(DataUtils, BrokenJsonIsLoggedWithoutItsText) {
    EXPECT_TRUE(parseJson(R"({"token": "s3cret", )").is_null());
    EXPECT_THAT(logged, HasSubstr("Invalid json: "));
    EXPECT_THAT(logged, Not(HasSubstr("s3cret")));
}

TEST_F(DataUtils, FileReadersAnswerNullForWhatTheyCannotRead) {
    const Json value = {{"a", 1}};
    const std::string packed(asText(toMsgPack(value)));
    writeAsset("good.json", value.dump());
    writeAsset("bad.json", "{");
    writeAsset("good.pack", packed);
    writeAsset("trailing.pack", packed + "x");
    // The byte c1 is the one that MessagePack never assigns, so p2 exists in the archive but
    // cannot be parsed.
    test::writeZip(files::getWritablePath() + "assets/chunk.zip", {{"p1", packed}, {"p2", "\xc1"}});

    EXPECT_EQ(parseJsonFile("good.json"), value);
    EXPECT_EQ(parseMsgPackFile("good.pack"), value);
    EXPECT_EQ(loadMsgpackInZip("chunk.zip", "p1"), value);
    // A file that is absent and a pack with a byte left over both give null without a word in the
    // log.
    EXPECT_TRUE(parseJsonFile(files::getWritablePath() + "absent").is_null());
    EXPECT_TRUE(parseMsgPackFile("trailing.pack").is_null());
    EXPECT_EQ(logged, "");

    EXPECT_TRUE(parseJsonFile("bad.json").is_null());
    EXPECT_TRUE(loadMsgpackInZip("chunk.zip", "p2").is_null());
    EXPECT_TRUE(loadMsgpackInZip("chunk.zip", "p3").is_null());
    // An archive is reported by the name of its entry, with "parse" for a damaged entry and "load"
    // for an absent one.
    EXPECT_EQ(logged, "Fail to parse: bad.json\nFail to parse: p2\nFail to load: p3\n");
}

}  // namespace
