/*
 * Builds nodes from small XML layouts and checks where they end up, how large they are and what is
 * left out. Most tests go through build(), which writes the XML as an asset and hangs the
 * resulting node into the scene. The expected positions are worked out for a design size of 750 x
 * 1334 with y pointing up, unless a test sets another size. Settings such as the language, the
 * delegate or the insets are made before the build that should see them.
 */
#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/layout/Attributes.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/layout/XmlReader.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/SpineAnimation.h"
#include "engine/effects/SkeletonNode.h"
#include "engine/render/ClippingNode.h"
#include "engine/text/Label.h"
#include "tests/support/FakeJava.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace orrin;
using namespace test;
using testing::HasSubstr;

namespace {

class LayoutFile : public UiTest {
protected:
    // Gives nullptr if the XML cannot be built. The scene holds the nodes, so results of earlier
    // calls in a test can still be compared, although each call overwrites the same asset.
    Node* build(const std::string& xml, const Json& params = {}) {
        writeAsset("test.xml", xml);
        return makeNodeWithXml(scene, "test.xml", params);
    }

    /// Of a box of 100 x 50 with those attributes.
    Vec2 place(const std::string& attributes) {
        // The position is that of the anchor point, by default the middle of the box, not its
        // corner.
        return build("<Widget size='100,50' " + attributes + "/>")->getPosition();
    }

    static void useArabic() {
        setSupportedLangs({kEnglish, kArabic});
        setLang(kArabic);
    }
};

TEST_F(LayoutFile, TheReaderMakesOneObjectForEachElement) {
    writeAsset("a.xml",
               "<A n='${x}-${none}' list='$list' keep='$absent'>\n <B/> one<!-- cut --> two<Sprite type='C'/>\n</A>");
    // An unknown ${none} inside a text becomes empty, while an unknown $absent as the whole value
    // stays as written. $list keeps its JSON type. White space alone makes no child, a comment
    // does not split a text, and a type attribute wins over the element's name.
    EXPECT_EQ(xmlToJson("a.xml", {{"x", "1"}, {"list", {1, 2}}}), Json::parse(R"({
        "type": "A", "n": "1-", "list": [1, 2], "keep": "$absent",
        "children": [{"type": "B"}, {"type": "Text", "text": " one two"}, {"type": "C"}]})"));
}

TEST_F(LayoutFile, ParametersExpandInTurnButNotInCircles) {
    const Json params = {{"a", "<${b}>"}, {"b", "B"}, {"ping", "1${pong}"}, {"pong", "2${ping}"}, {"number", 4}};
    // ${a} gives <${b}>, which is expanded again to <B>. The number 4 is not a string and expands
    // to nothing.
    EXPECT_EQ(paramReplace("${a}${a}${number}", params), "<B><B>");
    // ping gives 1${pong}, pong gives 2${ping}, and the ping already being expanded gives nothing:
    // 12.
    EXPECT_EQ(paramReplace("${ping}", params), "12");
    // An empty name and a missing brace are no parameters, so the text stays.
    EXPECT_EQ(paramReplace("${} ${a", params), "${} ${a");
}

TEST_F(LayoutFile, AttributesAreReadLeniently) {
    const Json element = {{"v", "50%, 25%"}, {"one", "15"},  {"f", " 1.5px"}, {"n", 3},
                          {"b", "TRUE"},     {"t", "a\\nb"}, {"r", "1,2,3"}};
    // Percentages are taken of the design size: half of 750 and a quarter of 1334. A missing
    // second number, as in the next line, is 0.
    EXPECT_THAT(getVec2(element, "v"), IsAbout(375, 333.5f));
    EXPECT_THAT(getVec2(element, "one"), IsAbout(15, 0));
    EXPECT_EQ(getFloat(element, "f"), 1.5f);
    // The default of 7 is for an absent attribute. One that is there but is not a string gives 0.
    EXPECT_EQ(getInt(element, "n", 7), 0);
    EXPECT_EQ(getInt(element, "absent", 7), 7);
    EXPECT_FALSE(getBool(element, "b"));
    // The value holds a backslash and an n, which are turned into a real line break.
    EXPECT_EQ(getString(element, "t"), "a\nb");
    EXPECT_EQ(getRect(element, "r"), Rect());
}

TEST_F(LayoutFile, WhatCannotBeBuiltIsLoggedAndLeftOut) {
    EXPECT_EQ(build("<Container><Sprite></Container>"), nullptr);
    EXPECT_EQ(makeNodeWithXml(scene, "absent.xml"), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // Each element but the last lacks something it needs, and goes together with its children. The
    // last Spine names a skeleton that exists and is dropped for its empty Random. One child
    // remains, so a failure does not stop the siblings after it.
    const Node* root = build(R"(<Container>
        <Unknown><Container/></Unknown> <Sprite src="gone.png"><Container/></Sprite> <Scale9 src="gone.png"/>
        <BgSprite src="gone.png"/> <RepeatSprite src="gone.png"/> <Spine src="gone"/> <Particle src="gone.plist"/>
        <Clip/> <Clip stencil="gone.png"/> <ProgressTimer img="gone.png"/> <BMFont font="gone.fnt"/> <CheckBox/>
        <EditBox inputMode="ODD"/> <Spine src="spine/loading"><Random/></Spine> <Container id="last"/></Container>)");
    EXPECT_EQ(root->getChildrenCount(), 1u);
    for (const char* name : {"test.xml", "absent.xml", "gone.png"}) EXPECT_THAT(logged, HasSubstr(name));
}

TEST_F(LayoutFile, EveryBuiltInTypeMakesANode) {
    addFrame("p.png", 40, 40);
    for (const std::string type :
         {"Button",   "Container", "Widget",           "Color",          "GradientColor", "Gradient",   "Rect",
          "Label",    "RichText",  "Sprite",           "RepeatSprite",   "Scale9",        "Row",        "Column",
          "Clip",     "Line",      "CircularProgress", "ShallowTouches", "Padding",       "ScrollView", "ListView",
          "CheckBox", "Input",     "ScoreController",  "ProgressTimer",  "EditBox",       "Layout"}) {
        // All types get the same attributes; those a type has no use for must do no harm.
        const Node* node = build(
            "<" + type + " id='it' size='90,60' src='p.png' img='p.png' stencil='p.png' bg='p.png' cross='p.png'/>");
        ASSERT_NE(node, nullptr) << type;
        EXPECT_EQ(node->getName(), "it") << type;
        // Lets the node live through some frames, as a node can be built and still fail when it is
        // updated or drawn.
        runFrames();
    }
}

TEST_F(LayoutFile, AlignmentPlacesTheBoxExceptForCenter) {
    // The box is 100 x 50, so leftBottom is 50 + 10 and 25 + 20. At the right and top edges the
    // offset points inwards: 750 - 50 - 10 = 690 and 1334 - 25 - 20 = 1289. An unknown name acts
    // like center here.
    const std::pair<const char*, Vec2> cases[] = {
        {"leftBottom", {60, 45}},  {"left", {60, 687}},  {"leftTop", {60, 1289}},    {"bottom", {385, 45}},
        {"center", {385, 687}},    {"top", {385, 1289}}, {"rightBottom", {690, 45}}, {"right", {690, 687}},
        {"rightTop", {690, 1289}}, {"odd", {385, 687}},
    };
    for (const auto& [align, at] : cases) {
        EXPECT_THAT(place(std::string("offset='10,20' align='") + align + "'"), IsAbout(at.x, at.y)) << align;
    }
    // Without align the box itself is centred, so its corner is at 375 - 50 and 667 - 25. With an
    // explicit center, as in the next line, the anchor point goes to the middle instead.
    EXPECT_THAT(place("anchor='0,0'"), IsAbout(325, 642));
    EXPECT_THAT(place("anchor='0,0' align='center'"), IsAbout(375, 667));
    // Half of the box at scale 2, which is 200 x 100; scaleX does not enter into the placing.
    EXPECT_THAT(place("scale='2' scaleX='3' align='leftBottom'"), IsAbout(100, 50));
    // An explicit position wins over both align and offset.
    EXPECT_THAT(place("position='1,2' align='top' offset='9,9'"), IsAbout(1, 2));
    EXPECT_THAT(build("<Container offset='9,9'/>")->getPosition(), IsAbout(0, 0));

    // A size of -1 takes the height from outside, and the inner Container without a size takes
    // that of its parent: 200 - 5 and 1334 - 5.
    const Node* nested = build(
        "<Container size='200,-1'><Container><Widget id='w' size='10,10' align='rightTop'/></Container></Container>");
    EXPECT_THAT(findChildById(nested, "w")->getPosition(), IsAbout(195, 1329));

    EXPECT_THAT(place("align='rightTop' offset='10,20' enableRTL='true'"), IsAbout(690, 1289));
    useArabic();
    // Mirrored within the width: 750 - 690 = 60. It takes both the language and the attribute, as
    // the lines around it show.
    EXPECT_THAT(place("align='rightTop' offset='10,20' enableRTL='true'"), IsAbout(60, 1289));
    EXPECT_THAT(place("align='rightTop' offset='10,20'"), IsAbout(690, 1289));
}

TEST_F(LayoutFile, TallAndWideScreensHaveOffsetsOfTheirOwn) {
    // With the anchor in the corner, x is the chosen offset itself: offset at 750 x 1334, offsetX
    // on a taller screen and offsetPad on a wider one.
    const std::string attributes = "align='leftBottom' anchor='0,0' offset='1,1' offsetX='2,2' offsetPad='3,3'";
    EXPECT_EQ(place(attributes).x, 1);
    setDesignSize({750, 1600});
    EXPECT_EQ(place(attributes).x, 2);
    setDesignSize({1000, 1334});
    EXPECT_EQ(place(attributes).x, 3);
}

TEST_F(LayoutFile, SafeEdgesKeepClearOfTheBanner) {
    struct WithBanner : GameDelegate {
        float getBannerAdHeight() const override { return 100; }
    };
    setGameDelegate(std::make_unique<WithBanner>());
    // Half the box plus the banner, 25 + 100. With noAd the banner is not counted, and the top
    // edge is not affected by it.
    EXPECT_EQ(place("align='bottom' safeBottom='true'").y, 125);
    EXPECT_EQ(place("align='bottom' safeBottom='noAd'").y, 25);
    EXPECT_EQ(place("align='top' safeTop='true'").y, 1309);
    // The middle of what the banner leaves free: (100 + 1334) / 2.
    EXPECT_EQ(place("align='center' safeTop='true' safeBottom='true'").y, 717);
}

TEST_F(LayoutFile, SafeEdgesKeepClearOfTheCutOutsWhichAreAskedForOnce) {
    FakeJava java;
    // The insets are in pixels, in the order bottom, left, right, top. This frame has two pixels
    // to a unit, so they become 20, 5, 0 and 60; the negative one counts as 0.
    java.answer("getSafeInsets", std::vector{40, 10, -6, 120});
    Director::get().getView()->setFrameSize({1500, 2668});
    EXPECT_EQ(getSafeAreaRect(), Rect::between({5, 20}, {750, 1274}));
    EXPECT_EQ(place("align='bottom' safeBottom='true'").y, 45);
    EXPECT_EQ(place("align='top' safeTop='true'").y, 1249);

    Director::get().getView()->setFrameSize({750, 1334});
    // The reset makes the area be worked out anew for the new frame, now with one pixel to a unit,
    // but from the insets already known: Java is asked once.
    resetSafeAreaRect();
    EXPECT_EQ(getSafeAreaRect(), Rect::between({10, 40}, {750, 1214}));
    EXPECT_EQ(java.count("getSafeInsets"), 1);
}

TEST_F(LayoutFile, FewerThanFourInsetsCountAsNone) {
    FakeJava java;
    java.answer("getSafeInsets", std::vector{40, 10, 10});
    EXPECT_EQ(getSafeAreaRect(), Rect(0, 0, 750, 1334));
}

TEST_F(LayoutFile, AChildsDepthDoesNotChangeItsPlaceInARow) {
    const Node* row = build("<Row><Widget id='a' size='10,10' z='1' offset='0,3'/><Widget id='b' size='30,10'/></Row>");
    // Looked up by name, because z may change the order of the children in the node. The places
    // follow the XML: a takes 0 to 10 and b takes 10 to 40.
    EXPECT_THAT(row->getChildByName("a")->getPosition(), IsAbout(5, 8));
    EXPECT_THAT(row->getChildByName("b")->getPosition(), IsAbout(25, 5));
}

TEST_F(LayoutFile, RowsAndColumnsPackOrDivide) {
    // Starts with the end of the opening tag and stops inside the closing one, so check() can put
    // the type on both sides.
    const std::string items = "><Widget size='100,30'/><Widget size='60,50' offset='1,2'/><Widget size='40,20'/></";
    const auto check = [&](const std::string& type, const std::string& attributes, Size size,
                           std::array<Vec2, 3> places) {
        const Node* line = build("<" + type + " " + attributes + items + type + ">");
        EXPECT_THAT(line->getContentSize(), IsAbout(size.width, size.height));
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_THAT(line->getChildren()[i]->getPosition(), IsAbout(places[i].x, places[i].y))
                << type << attributes << i;
        }
    };
    // Packed, the row is 100 + 10 + 60 + 10 + 40 = 220 wide and as high as its tallest child. An
    // offset moves its own child alone: 110 + 30 + 1 = 141, and the third stays at 200.
    check("Row", "marginBetween='10'", {220, 50}, {{{50, 25}, {141, 27}, {200, 25}}});
    // With a size there are three cells of 200, and each child sits in the middle of its cell.
    check("Row", "size='600,80'", {600, 80}, {{{100, 40}, {301, 42}, {500, 40}}});
    // Columns run from the top down, so the first child has the largest y: 120 - 15 = 105.
    check("Column", "marginBetween='10'", {100, 120}, {{{50, 105}, {51, 57}, {50, 10}}});
    check("Column", "size='80,600'", {80, 600}, {{{40, 500}, {41, 302}, {40, 100}}});
}

TEST_F(LayoutFile, ARowMirrorsItsChildrenInARightToLeftLanguage) {
    useArabic();
    const Node* row = build("<Row enableRTL='true' size='400,50'><Widget size='100,50'/><Widget size='20,50'/></Row>");
    runFrames(2);
    // Two cells of 200: the middles 100 and 300 change places, and half the child's width is taken
    // off, 300 - 50 and 100 - 10.
    EXPECT_EQ(row->getChildren()[0]->getBoundingBox(), Rect(250, 0, 100, 50));
    EXPECT_EQ(row->getChildren()[1]->getBoundingBox(), Rect(90, 0, 20, 50));
}

TEST_F(LayoutFile, ALabelWrapsAtItsWidthOrShrinksToIt) {
    const std::string label = "<Label text='${t}' textSize='40' width='200' ";
    const Json params = {{"t", "Every ball in the truck"}};
    const auto* wrapped = dynamic_cast<Label*>(build(label + "/>", params));
    // For a Label it is autoScale='false' that keeps one line and scales it down; the bounding box
    // includes that scale.
    const auto* shrunk = dynamic_cast<Label*>(build(label + "autoScale='false'/>", params));
    EXPECT_GT(wrapped->getLineCount(), 1);
    EXPECT_EQ(shrunk->getLineCount(), 1);
    EXPECT_NEAR(shrunk->getBoundingBox().size.width, 200, 0.01);
}

TEST_F(LayoutFile, AButtonsTextShrinksToTheSizeThatComesAfterIt) {
    // The size stands last on purpose: the text must be fitted to the final 200, not to what was
    // known when it was set.
    const auto* button = dynamic_cast<FlatButton*>(
        build("<Button text='Every ball in the truck' textSize='40' autoScale='true' size='200,80'/>"));
    EXPECT_NEAR(button->getLabel()->getBoundingBox().size.width, 200, 0.01);
}

TEST_F(LayoutFile, AClipPlacesItsStencilAndItsActionsMoveThat) {
    addFrame("p.png", 40, 40);
    const auto stencilOf = [&](const std::string& xml) {
        return dynamic_cast<ClippingNode*>(build(xml))->getStencil();
    };
    // The stencil is centred in the Clip, at 100 and 50, and then moved by the offset.
    EXPECT_THAT(stencilOf("<Clip stencil='p.png' size='200,100' offset='5,0'/>")->getPosition(), IsAbout(105, 50));

    const Node* moving =
        stencilOf("<Clip stencil='p.png' pos='30,40'><Action><MoveBy duration='0.1' offset='10,0'/></Action></Clip>");
    // Longer than the action's 0.1 seconds, so the move is complete: 30 + 10.
    runSeconds(0.2f);
    EXPECT_THAT(moving->getPosition(), IsAbout(40, 40));
}

TEST_F(LayoutFile, APaddingWrapsItsFinishedChild) {
    // The padding reads as left, bottom, right, top: 10 + 100 + 30 wide and 20 + 50 + 40 high,
    // with the child's middle at 10 + 50 and 20 + 25.
    const Node* padding = build("<Padding padding='10,20,30,40' align='leftBottom'><Widget size='100,50'/></Padding>");
    EXPECT_EQ(padding->getBoundingBox(), Rect(0, 0, 140, 110));
    EXPECT_THAT(padding->getChildren()[0]->getPosition(), IsAbout(60, 45));
}

TEST_F(LayoutFile, ASkeletonStartsItsAnimations) {
    // The index is the track on which the animation has to be found.
    const auto* node = dynamic_cast<SpineAnimation*>(
        build("<Spine src='spine/loading'><Animation name='loading' index='2'/></Spine>"));
    EXPECT_EQ(node->getSkeleton()->getAnimation(2), "loading");
}

}  // namespace
