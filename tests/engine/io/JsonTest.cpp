/*
 * Feeds JSON, MessagePack and plist input to the engine's readers and checks what comes back for
 * good, odd and broken documents. Two manners of reading are pinned down: the lenient readers give
 * a fallback or an empty value in silence, while those for whole numbers give an empty optional
 * and log one line for a refusal. Parsers are expected to refuse bad input without throwing.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/io/Json.h"
#include "engine/io/Plist.h"
#include "engine/io/WholeNumbers.h"
#include "tests/support/LogLines.h"

using namespace engine;

TEST(Json, ReadersFallBackOnAnythingThatDoesNotFit) {
    const Json json = *tryParseJson(R"({"n": 7, "f": -2.9, "big": 3000000000, "huge": 1e300, "s": "x", "b": true,
                                        "list": [1, 2], "mixed": [1, "2"], "map": {"a": 1}})");
    EXPECT_EQ(opt(json, "n", 0), 7);
    // The fallback's type picks the type that is read: as an int, -2.9 loses its fraction towards
    // zero and gives -2.
    EXPECT_EQ(opt(json, "f", 0), -2);
    EXPECT_EQ(opt<std::int64_t>(json, "big"), 3'000'000'000);
    // An int ends at 2147483647, so the 3000000000 that was just read as 64 bits falls back here.
    for (const char* key : {"big", "huge", "s", "b", "list", "absent"}) EXPECT_EQ(opt(json, key, -1), -1) << key;
    // Without its fraction the value is still negative, which an unsigned cannot hold, so the
    // fallback comes instead of a wrapped number.
    EXPECT_EQ(opt(json, "f", 5u), 5u);
    EXPECT_EQ(opt(json, "huge", 1.5f), 1.5f);
    EXPECT_EQ(opt(json, "n", "none"), "none");
    EXPECT_FALSE(opt(json, "n", false));
    EXPECT_EQ(opt<std::vector<int>>(json, "list"), (std::vector{1, 2}));
    EXPECT_TRUE(opt<std::vector<int>>(json, "mixed").empty());
    EXPECT_EQ((opt<std::map<std::string, int>>(json, "map").at("a")), 1);
    EXPECT_TRUE((opt<std::map<std::string, int>>(json, "s").empty()));
    EXPECT_TRUE(element(member(member(json, "s"), "deeper"), 3).is_null());
    EXPECT_TRUE(optArray(json, "map").empty());
}

TEST(Json, ANumberFromOutsideIsTakenOnlyWholeAndInRangeAndARefusalSaysSo) {
    const WholeRule rule{.source = "Save", .least = -5, .most = 1'000'000};
    const struct {
        const char* value;
        std::optional<std::int64_t> read;
    } cases[] = {
        {"7", 7},
        {"-5", -5},
        {"1000000", 1'000'000},
        {"12.0", 12},
        {"1e3", 1000},
        {"-6", {}},
        {"1000001", {}},
        {"2147483648", {}},
        {"1e300", {}},
        {"-1e300", {}},
        {"2.5", {}},
        {"-0.5", {}},
        {"\"12\"", {}},
        {"true", {}},
        {"[1]", {}},
        {"{}", {}},
        {"18446744073709551615", {}},
        {"null", {}},
    };
    for (const auto& expected : cases) {
        test::LogLines log;
        const Json json = {{"n", *tryParseJson(expected.value)}};
        // The fallback 3 stands in for a missing key only; a refused value gives an empty
        // optional, so that the caller can tell the two apart.
        EXPECT_EQ(readWhole<std::int64_t>(json, "n", 3, rule), expected.read) << expected.value;
        EXPECT_THAT(log.lines, testing::SizeIs(expected.read ? 0 : 1)) << expected.value;
        EXPECT_THAT(log.lines, testing::Each(testing::StartsWith("Save: \"n\" is "))) << expected.value;
    }

    test::LogLines log;
    EXPECT_EQ(readWhole(Json::object(), "n", 3, rule), 3);
    EXPECT_EQ(readWhole(Json::object(), "n", rule), std::nullopt);
    EXPECT_TRUE(log.lines.empty()) << "missing is not refused";
    EXPECT_EQ(readWhole(Json{{"n", nullptr}}, "n", rule), std::nullopt);
    EXPECT_THAT(log.lines, testing::ElementsAre("Save: \"n\" is null, which is not a whole number from -5 to 1000000, "
                                                "and is refused"));
    log.lines.clear();
    const Json huge = {{"n", std::string(1'000'000, 'x')}};
    // An optional that held the fallback 0 would count as true, so this passes only on a refusal.
    EXPECT_FALSE(readWhole(huge, "n", 0, rule));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_LT(log.lines[0].size(), 200u);
}

TEST(Json, AListFromOutsideIsTakenWholeOrRefusedWithOneLine) {
    // No upper bound is given, yet 2147483647 is taken and 2147483648 refused: int's own range
    // limits the elements.
    const WholeRule rule{.source = "Save", .least = 0};
    const struct {
        const char* list;
        std::optional<std::vector<int>> read;
    } cases[] = {
        {"[0, 2, 2147483647]", std::vector{0, 2, 2'147'483'647}},
        {"null", std::vector<int>()},
        {"[1, 2, 3, 4]", std::vector{1, 2, 3, 4}},
        {"[1, 2, 3, 4, 5]", {}},
        {"[1, 2.5]", {}},
        {"[1, \"2\"]", {}},
        {"[-1]", {}},
        {"[2147483648]", {}},
        {"3", {}},
        {"{\"a\": 1}", {}},
    };
    for (const auto& expected : cases) {
        test::LogLines log;
        // The 4 is the greatest length: four elements pass and five are refused. A null list reads
        // as empty without a line, though readWhole refuses null.
        EXPECT_EQ(readWholeList({{"ids", *tryParseJson(expected.list)}}, "ids", rule, 4), expected.read)
            << expected.list;
        EXPECT_EQ(log.lines.size(), expected.read ? 0u : 1u) << expected.list;
    }
}

TEST(Json, RefusesMalformedAndAbsurdlyNestedDocuments) {
    EXPECT_FALSE(tryParseJson(""));
    EXPECT_FALSE(tryParseJson("{} x"));
    // The brackets match, so the depth is the only ground for refusing this text.
    EXPECT_FALSE(tryParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(tryParseMsgPack(Bytes()));
    EXPECT_FALSE(tryParseMsgPack(Bytes(1'000'000, 0x91)));
    // An array header that announces 4294967295 elements, with none of them following.
    EXPECT_FALSE(tryParseMsgPack(Bytes{0xdd, 0xff, 0xff, 0xff, 0xff}));

    const Json value = {{"a", {1, 2.5, "é"}}};
    EXPECT_EQ(*tryParseMsgPack(toMsgPack(value)), value);
    // 0xff cannot occur in UTF-8, so it comes out as the replacement character U+FFFD.
    EXPECT_EQ(dumpJson("a\xff"), "\"a\xEF\xBF\xBD\"");
}

TEST(Plist, BecomesJson) {
    const Json plist = parsePlist(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>n</key><integer>3</integer> <key>r</key><real>0.5</real> <key>on</key><true/>
        <key>list</key><array><string>a &amp; b</string><dict/></array></dict></plist>)");
    EXPECT_EQ(dumpJson(plist), R"({"list":["a & b",{}],"n":3,"on":true,"r":0.5})");
    EXPECT_TRUE(parsePlist("<plist><dict>").is_null());
}
