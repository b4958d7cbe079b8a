/*
 * Checks text from font lookup and shaping through line breaking to the drawn pixels, carets and
 * links. Exact layouts use a tiny bitmap font whose glyphs are single pixels, so a picture can be
 * compared letter by letter; tests with system fonts compare measurements with each other, because
 * glyph widths depend on the font. Pictures are read back as rows of letters, one per pixel.
 * Sizes, line counts and carets are asked for straight after a setting changes, with no frame run
 * in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/text/TextBlock.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

using namespace engine;
using test::Art;

namespace {

Label* systemLabel(const std::string& text, float size = 40) {
    return Label::createWithSystemFont(text, "", size);
}

/// "r" is a red pixel and "g" a green one, in lines one pixel high; "gr" is kerned a pixel apart.
Label* pixelLabel(const std::string& text) {
    // The files are written anew on each call. The ids are character codes: 114 is r, 103 is g and
    // 32 the space. Kerning is set for g followed by r only, so "rg" stays tight, and any other
    // character has no glyph.
    const std::string folder = files::getWritablePath();
    test::toImage({"RG"}).saveToFile(folder + "pixel page.png");
    files::write(folder + "pixel.fnt",
                 "common lineHeight=1 base=1\r\n"
                 "page id=0 file=\"pixel page.png\"\r\n"
                 "char id=114 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\r\n"
                 "char id=103 x=1 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1 page=0\r\n"
                 "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=1 page=0\r\n"
                 "kerning first=103 second=114 amount=1\r\n");
    return Label::createWithBMFont(folder + "pixel.fnt", text);
}

Image pictureOf(Node* node, float density = 1) {
    // With the anchor at the corner, the content fills the picture exactly. The node keeps this
    // anchor afterwards.
    node->setAnchorPoint({});
    return test::render(node, node->getContentSize(), density);
}

size_t countOf(char letter, const Image& image) {
    size_t count = 0;
    for (const std::string& row : test::toArt(image)) count += std::ranges::count(row, letter);
    return count;
}

TEST(Label, WrapsAndAligns) {
    using H = TextHAlignment;
    using V = TextVAlignment;
    // Each case isolates one rule. "rgr" is 4 wide: three glyphs and the kerned pixel. In "rr gg
    // rrr" the first five pixels fit, and the two spaces at the break take no room on either line.
    // A word of 5 in a width of 3 splits into 3 and 2. The "?" has no glyph and takes no space. "r
    // g gg" would fill as "r g" and "gg", but "g gg" is 4 wide and fits, so g moves down; a
    // written line break stops that.
    const struct {
        const char* text;
        Size dimensions;
        H horizontal;
        V vertical;
        Art expected;
    } cases[] = {
        {"rgr", {}, H::kLeft, V::kTop, {"RG.R"}},
        {"r\n\nggg", {}, H::kCenter, V::kTop, {".R.", "...", "GGG"}},
        {"rr gg  rrr", {5, 0}, H::kLeft, V::kTop, {"RR.GG", "RRR.."}},
        {"rr  gg", {4, 3}, H::kRight, V::kBottom, {"....", "..RR", "..GG"}},
        {"g rrrrr", {3, 0}, H::kLeft, V::kTop, {"G..", "RRR", "RR."}},
        {"r?r", {2, 3}, H::kLeft, V::kCenter, {"..", "RR", ".."}},
        // A last line of one word takes the word before down with it, when the two fit.
        {"r g gg", {4, 0}, H::kLeft, V::kTop, {"R...", "G.GG"}},
        {"r g\ngg", {4, 0}, H::kLeft, V::kTop, {"R.G.", "GG.."}},
    };
    for (const auto& [text, dimensions, horizontal, vertical, expected] : cases) {
        Label* label = pixelLabel(text);
        label->setDimensions(dimensions.width, dimensions.height);
        label->setAlignment(horizontal, vertical);
        EXPECT_EQ(test::toArt(pictureOf(label)), expected) << text;
    }
    EXPECT_FALSE(Label::createWithBMFont("absent.fnt", "r"));
}

TEST(Label, SizeFollowsItsSettingsWithoutDrawing) {
    Label* label = systemLabel("Pull the pin");
    const Size line = label->getContentSize();
    label->setDimensions(line.width, 0);
    EXPECT_EQ(label->getContentSize(), line) << "text fits its own width";

    label->setDimensions(0, 0);
    // Two units too narrow for one line, so the last word wraps. The height is then 2 * 50 - 10 =
    // 90: the spacing counts once, between the lines.
    label->setMaxLineWidth(line.width - 2);
    label->setLineHeight(50);
    label->setLineSpacing(-10);
    EXPECT_LT(label->getContentSize().width, line.width - 40);
    EXPECT_EQ(label->getContentSize().height, 90);

    // Half the width would wrap the text at full size; shrinking ends on a single line instead.
    label->setDimensions(line.width / 2, 30);
    label->setOverflow(Label::Overflow::kShrink);
    EXPECT_EQ(label->getLineCount(), 1);

    for (Label* empty : {systemLabel(""), systemLabel("Nothing", 0)}) {
        EXPECT_EQ(empty->getContentSize(), Size());
        EXPECT_EQ(test::countDrawCalls(empty), 0u);
    }
}

TEST(Label, ATextTooLongForItsRoomEndsInAnEllipsis) {
    // Without a space in its first 5000 letters, the text can only be cut in the middle of a word.
    const std::string text = std::string(5000, 'T') + " end";
    Label* label = systemLabel(text);
    const Size whole = label->getContentSize();
    const float letter = systemLabel("T")->getContentSize().width;
    label->setEllipsisWidth(300);
    EXPECT_EQ(label->getString(), text);
    EXPECT_LE(label->getContentSize().width, 300);
    EXPECT_GT(label->getContentSize().width, 300 - 2 * letter) << "as much of the text as fits";
    EXPECT_EQ(label->getContentSize().height, whole.height);
    // Zero lifts the limit, and the whole text is measured again, which shows that the cut never
    // touched the string.
    label->setEllipsisWidth(0);
    EXPECT_EQ(label->getContentSize(), whole);

    Label* fitting = systemLabel("Pull");
    const Size own = fitting->getContentSize();
    fitting->setEllipsisWidth(own.width);
    EXPECT_EQ(fitting->getContentSize(), own);
    fitting->setEllipsisWidth(1);
    EXPECT_GT(fitting->getContentSize().height, 0) << "the ellipsis stays, even where it does not fit";

    // Shrunk as far as it goes, and still too long: cut, on one line inside the dimensions.
    label->setDimensions(200, 40);
    label->setOverflow(Label::Overflow::kShrink);
    EXPECT_EQ(label->getLineCount(), 1);
    // The offset lies far beyond the cut, yet its caret must still land inside the room, towards
    // the end of the visible line.
    const Rect end = label->getCaretRect(text.size());
    EXPECT_LE(end.maxX(), 200);
    EXPECT_GT(end.maxX(), 100);
    EXPECT_LE(end.size.height, 40);
}

TEST(Label, ATextOfTooManyLinesEndsInAnEllipsisOnItsLastLine) {
    const Size oneLine = systemLabel("Pull")->getContentSize();
    // The first text is 301 lines, nearly all blank; the second is four short ones. The limit must
    // hold for both, and setting it to 0 must bring the lines back.
    for (const std::string& text : {std::string(300, '\n') + "X", std::string("one\ntwo\nthree\nfour")}) {
        Label* label = systemLabel(text);
        label->setMaxLines(2);
        EXPECT_LE(label->getLineCount(), 2) << text.size();
        EXPECT_LT(label->getContentSize().height, 3 * oneLine.height) << text.size();
        EXPECT_EQ(label->getString(), text);
        label->setMaxLines(0);
        EXPECT_GT(label->getLineCount(), 3);
    }
    Label* four = systemLabel("one\ntwo\nthree\nfour");
    four->setMaxLines(2);
    EXPECT_EQ(four->getLineCount(), 2);
    EXPECT_GT(four->getContentSize().width, systemLabel("two")->getContentSize().width) << "two, and the ellipsis";
    // Wrapped lines count too; a text that fits is left alone.
    Label* wrapped = systemLabel("pull every pin and every ball rolls");
    wrapped->setDimensions(200, 0);
    const int lines = wrapped->getLineCount();
    // A limit equal to the current line count must cut nothing; only a lower one does.
    wrapped->setMaxLines(lines);
    EXPECT_EQ(wrapped->getLineCount(), lines);
    wrapped->setMaxLines(1);
    EXPECT_EQ(wrapped->getLineCount(), 1);
    EXPECT_GT(wrapped->getCaretRect(0).size.height, 0);
}

TEST(Label, BreaksEachScriptInItsOwnWay) {
    const auto secondLineStartsAt = [](const std::string& text, float ems) {
        Label* label = systemLabel(text);
        label->setDimensions(ems * 40, 0);
        // This is a point, not a column and row: x 0 and one unit above the bottom edge, as y
        // grows upwards. It therefore falls on the last line, which is the second here.
        return text.substr(label->getByteOffsetAt({0, 1}));
    };
    // Four and a half ems hold four of the five characters, but a full stop may not begin a line,
    // so the character before it moves down too. Korean breaks at the space instead of inside the
    // word.
    EXPECT_EQ(secondLineStartsAt("拉出别针。", 4.5f), "针。");
    EXPECT_EQ(secondLineStartsAt("핀을 당기세요", 5), "당기세요");
}

TEST(Label, TellsWhereEachLineStartsAndTheSizeItIsSetAt) {
    Label* wrapped = pixelLabel("rr gg  rrr\ng");
    wrapped->setDimensions(5, 0);
    // Line starts are byte offsets: "rr gg" and two spaces take 0 to 6, "rrr" starts at 7, the
    // line break is byte 10 and the g is 11.
    EXPECT_EQ(wrapped->getTextBlock().getLineStarts(), (std::vector<size_t>{0, 7, 11}));

    // A word joiner after the hyphen keeps "E-Mail" on one line, where a plain hyphen lets the line end.
    const auto secondLineStart = [](const std::string& text) {
        Label* label = systemLabel(text, 30);
        // The width ends inside "Mail", so the line must break before that word: after the hyphen
        // where that is allowed, otherwise at the space. Sizes of strings are compared because ü
        // takes two bytes.
        label->setDimensions(systemLabel("gültige E-Ma", 30)->getContentSize().width, 0);
        return label->getTextBlock().getLineStarts().at(1);
    };
    EXPECT_EQ(secondLineStart("gültige E-Mail-Adresse"), std::string("gültige E-").size());
    EXPECT_EQ(secondLineStart("gültige E-\u2060Mail-Adresse"), std::string("gültige ").size());

    Label* shrunk = systemLabel("Herausforderungen", 50);
    EXPECT_EQ(shrunk->getTextBlock().getLargestSize(), 50);
    shrunk->setDimensions(shrunk->getContentSize().width * 0.6f, 0);
    // Without wrapping, only a smaller size can fit 60% of the width, which gives about 0.6 * 50 =
    // 30. The bounds of 25 and 30.5 leave room for rounding.
    shrunk->enableWrap(false);
    shrunk->setOverflow(Label::Overflow::kShrink);
    EXPECT_LT(shrunk->getTextBlock().getLargestSize(), 0.61f * 50);
    EXPECT_GT(shrunk->getTextBlock().getLargestSize(), 0.5f * 50);
}

TEST(Label, CaretsAndPointsAgree) {
    const std::string text = "añ界\n\xFFz";
    Label* label = systemLabel(text);
    // These are the offsets where a character starts, plus the end. ñ fills bytes 1 and 2 and 界
    // bytes 3 to 5, so 2, 4 and 5 are left out. The invalid byte at 7 counts as a character of its
    // own.
    for (const size_t offset : {0, 1, 3, 6, 7, 8, 9}) {
        EXPECT_EQ(label->getByteOffsetAt(label->getCaretRect(offset).center()), offset);
    }
}

TEST(Label, IsRasterisedForThePixelsItCovers) {
    // The share of blurred pixels stays that of a thin edge only if the glyph was not magnified.
    const auto blur = [](const Image& image) { return float(countOf('?', image)) / countOf('W', image); };
    const float drawnLarge = blur(pictureOf(systemLabel("H", 160)));
    Label* label = systemLabel("H", 40);
    // Drawn once at normal density first, so that glyphs made for that size are at hand and must
    // not be reused, enlarged, at density 4. There 40 * 4 covers the same pixels as the size of
    // 160.
    pictureOf(label);
    EXPECT_LT(blur(pictureOf(label, 4)), drawnLarge * 1.2f);

    label->setScale(4);
    EXPECT_LT(blur(test::render(label, label->getContentSize() * 4)), drawnLarge * 2.5f);
}

TEST(Label, DrawsOutlineShadowAndUnderline) {
    Label* label = systemLabel("o", 80);
    const Size plain = label->getContentSize();
    const size_t fill = countOf('W', pictureOf(label));

    label->enableOutline({255, 0, 0, 255}, 4);
    label->enableShadow({0, 0, 255, 255}, {0, -6});
    // The outline adds 4 on each side; the shadow adds nothing to the size.
    EXPECT_EQ(label->getContentSize(), plain + Size(8, 8));
    // Walks down the middle column of the "o", skipping blended pixels and merging runs. The top
    // and bottom strokes each read outline, fill, outline and then shadow, which shows below
    // because it is shifted 6 down; the gap between them is the hole.
    std::string column;
    for (const std::string& row : test::toArt(pictureOf(label))) {
        const char letter = row[row.size() / 2];
        if (letter != '?' && !column.ends_with(letter)) column += letter;
    }
    EXPECT_EQ(column, ".RWRB.RWRB.");

    label->disableOutline();
    label->enableUnderline();
    EXPECT_GT(countOf('W', pictureOf(label)), fill + 3 * plain.width);
}

TEST(Label, FontsSizesAndScriptsShareADrawCall) {
    Node* root = Node::create();
    for (const char* text : {"Level 8", "Уровень", "レベル", "레벨", "关卡"}) {
        // The child count grows by two per pass, so the sizes run 20, 28, 36 and so on. Different
        // fonts, sizes and outlines must still batch into one call.
        Label* label = Label::createWithTTF(text, "fonts/Nunito-Black.ttf", 20.0f + 4 * root->getChildrenCount());
        label->enableOutline(kBlack, 2);
        root->addChild(label);
        root->addChild(systemLabel(text));
    }
    EXPECT_EQ(test::countDrawCalls(root), 1u);
}

TEST(Label, SurvivesTheAtlasStartingAfresh) {
    Label* early = systemLabel("Early");
    const Art before = test::toArt(pictureOf(early));
    // Forty large sizes of five wide letters use up the atlas and force it to start over. A label
    // laid out before that must then draw the same picture, not whatever now occupies its old
    // places.
    for (int size = 200; size < 240; ++size) test::countDrawCalls(systemLabel("WM@QG", float(size)));
    EXPECT_EQ(test::toArt(pictureOf(early)), before);
    EXPECT_EQ(test::toArt(pictureOf(systemLabel("Early"))), before);
}

TEST(FontLibrary, FallsBackByScriptAndLanguage) {
    FontLibrary& fonts = FontLibrary::get();
    const auto shape = [&](std::u32string_view text) {
        std::vector<ShapedGlyph> glyphs;
        fonts.getFont("fonts/Nunito-Bold.ttf")->shape(text, 0, glyphs);
        return glyphs;
    };
    // Glyph 0 is what a font gives for a character it lacks, so a nonzero id means that some font
    // in the fallback chain had it.
    for (const ShapedGlyph& glyph : shape(U"aßЖあ한这這")) EXPECT_NE(glyph.id, 0u) << glyph.character;

    fonts.setLanguage("ja");
    // One code point can have different Chinese and Japanese forms, so the language must decide
    // which glyph is picked.
    const uint32_t japanese = shape(U"直").front().id;
    fonts.setLanguage("zh-CN");
    EXPECT_NE(shape(U"直").front().id, japanese);
}

TEST(FontLibrary, StandsInForMissingFilesWithOneNotice) {
    int notices = 0;
    log::setSink([&](log::Level, const std::string&) { ++notices; });
    FontLibrary& fonts = FontLibrary::get();
    EXPECT_EQ(fonts.getFont("fonts/Absent.ttf"), fonts.getFont(""));
    // The missing file's name still counts: "-Black" gets the heavier system face, the plain name
    // the default one.
    EXPECT_EQ(fonts.getFont("fonts/Absent-Black.ttf"), fonts.getFont("sans-serif-medium"));
    EXPECT_NE(fonts.getFont(""), fonts.getFont("sans-serif-medium"));
    // The sink refers to the local counter, so it has to be removed before the test returns.
    log::setSink({});
    EXPECT_EQ(notices, 1);
}

TEST(RichText, ReadsItsMarkup) {
    // Unknown tags vanish but their content stays, a bare ampersand or "<" is ordinary text, and
    // closing the outer tag also ends the bold left open inside it.
    const std::pair<const char*, const char*> cases[] = {
        {"<font color='#f00'>a</font> <b>b</b><br/>c &amp; d", "a b\nc & d"},
        {"<unknown>kept</unknown> & more", "kept & more"},
        {"<font color='#fff'>never <b>closed</font> 1 < 2", "never closed 1 < 2"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::create(markup)->getString(), plain);

    // Three equal letters: green at the default 60, red at 120, and blue, which inherits 120 from
    // the tag around it. Twice the size covers about four times the area, hence more than 3 times
    // the green; blue and red match exactly.
    RichText* text = RichText::create("H<font color='#ff0000' size='120'>H<font color='#00f'>H</font></font>",
                                      {{RichText::kFontSize, "60.000000"}, {RichText::kFontColor, "#00FF00"}});
    const Image picture = pictureOf(text);
    EXPECT_GT(countOf('G', picture), 100u);
    EXPECT_GT(countOf('R', picture), 3 * countOf('G', picture));
    EXPECT_EQ(countOf('B', picture), countOf('R', picture));
}

TEST(RichText, OpensTheLinkThatIsTapped) {
    Scene* scene = test::showScene();
    std::vector<std::string> opened;
    RichText::setDefaultLinkHandler([&](const std::string& url) { opened.push_back(url); });
    RichText* text = RichText::create("Please <a href='https://a.test/?x=1&y=2'>Privacy</a> <a href='b'>Terms</a>",
                                      {{RichText::kFontSize, "40"}});
    text->setContentSize({170, 0});
    text->setPosition(300, 300);
    scene->addChild(text);

    const float height = text->getContentSize().height;
    // The text wraps into three lines, whose middles lie at 5/6, 3/6 and 1/6 of the height. From
    // the top, the taps hit "Please", which opens nothing, then each link in turn. The tap at x
    // 165 falls beside the last word, and the final one on hidden text, so neither adds anything.
    for (const float line : {5, 3, 1}) test::tapAt(text->convertToWorldSpace({30, height * line / 6}));
    test::tapAt(text->convertToWorldSpace({165, height / 6}));
    text->setVisible(false);
    test::tapAt(text->convertToWorldSpace({30, height / 6}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://a.test/?x=1&y=2", "b"}));
}

}  // namespace
