/*
 * Draws small scenes and checks the pixels, mostly written as rows of colour letters. The helpers
 * build pictures from such rows, lay out nodes and render them back to rows, while drawList stops
 * at the renderer's batches and vertices, to show what a shortcut leaves out. Where the renderer
 * takes a shortcut, a test draws the same picture with and without it and demands equal bytes. The
 * batching tests count draw calls, and tests that need running actions or a letterboxed view go
 * through a shown scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Frame.h"
#include "engine/render/GlDevice.h"
#include "engine/render/LayerGradient.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteActions.h"
#include "engine/scene/Director.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

using namespace engine;
using test::Art;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// One letter becomes a square of cell by cell pixels. The anchor goes to the bottom left corner,
// so that an unmoved sprite fills the picture from its corner.
template <class T = Sprite>
T* spriteOf(const Art& art, int cell = 1) {
    T* sprite = create<T>(Texture::fromImage(test::toImage(art, cell)).get());
    sprite->setAnchorPoint({});
    return sprite;
}

Node* fill(Color4B color, const Rect& box) {
    Node* layer = LayerColor::create(color, box.size);
    layer->setPosition(box.origin);
    return layer;
}

Node* with(Node* parent, std::initializer_list<Node*> children) {
    for (Node* child : children) parent->addChild(child);
    return parent;
}

Art look(Node* node, Size size, int cell = 1) {
    return test::toArt(test::render(node, size), cell);
}

// Visits the node without drawing it on a surface. The list belongs to the renderer, which must
// outlive the reference, and another call with the same renderer may change what it shows.
const DrawList& drawList(Renderer& renderer, Node* node, Size size, int density = 1) {
    renderer.begin(size, {0, 0, int(size.width) * density, int(size.height) * density});
    node->visit(renderer, {});
    return renderer.getDrawList();
}

class Painter : public Node {
public:
    // An empty function makes init report failure, as there would be nothing to call in draw.
    bool init(std::function<void(Renderer&)> paint) { return bool(_paint = std::move(paint)); }
    // The node's own transform is ignored, so paint functions work in the coordinates of the whole
    // picture.
    void draw(Renderer& renderer, const Affine&) override { _paint(renderer); }

private:
    std::function<void(Renderer&)> _paint;
};

// Blending and filtering round to eight bits, so a few steps of difference are let through.
void expectNear(Color4B actual, Color4B expected) {
    EXPECT_NEAR(actual.r, expected.r, 3);
    EXPECT_NEAR(actual.g, expected.g, 3);
    EXPECT_NEAR(actual.b, expected.b, 3);
    EXPECT_NEAR(actual.a, expected.a, 3);
}

TEST(Drawing, SpritesStandUprightAndFlipTurnAndCrop) {
    Sprite* sprite = spriteOf({"RG", "B."});
    EXPECT_EQ(look(sprite, {2, 2}), (Art{"RG", "B."}));
    sprite->setFlippedX(true);
    EXPECT_EQ(look(sprite, {2, 2}), (Art{"GR", ".B"}));
    sprite->setFlippedY(true);
    EXPECT_EQ(look(sprite, {2, 2}), (Art{".B", "GR"}));
    sprite->setRotation(90);
    // A quarter turn clockwise about the bottom left corner swings the sprite below the picture;
    // moving it up by its width brings it back.
    sprite->setPosition(0, 2);
    EXPECT_EQ(look(sprite, {2, 2}), (Art{"G.", "RB"}));

    Sprite* cropped = spriteOf({"RG", "B."});
    // Counted from the top left of the picture, this is the single G.
    cropped->setTextureRect({1, 0, 1, 1});
    EXPECT_EQ(look(cropped, {2, 1}), (Art{"G."}));
}

TEST(Drawing, BlendsWithPremultipliedAlpha) {
    Image halfRed(1, 1);
    halfRed.setPixel(0, 0, {255, 0, 0, 128});
    Sprite* sprite = Sprite::createWithTexture(Texture::fromImage(halfRed));
    sprite->setAnchorPoint({});
    // The image read back has straight alpha again: full red at half opacity, not 128 of red.
    expectNear(test::render(sprite, {1, 1}).getPixel(0, 0), {255, 0, 0, 128});

    Node* root = with(fill(kBlue, {0, 0, 1, 1}), {sprite});
    // Half red over blue: 255 * 128 / 255 = 128 of red, and 127 of the blue is left.
    expectNear(test::render(root, {1, 1}).getPixel(0, 0), {128, 0, 127, 255});
    sprite->setOpacity(128);
    // Opacity and texture alpha multiply: 128 * 128 / 255 is about 64, which leaves 191 of the
    // blue.
    expectNear(test::render(root, {1, 1}).getPixel(0, 0), {64, 0, 191, 255});
    sprite->setBlendFunc(BlendFunc::kAdditive);
    // Adding takes nothing from the blue below, so it stays at 255.
    expectNear(test::render(root, {1, 1}).getPixel(0, 0), {64, 0, 255, 255});

    // Clear texels are black in the file, and must not darken the edge of a magnified picture.
    Sprite* edge = spriteOf({"W."});
    edge->setScale(8);
    // Pixel 8 is where the white texel fades into the clear one. With colour multiplied by alpha
    // the mix is half-covering white, which over white stays white.
    expectNear(test::render(with(fill(kWhite, {0, 0, 16, 8}), {edge}), {16, 8}).getPixel(8, 4), kWhite);
}

TEST(Drawing, ShrunkenPicturesAverageTheirDetail) {
    // Odd in both directions, and with a white line that plain sampling at a quarter of the size would step over.
    Sprite* stripes = spriteOf(Art(9, "WKKKWKKKWKKKWKKKW"));
    stripes->setScale(0.25f);
    // One column in four is white, and 255 / 4 is about 64.
    expectNear(test::render(stripes, {4, 2}).getPixel(0, 1), {64, 64, 64, 255});
}

TEST(Drawing, LargePictureLeavesOutItsClearCellsAndLooksTheSame) {
    // Clear in the top left quarter but for a dot and two lines just past the edges of cells, whose blur in the smaller
    // copies reaches into their clear neighbours; the rest a gradient, which shows any texture coordinate that moves.
    Image picture(640, 640);
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool clear = x < 320 && y < 320;
            const Color4B gradient{uint8_t(x * 255 / 639), uint8_t(y * 255 / 639), 90, 255};
            picture.setPixel(x, y, !clear ? gradient : x == 97 || y == 161 ? kGreen : Color4B{0, 0, 0, 0});
        }
    }
    picture.setPixel(40, 40, kRed);
    RefPtr<Texture> texture = Texture::fromImage(std::move(picture));
    for (const float scale : {1.f, 0.3f}) {
        SCOPED_TRACE(scale);
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        sprite->setAnchorPoint({});
        sprite->setScale(scale);
        Node* root = with(fill(kBlue, {0, 0, 640, 640}), {sprite});
        // Its first frame uploads it and draws it whole; the next knows its cells.
        const Image whole = test::render(root, {640 * scale, 640 * scale});
        const Image cut = test::render(root, {640 * scale, 640 * scale});
        // Compared byte for byte, so that a cell wrongly left out or a shifted texture coordinate
        // shows as a difference.
        EXPECT_TRUE(std::ranges::equal(whole.getData(), cut.getData()));
        Renderer renderer;
        // Two whole quads, background and sprite, have 8 vertices; more means that the sprite was
        // cut into pieces.
        EXPECT_GT(drawList(renderer, root, {640 * scale, 640 * scale}).vertices.size(), 8u);
    }
}

TEST(Drawing, ClearCellsKeepClearOfWhatTheSmallerCopiesBlur) {
    Image picture(1024, 512);
    picture.setPixel(500, 300, kRed);
    // Halved four times, a texel spans 16 of the picture's, and filtering reaches one more.
    const std::shared_ptr<const ClearCells> cells = ClearCells::find(picture, 4);
    ASSERT_TRUE(cells);
    for (int row = 0; row < cells->rows; ++row) {
        for (int column = 0; column < cells->columns; ++column) {
            const Rect cell(float(column * 32), float(row * 32), 32, 32);
            // How far the red pixel lies outside the cell, along the worse axis, and negative when
            // it is inside.
            const float distance =
                std::max({cell.minX() - 500, 500 - cell.maxX(), cell.minY() - 300, 300 - cell.maxY()});
            // Between 32 and 64 either answer will do. On the pixel's row, column 16 starts 12
            // away and must not be clear, column 17 is 44 away and left open, and column 12 ends
            // 84 away and must be clear.
            if (distance < 32 || distance > 64) {
                EXPECT_EQ(cells->isClear(column, row), distance > 64) << column << ", " << row;
            }
        }
    }
    EXPECT_FALSE(ClearCells::find(Image(256, 256), 4)) << "too small to be worth it";
}

TEST(Drawing, NineSliceKeepsItsCorners) {
    auto* panel = spriteOf<Scale9Sprite>({"RRGB", "GGWG", "KKGR", "KKGR"});
    // The rectangle that stretches: 2 columns to its left, 1 to its right, 1 row above and 2 below
    // keep their size, so at 7 by 5 the middle is 4 by 2.
    panel->setCapInsets({2, 1, 1, 1});
    panel->setContentSize({7, 5});
    EXPECT_EQ(look(panel, {7, 5}), (Art{"RRGGGGB", "GGWWWWG", "GGWWWWG", "KKGGGGR", "KKGGGGR"}));

    panel->setScaleX(-1);
    // A scale of -1 mirrors the panel about its left edge and out of the picture; moving it by its
    // width brings it back.
    panel->setPositionX(7);
    EXPECT_EQ(look(panel, {7, 5}).front(), "BGGGGRR");

    auto* squeezed = spriteOf<Scale9Sprite>({"RGB", "RGB", "RGB"}, 8);
    // The left and right columns are 8 wide each but have 8 together, so they shrink to 4 and the
    // middle is gone.
    squeezed->setContentSize({8, 4});
    EXPECT_EQ(look(squeezed, {12, 4}, 4), (Art{"RB."}));
}

TEST(Drawing, ClipsNestAndInvertAndLeaveNothingBehind) {
    ClippingNode* hole = ClippingNode::create(fill(kWhite, {2, 0, 1, 3}));
    hole->setInverted(true);
    with(hole, {fill(kRed, {0, 0, 9, 2})});
    Node* outer = with(ClippingNode::create(fill(kWhite, {1, 1, 4, 2})), {fill(kBlue, {0, 0, 9, 9}), hole});
    Node* next = with(ClippingNode::create(fill(kWhite, {4, 2, 2, 1})), {fill(kGreen, {0, 0, 9, 9})});
    // A clip without a stencil shows nothing of its children; otherwise this white would cover the
    // picture.
    Node* unstencilled = with(ClippingNode::create(), {fill(kWhite, {0, 0, 9, 9})});
    // The black dot comes last, outside the clips, and would be missing if one of them were left
    // switched on.
    Node* root = with(Node::create(), {outer, next, unstencilled, fill(kBlack, {0, 0, 1, 1})});
    EXPECT_EQ(look(root, {6, 3}), (Art{".BBBGG", ".RBRR.", "K....."}));
}

/// An inverted clip over a red floor, opening on a white cover with a blue band, and a clip after it.
Node* irisOver(Node* stencil, Node* cover, const Rect& solidArea = {}) {
    ClippingNode* iris = ClippingNode::create(stencil);
    iris->setInverted(true);
    iris->setSolidArea(solidArea);
    with(iris, {cover, fill(kBlue, {0, 0, 6, 1})});
    // Drawn after the iris through a stencil of its own: the single green corner shows that
    // nothing of the earlier stencil is left.
    Node* after = with(ClippingNode::create(fill(kWhite, {5, 2, 1, 1})), {fill(kGreen, {0, 0, 6, 3})});
    return with(Node::create(), {fill(kRed, {0, 0, 6, 3}), iris, after});
}

TEST(Drawing, InvertedClipLeavesOutWhatItsCoverHides) {
    const Art seen{"WWWWWG", "WRRWWW", "BRRBBB"};
    // The same cover in two halves, which no rule takes for one, draws the picture as it was.
    const auto halves = [] { return with(Node::create(), {fill(kWhite, {0, 0, 3, 3}), fill(kWhite, {3, 0, 3, 3})}); };
    const auto whole = [] { return fill(kWhite, {0, 0, 6, 3}); };
    const Rect solid{0, 0, 2, 2};
    for (const Rect& area : {Rect(), solid}) {
        SCOPED_TRACE(area.isEmpty() ? "no solid area" : "a solid area");
        const Image before = test::render(irisOver(fill(kWhite, {1, 0, 2, 2}), halves(), area), {6, 3});
        const Image after = test::render(irisOver(fill(kWhite, {1, 0, 2, 2}), whole(), area), {6, 3});
        EXPECT_EQ(test::toArt(before), seen);
        EXPECT_TRUE(std::ranges::equal(before.getData(), after.getData()));
    }

    // The floor is cut to the stencil's box, the cover's content kept off the box that the stencil surely covers.
    Renderer renderer;
    const DrawList& list = drawList(renderer, irisOver(fill(kWhite, {1, 0, 2, 2}), whole(), solid), {6, 3}, 10);
    // At a density of 10 the surface is 60 pixels wide, while the stencil spans just 20 of them,
    // from x = 1 to 3.
    EXPECT_LT(list.batches.front().clip.scissor.width, 60);
    EXPECT_TRUE(std::ranges::any_of(list.batches, [](const Batch& batch) { return !batch.clip.hole.isEmpty(); }));

    // A cover inside a scissor of the content's own hides only what the scissor lets through.
    Node* scissored = create<Painter>([](Renderer& renderer) {
        renderer.pushScissor({0, 0, 3, 3}, {});
        renderer.drawQuad({}, Quad::make({0, 0, 6, 3}, {}), {});
        renderer.popScissor();
    });
    EXPECT_EQ(look(irisOver(fill(kWhite, {1, 0, 2, 2}), scissored), {6, 3}), (Art{"WWWRRG", "WRRRRR", "BRRBBB"}));

    // Shut, it hides the floor whole; a translucent cover hides nothing.
    Node* shut = irisOver(Node::create(), whole());
    EXPECT_TRUE(drawList(renderer, shut, {6, 3}).batches.front().clip.scissor.isEmpty());
    EXPECT_EQ(look(shut, {6, 3}), (Art{"WWWWWG", "WWWWWW", "BBBBBB"}));
    const Image veiled =
        test::render(irisOver(fill(kWhite, {1, 0, 2, 2}), fill({255, 255, 255, 128}, {0, 0, 6, 3})), {6, 3});
    // Half white over red: the floor must still have been drawn here to give this pink.
    expectNear(veiled.getPixel(5, 1), {255, 128, 128, 255});
}

/// Through which an opaque source replaces what lies under it, as the usual blend does, and a translucent one too.
constexpr BlendFunc kReplace{BlendFactor::kOne, BlendFactor::kZero};

/// A cover of the colour and blend over the box, as one layer or as two halves, which no rule takes for one cover:
/// those draw the picture as it was. Then a green dot at (4, 1), of a picture, so that it joins no batch of the cover.
Node* coverOf(Color4B color, BlendFunc blend, bool inHalves, const Rect& box = {0, 0, 6, 3}) {
    const auto layer = [&](const Rect& part) {
        auto* layer = static_cast<LayerColor*>(fill(color, part));
        layer->setBlendFunc(blend);
        return layer;
    };
    Sprite* dot = spriteOf({"G"});
    dot->setPosition({4, 1});
    const Size half{box.size.width / 2, box.size.height};
    Node* cover =
        inHalves ? with(Node::create(), {layer({box.origin, half}), layer({box.origin + Vec2(half.width, 0), half})})
                 : layer(box);
    return with(Node::create(), {cover, dot});
}

TEST(Drawing, FirstOpaqueColourOverTheScreenIsTheClearsAndLooksTheSame) {
    // Its quad is left out; two halves are drawn.
    ASSERT_TRUE(GlDevice::open());
    GlDevice::getIfOpen()->recordDrawStates();
    // Only the covers drawn below use kReplace, so finding it among the recorded states means that
    // a cover's quad reached the device.
    const auto drawsReplacing = [] {
        const std::vector<gl::DrawState>& states = GlDevice::getIfOpen()->getDrawStates();
        return std::ranges::any_of(states, [](const gl::DrawState& state) { return state.blend == kReplace; });
    };
    test::render(coverOf(kBlue, kReplace, false), {6, 3});
    EXPECT_FALSE(drawsReplacing());
    test::render(coverOf(kBlue, kReplace, true), {6, 3});
    EXPECT_TRUE(drawsReplacing());

    const auto plain = [](Node* cover) { return cover; };
    // The dot at (4, 1) lies within this clip, so the check for its green holds here too.
    const auto clipped = [](Node* cover) { return with(ClippingNode::create(fill(kWhite, {1, 0, 4, 2})), {cover}); };
    const struct {
        const char* name;
        Color4B color;
        BlendFunc blend;
        std::function<Node*(Node*)> wrap;
    } cases[] = {
        {"opaque", kBlue, BlendFunc::kNormal, plain},
        {"replacing", kBlue, kReplace, plain},
        {"translucent", {0, 0, 255, 128}, BlendFunc::kNormal, plain},
        {"multiplying", kBlue, BlendFunc::kMultiply, plain},
        {"clipped", kBlue, BlendFunc::kNormal, clipped},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Over a red background, which a translucent or multiplying cover shows.
        const auto draw = [&](bool inHalves) {
            // A target of its own for each drawing, so that nothing of the other can show through.
            RenderTexture target({6, 3});
            EXPECT_TRUE(target.render(*each.wrap(coverOf(each.color, each.blend, inHalves)), kRed));
            return target.toImage();
        };
        const Image drawn = draw(true);
        EXPECT_EQ(drawn.getPixel(4, 1), kGreen);
        EXPECT_TRUE(std::ranges::equal(draw(false).getData(), drawn.getData()));
    }

    // The clear fills the bars too, which a letterboxed frame keeps black, though the cover reaches past them.
    for (const bool letterboxed : {false, true}) {
        SCOPED_TRACE(letterboxed ? "letterboxed" : "filling the surface");
        View view({letterboxed ? 12.f : 6.f, 3});
        view.setDesignSize({6, 3});
        Director::get().setView(view);
        Scene* scene = test::showScene();
        const auto frame = [&](bool inHalves) {
            scene->removeAllChildren();
            // Reaches 6 past the design area at the sides, while a surface 12 wide leaves bars of
            // only 3, so the cover would paint over them if it were not cut.
            scene->addChild(coverOf(kBlue, BlendFunc::kNormal, inHalves, {-6, -3, 18, 9}));
            return captureFrame();
        };
        const Image drawn = frame(true);
        EXPECT_EQ(test::toArt(drawn), letterboxed ? (Art{"KKKBBBBBBKKK", "KKKBBBBGBKKK", "KKKBBBBBBKKK"})
                                                  : (Art{"BBBBBB", "BBBBGB", "BBBBBB"}));
        EXPECT_TRUE(std::ranges::equal(frame(false).getData(), drawn.getData()));
    }
}

TEST(Drawing, StencilHonoursItsThresholdAndRunsActions) {
    Scene* scene = test::showScene();
    Sprite* dot = spriteOf({"W."});
    ClippingNode* clip = ClippingNode::create(with(Node::create(), {dot}));
    with(clip, {fill(kRed, {0, 0, 4, 1})});
    // By default even the clear half of the picture counts as stencil; with the threshold below
    // only the opaque half does.
    EXPECT_EQ(look(clip, {4, 1}), (Art{"RR.."}));
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(look(clip, {4, 1}), (Art{"R..."}));

    dot->runAction(moveBy(0.1f, {2, 0}));
    // The stencil was handed to the clip on creation, not added as a child, yet its actions have
    // to start with the clip and stop with it.
    scene->addChild(clip);
    test::runSeconds(0.2f);
    EXPECT_EQ(look(clip, {4, 1}), (Art{"..R."}));
    clip->removeFromParent();
    EXPECT_FALSE(dot->isRunning());
}

TEST(Drawing, ScissorsIntersectAndRestore) {
    Node* painter = create<Painter>([](Renderer& renderer) {
        renderer.pushScissor({0, 0, 3, 2}, Affine::translation({1, 0}));
        renderer.drawQuad({.tint = kBlue}, Quad::make({0, 0, 9, 9}, {}), {});
        // Shifted by 1, the outer scissor spans x 1 to 4 and y 0 to 2. The inner one starts at (3,
        // 1), so just one square is common to both and turns red.
        renderer.pushScissor({3, 1, 9, 9}, {});
        renderer.drawQuad({.tint = kRed}, Quad::make({0, 0, 9, 9}, {}), {});
        renderer.popScissor();
        renderer.popScissor();
        // Lies outside both scissors, so it shows that popping them restores the full surface.
        renderer.drawQuad({.tint = kGreen}, Quad::make({0, 2, 1, 1}, {}), {});
    });
    EXPECT_EQ(test::toArt(test::render(painter, {5, 3}, 2), 2), (Art{"G....", ".BBR.", ".BBB."}));
}

TEST(Drawing, StripRepeatsItsTexture) {
    const RefPtr<Texture> texture = Texture::fromImage(test::toImage({"RGB"}));
    texture->setWrap(TextureWrap::kRepeat, TextureWrap::kClamp);
    std::vector<Vertex> strip;
    for (const float x : {0.0f, 2.0f, 6.0f}) {
        // Bottom and top points alternate, as a strip needs. Texture x runs to 6 / 3 = 2, so the
        // three colours appear twice.
        for (const float y : {0.0f, 1.0f}) strip.push_back({{x, y}, kWhite, {x / 3, y}});
    }
    Node* painter = create<Painter>([&](Renderer& renderer) { renderer.drawTriangleStrip({texture}, strip, {}); });
    EXPECT_EQ(look(painter, {7, 1}), (Art{"RGBRGB."}));
}

TEST(Drawing, ProgressShowsItsShare) {
    using enum ProgressTimer::Type;
    // Radial shares grow clockwise from the top, so 25 is the top right quarter and, in reverse,
    // the top left; 140 shows as much as 100 would.
    const struct {
        ProgressTimer::Type type;
        float percentage;
        bool reverse;
        Art expected;
    } cases[] = {
        {kRadial, 0, false, {"..", ".."}},  {kRadial, 25, false, {".G", ".."}},  {kRadial, 50, false, {".G", ".W"}},
        {kRadial, 75, false, {".G", "BW"}}, {kRadial, 140, false, {"RG", "BW"}}, {kRadial, 25, true, {"R.", ".."}},
        {kRadial, 75, true, {"R.", "BW"}},  {kBar, 0, false, {"..", ".."}},      {kBar, 50, false, {"R.", "B."}},
    };
    for (const auto& [type, percentage, reverse, expected] : cases) {
        ProgressTimer* timer = ProgressTimer::create(spriteOf({"RG", "BW"}, 4));
        timer->setAnchorPoint({});
        timer->setType(type);
        timer->setReverseDirection(reverse);
        timer->setPercentage(percentage);
        // Makes the bar grow from the left edge, while the radial type keeps turning about the
        // centre.
        if (type == kBar) timer->setMidpoint({0, 0.5f});
        timer->setBarChangeRate({1, 0});
        EXPECT_EQ(look(timer, {8, 8}, 4), expected) << percentage;
    }
}

TEST(Drawing, GradientsAndShapes) {
    Node* sky = LayerGradient::create(kRed, kBlue);
    sky->setContentSize({1, 101});
    const Image column = test::render(sky, {1, 101});
    expectNear(column.getPixel(0, 0), kRed);
    // With 101 rows, row 50 is exactly half way between the two colours.
    expectNear(column.getPixel(0, 50), {128, 0, 128, 255});
    expectNear(column.getPixel(0, 100), kBlue);

    DrawNode* shapes = DrawNode::create(1);
    // A line of width 1 along half coordinates fills whole pixels, so the frame has no blurred
    // edge.
    shapes->drawRect({0.5f, 0.5f}, {4.5f, 3.5f}, kRed);
    shapes->drawSolidRect({1, 1}, {3, 2}, kGreen);
    EXPECT_EQ(look(shapes, {5, 4}), (Art{"RRRRR", "R...R", "RGG.R", "RRRRR"}));
    shapes->clear();
    shapes->drawDot({15, 15}, 12, kBlue);
    // The centres of the corner cells are about 14 from the middle, outside the radius of 12;
    // those of the side cells are 10 away, inside it.
    EXPECT_EQ(look(shapes, {30, 30}, 10), (Art{".B.", "BBB", ".B."}));
}

TEST(Drawing, RenderedTextureShowsUprightInASprite) {
    RenderTexture target({2, 2});
    ASSERT_TRUE(target.render(*spriteOf({"RG", "B."}), kWhite));
    Sprite* sprite = Sprite::createWithTexture(target.getTexture());
    sprite->setAnchorPoint({});
    // The W is the colour the target was cleared to, seen where the picture is clear; with the
    // rows upside down it would be on top.
    EXPECT_EQ(look(sprite, {2, 2}), (Art{"RG", "BW"}));
}

TEST(Drawing, FrameIsLetterboxed) {
    View view({8, 4});
    view.setDesignSize({2, 2});
    Director::get().setView(view);
    Scene* scene = test::showScene();
    with(scene, {fill(kGreen, {-9, -9, 99, 99}), fill(kRed, {0, 1, 1, 1})});
    // A design of 2 by 2 in a view of 8 by 4 is scaled by 2 and leaves bars of 2 at the left and
    // right, which stay black although the green reaches far past them.
    EXPECT_EQ(test::toArt(captureFrame(), 2), (Art{"KRGK", "KGGK"}));
    EXPECT_EQ(drawFrameOffscreen()->drawCalls, 1);
}

TEST(Batching, MergesUntilTextureBlendOrClipChanges) {
    Texture* sheet = spriteOf({"RG"})->getTexture();
    Node* root = Node::create();
    // Alternates between the two halves of one texture: a different texture rectangle alone does
    // not split a batch.
    for (int i = 0; i < 1000; ++i) root->addChild(Sprite::createWithTexture(sheet, {float(i % 2), 0, 1, 1}));
    EXPECT_EQ(test::countDrawCalls(root), 1u);

    auto* middle = static_cast<Sprite*>(root->getChildren()[500].get());
    middle->setBlendFunc(BlendFunc::kAdditive);
    // One call for the sprites before, one for the additive sprite and one for those after it.
    EXPECT_EQ(test::countDrawCalls(root), 3u);
    middle->setPosition(-50, 0);
    EXPECT_EQ(test::countDrawCalls(root), 1u) << "what is out of sight splits nothing";
    root->addChild(spriteOf({"B"}));
    EXPECT_EQ(test::countDrawCalls(root), 2u);
}

TEST(Batching, GoesOnPastSixteenBitIndices) {
    std::vector<Quad> quads(20000, Quad::make({0, 0, 1, 1}, {}, kRed));
    // The 20000 quads before it use 80000 vertices, past the 65536 that 16 bits can number. With
    // wrapped indices the green quad would repeat an earlier red one, and its own square would
    // stay empty.
    quads.push_back(Quad::make({1, 0, 1, 1}, {}, kGreen));
    Node* painter = create<Painter>([&](Renderer& renderer) { renderer.drawQuads({}, quads, {}); });
    EXPECT_EQ(look(painter, {2, 1}), (Art{"RG"}));
}

TEST(SpriteActions, PlayFramesAndProgress) {
    Scene* scene = test::showScene();
    Sprite* sprite = Sprite::create();
    ProgressTimer* timer = ProgressTimer::create(spriteOf({"W"}));
    with(scene, {sprite, timer});
    const RefPtr<SpriteFrame> first = spriteOf({"R"})->getSpriteFrame(), second = spriteOf({"GG"})->getSpriteFrame();
    // The empty entry is skipped, which leaves two frames of 0.2 seconds, played twice: second
    // from 0.2, first again from 0.4, and second from 0.6, where it stays.
    sprite->runAction(animate(Animation::create({first, nullptr, second}, 0.2f, 2)));
    timer->setPercentage(20);
    timer->runAction(progressTo(1, 60));

    test::runSeconds(0.3f);
    EXPECT_EQ(sprite->getSpriteFrame(), second);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 1));
    test::runSeconds(0.2f);
    EXPECT_EQ(sprite->getSpriteFrame(), first);
    // Half a second into the one-second run from 20 to 60.
    EXPECT_NEAR(timer->getPercentage(), 40, 1);
    test::runSeconds(1);
    EXPECT_EQ(sprite->getSpriteFrame(), second);
    EXPECT_EQ(timer->getPercentage(), 60);
}

}  // namespace
