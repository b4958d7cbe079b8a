#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/PictureGate.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

using namespace engine;
using test::Art;

namespace {

constexpr int kSide = 512;  // Large enough for its upload to take a few frames.
constexpr int kMostFrames = 200;

Sprite* makePicture(const Art& art) {
    Sprite* sprite = Sprite::createWithTexture(Texture::fromImage(test::toImage(art, kSide)));
    sprite->setAnchorPoint({});
    return sprite;
}

/// Frames as a screen draws them: each with its budget for uploads, none waiting for a picture.
class PictureGateTest : public testing::Test {
protected:
    static void runFrame() { ASSERT_TRUE(test::drawFrames()); }

    const test::OnScreen onScreen;
    Scene* scene = test::showScene();
};

TEST_F(PictureGateTest, ATreeThatJoinsTheScreenWaitsWholeForItsPicturesAndItsMotionStartsWhenItShows) {
    // Out of sight and clear at first, as a dialog that slides and fades in: what it will show counts all the same.
    Node* dialog = Node::create();
    Sprite* picture = makePicture({"RG"});
    dialog->addChild(picture);
    picture->setOpacity(0);
    picture->setPosition({-kSide * 4, 0});
    picture->runAction(spawn(moveTo(0.5f, {}), fadeIn(0.5f)));
    scene->addChild(dialog);
    ASSERT_TRUE(dialog->isHeld());
    EXPECT_TRUE(picture->isHeldInTree());

    int frames = 0;
    for (; dialog->isHeld() && frames < kMostFrames; ++frames) {
        EXPECT_EQ(picture->getPositionX(), -kSide * 4) << "its actions wait with it";
        runFrame();
    }
    EXPECT_FALSE(dialog->isHeld());
    EXPECT_GT(frames, 1) << "the picture took a few frames";
    EXPECT_TRUE(picture->getTexture()->isDrawable());
    EXPECT_NEAR(picture->getPositionX(), -kSide * 4 * (1 - test::kFrameSeconds / 0.5f), 0.01f)
        << "shown one frame into its motion, as if it had just been made";

    test::runSeconds(0.5f);
    EXPECT_EQ(picture->getPosition(), Vec2()) << "and then its whole motion";
    runFrame();
    EXPECT_EQ(getPicturesLeftOut(), 0u) << "no frame drew it in part";

    // Seen whole once, it is never held again, nor is what joins it with its pictures ready.
    Node* elsewhere = Node::create();
    scene->addChild(elsewhere);
    elsewhere->addChild(dialog);
    EXPECT_FALSE(dialog->isHeld());
    Sprite* same = Sprite::createWithTexture(picture->getTexture());
    dialog->addChild(same);
    EXPECT_FALSE(same->isHeld());
    EXPECT_EQ(PictureGate::get().getWaitingCount(), 0u);
}

TEST_F(PictureGateTest, NothingWaitsWhereNothingIsDecodedAheadAndNothingWaitsForEver) {
    setDecodingAhead(false);
    Sprite* unasked = makePicture({"G"});
    scene->addChild(unasked);
    EXPECT_FALSE(unasked->isHeld()) << "a frame offscreen waits for it instead";

    setDecodingAhead(true);
    Node* held = makePicture({"G"});
    scene->addChild(held);
    ASSERT_TRUE(held->isHeld());
    // Without frames nothing is uploaded, and the tree is let go all the same.
    test::runSeconds(PictureGate::kMostSeconds + 0.1f);
    EXPECT_FALSE(held->isHeld());

    const RefPtr<Node> removed = makePicture({"G"});  // Kept, to be asked after it has left.
    scene->addChild(removed);
    removed->removeFromParent(false);
    test::runFrames();
    EXPECT_FALSE(removed->isHeld()) << "a tree that has left is let go";
}

TEST_F(PictureGateTest, TreesThatComeTogetherShowTogetherAndWhatWaitsForThemRunsAsTheyShow) {
    Sprite* ready = makePicture({"R"});
    scene->addChild(ready);
    for (int i = 0; i < kMostFrames && ready->isHeld(); ++i) runFrame();
    ASSERT_FALSE(ready->isHeld());

    // Rows of a page: the first has its picture on the GPU already, and waits for the second's all the same.
    Node* page = Node::create();
    scene->addChild(page);
    {
        const PictureGate::Together together;
        page->addChild(Sprite::createWithTexture(ready->getTexture()));
        page->addChild(makePicture({"G"}));
    }
    const auto heldRows = [page] {
        return std::ranges::count_if(page->getChildren(), [](const Node* row) { return row->isHeld(); });
    };
    ASSERT_EQ(heldRows(), 2);
    int frames = 0;
    int ranAt = -1;
    PictureGate::get().afterWaiting(*page, [&] { ranAt = frames; });

    // What waits on a tree that leaves the scene is dropped.
    Node* leaving = makePicture({"B"});
    scene->addChild(leaving);
    ASSERT_TRUE(leaving->isHeld());
    PictureGate::get().afterWaiting(*leaving, [] { ADD_FAILURE() << "ran for a tree that has left"; });
    leaving->removeFromParent();

    for (; frames < kMostFrames && ranAt < 0; ++frames) {
        EXPECT_TRUE(heldRows() == 0 || heldRows() == 2) << "no row shows without the other";
        runFrame();
    }
    EXPECT_EQ(heldRows(), 0);
    EXPECT_GE(ranAt, 1) << "it waited for the frames that upload the picture";

    bool ranAtOnce = false;
    PictureGate::get().afterWaiting(*page, [&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce) << "nothing waits there";
}

TEST_F(PictureGateTest, AHeldClipsStencilWaitsWithIt) {
    // An iris that closes over a cover: while the cover waits for its pictures, so does the iris.
    Node* cover = Node::create();
    Node* iris = Node::create();
    auto* clip = ClippingNode::create(iris);
    cover->addChild(clip);
    clip->addChild(makePicture({"G"}));
    iris->runAction(scaleTo(0.5f, 0));
    scene->addChild(cover);
    ASSERT_TRUE(cover->isHeld());
    EXPECT_TRUE(iris->isHeldInTree());
    test::runFrames(3);
    EXPECT_EQ(iris->getScale(), 1);

    clip->setStencil(nullptr);
    EXPECT_FALSE(iris->isHeldInTree()) << "no longer its stencil";
}

TEST(PicturesLeftOut, AreCountedOnceAFrameButNotUnderACover) {
    test::showScene();
    const RefPtr<Texture> target = Texture::makeTarget(kSide, kSide, 1);
    GlDevice& device = *GlDevice::open();
    const auto play = [&](std::initializer_list<Sprite*> below, std::initializer_list<Sprite*> above) {
        Renderer renderer;
        renderer.begin({kSide, kSide}, {0, 0, kSide, kSide});
        for (Sprite* sprite : below) sprite->visit(renderer, {});
        renderer.markCovered();
        for (Sprite* sprite : above) sprite->visit(renderer, {});
        const size_t before = device.getPicturesLeftOut();
        device.play(renderer.getDrawList(), target, kBlack, kFrameUploadMs);
        return device.getPicturesLeftOut() - before;
    };
    Sprite* first = makePicture({"R"});
    Sprite* second = makePicture({"G"});
    Sprite* twice = Sprite::createWithTexture(second->getTexture());
    EXPECT_EQ(play({makePicture({"B"})}, {}), 0u) << "under the cover";
    EXPECT_EQ(play({}, {first, second, twice}), 2u) << "each picture once";
    for (Sprite* sprite : {first, second}) sprite->getTexture()->waitUntilDecoded();
    for (int i = 0; i < kMostFrames && !(first->getTexture()->isDrawable() && second->getTexture()->isDrawable()); ++i)
        play({}, {first, second});
    EXPECT_EQ(play({}, {first, second}), 0u);
}

}  // namespace
