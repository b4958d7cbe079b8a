#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlWarmUp.h"
#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

using namespace engine;

namespace {

Sprite* spriteOf(const test::Art& art) {
    Sprite* sprite = Sprite::createWithTexture(Texture::fromImage(test::toImage(art)).get());
    sprite->setAnchorPoint({});
    return sprite;
}

ClippingNode* clipOf(Node* stencil, float alphaThreshold, bool inverted, Node* content) {
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(alphaThreshold);
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
}

/// Pictures of every size class and of one to four levels, glyphs, a strip that repeats and a texture drawn into, each
/// plain and inside clips with and without an alpha threshold, inverted and not: every state that they draw with is
/// one that the warm-up builds.
TEST(WarmUp, BuildsEveryStateThatTheNodesDrawWith) {
    // Four levels of a power of two, of neither and of one side; three and two levels; one.
    const test::Art square(8, std::string(8, 'W')), sheet(6, std::string(10, 'W')), tall(6, std::string(4, 'W')),
        five(5, std::string(5, 'W')), three(3, std::string(3, 'W'));
    RenderTexture target({3, 3});
    ASSERT_TRUE(target.render(*spriteOf({"RG", "B."}), kWhite));
    const auto content = [&] {
        Node* node = Node::create();
        for (const test::Art* art : {&square, &sheet, &tall, &five, &three}) node->addChild(spriteOf(*art));
        node->addChild(spriteOf({"R"}));
        node->addChild(Sprite::createWithTexture(target.getTexture()));
        node->addChild(LayerColor::create(kWhite, {2, 2}));
        node->addChild(Label::createWithSystemFont("Ag", "", 12));
        const RefPtr<Texture> repeating = Texture::fromImage(test::toImage({"RGB"}));
        repeating->setWrap(TextureWrap::kRepeat, TextureWrap::kClamp);
        node->addChild(Sprite::createWithTexture(repeating.get()));
        return node;
    };
    Node* root = Node::create();
    root->addChild(content());
    for (const bool inverted : {false, true}) {
        for (const float threshold : {1.0f, 0.5f}) root->addChild(clipOf(content(), threshold, inverted, content()));
    }
    test::render(root, {12, 12});

    const std::vector<gl::DrawState> built = gl::everyDrawState();
    const std::vector<gl::DrawState>& drawn = GlDevice::getIfOpen()->getDrawStates();
    EXPECT_GE(drawn.size(), 20u);  // Of each kind, in each program.
    for (const gl::DrawState& state : drawn) {
        EXPECT_TRUE(std::ranges::find(built, state) != built.end())
            << "not built ahead: alpha test " << state.alphaTest << ", stencil " << int(state.stencil) << ", kind "
            << int(state.kind) << ", powers of two " << state.powerOfTwoWidth << state.powerOfTwoHeight << ", levels "
            << state.levels << ", wrap " << int(state.wrapU) << int(state.wrapV);
    }
}

TEST(WarmUp, DrawsWithEveryStateOnContextsOfItsOwn) {
    ASSERT_TRUE(GlDevice::open());
    const std::unique_ptr<GlWarmUp> warmUp = GlWarmUp::start();
    ASSERT_TRUE(warmUp);
    warmUp->wait();
    EXPECT_EQ(warmUp->getStatesDrawn(), gl::everyDrawState().size());
    EXPECT_EQ(warmUp->getStatesRefused(), 0u);
    // The device's context is still the current one, and draws.
    EXPECT_EQ(test::toArt(test::render(spriteOf({"RG"}), {2, 1})), (test::Art{"RG"}));
}

}  // namespace
