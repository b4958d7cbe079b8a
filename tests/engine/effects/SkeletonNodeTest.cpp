/*
 * Plays a two-bone rig with one slot and checks bone positions, reported events and drawn pixels.
 * The skeleton and atlas are texts in this file, written to disk and loaded for each fixture.
 * Listeners append to one list, so the order of events and completions can be compared as a whole.
 * Time advances by frames or, where one long step matters, by a direct call to update.
 */
#include <gmock/gmock.h>

#include "engine/effects/SkeletonNode.h"
#include "tests/engine/effects/EffectFiles.h"
#include "tests/support/Frames.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr std::string_view kAtlas =
    R"({"picture": "halves.png", "regions": {"red": [0, 0, 16, 16], "blue": [16, 0, 16, 16]}})";
// At rest the hand is at (150, 100), 50 along x from the arm. The winter skin lacks a fist, and
// the events of swing are listed out of time order, both on purpose for the tests below.
constexpr std::string_view kSkeleton = R"({
    "bones": [{"name": "arm", "x": 100, "y": 100}, {"name": "hand", "parent": "arm", "x": 50}],
    "slots": [{"name": "glove", "bone": "hand", "shows": "open", "skins": {
        "default": {"open": {"region": "red", "box": [-8, -8, 16, 16]}, "fist": {"region": "blue", "box": [-8, -8, 16, 16]}},
        "winter": {"open": {"region": "blue", "box": [-8, -8, 16, 16]}}}}],
    "animations": {
        "swing": {"duration": 1, "curves": [{"bone": "arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}],
                  "swaps": [{"time": 1, "slot": "glove", "shows": "fist"}],
                  "events": [{"time": 0.5, "name": "half", "value": 5}, {"time": 0, "name": "start"}]},
        "reach": {"duration": 1, "curves": [{"bone": "hand", "property": "x", "keys": [[0, 0], [1, 80, "quadIn"]]}]},
        "pose": {"duration": 0}}})";

SkeletonNode* load(std::string_view skeleton) {
    test::writeHalves();
    return SkeletonNode::create(test::writeFile("rig.json", skeleton), test::writeFile("rig.atlas", kAtlas));
}

// The fields are initialised before the constructor's body, so scene and rig exist when it joins
// them.
struct SkeletonNodeTest : testing::Test {
    SkeletonNodeTest() {
        scene->addChild(rig);
        rig->setEventListener(
            [this](int, const SkeletonEvent& event) { heard.push_back(event.name + std::to_string(event.value)); });
        rig->setCompleteListener([this](int, const std::string& name) { heard.push_back(name); });
    }

    void expectHandAt(Vec2 point) const { EXPECT_NEAR(rig->getBonePosition("hand").distance(point), 0, 0.05); }

    Scene* scene = test::showScene();
    RefPtr<SkeletonNode> rig = load(kSkeleton);
    std::vector<std::string> heard;
};

TEST_F(SkeletonNodeTest, TracksCombineHoldTheirEndAndGiveWayToTheRestPose) {
    rig->setAnimation(0, "swing", false);
    test::runSeconds(2);
    // A positive angle turns clockwise: at 90 degrees the hand hangs 50 below the arm. A play that
    // does not loop then holds this end.
    expectHandAt({100, 50});
    rig->setAnimation(1, "reach", false);
    test::runSeconds(0.5f);
    // The x curve replaces the bone's own 50 instead of adding to it. Half-way quadIn gives 80 x
    // 0.25 = 20, and the arm still held at 90 degrees turns that into 20 downwards.
    expectHandAt({100, 80});
    EXPECT_THAT(heard, ElementsAre("start0", "half5", "swing"));

    // An unknown name is refused and leaves the track as it was: the hand's x of 20 is still in
    // force below, while the arm goes back to rest.
    EXPECT_FALSE(rig->setAnimation(1, "dance", true));
    rig->setAnimation(0, "pose", true);
    expectHandAt({120, 100});
    // A looping animation of no length must not keep the frame from ending.
    test::runFrames();
}

TEST_F(SkeletonNodeTest, LoopReportsEveryPassEvenInOneLongFrame) {
    rig->setAnimation(1, "swing", true);
    rig->setTimeScale(0);
    test::runSeconds(1);
    EXPECT_THAT(heard, ElementsAre());
    rig->setTimeScale(2);
    // Scaled by 2, the step covers 2.2 s: two whole passes and the start of a third, all to be
    // reported in order.
    rig->update(1.1f);
    EXPECT_THAT(heard, ElementsAre("start0", "half5", "swing", "start0", "half5", "swing", "start0"));
}

TEST_F(SkeletonNodeTest, CompletionMayRestartOrRemove) {
    const WeakPtr<SkeletonNode> weak = rig.get();
    int passes = 0;
    rig->setCompleteListener([&](int, const std::string&) {
        if (++passes == 1) {
            rig->setAnimation(0, "reach", true);
        } else {
            // Goes through the weak pointer, because the last pass comes after rig has been reset.
            weak->removeFromParent();
        }
    });
    rig->setAnimation(0, "pose", false);
    test::runFrames();
    // Five seconds would hold several passes of the one-second loop, but the removal in the second
    // completion ends them: passes stays at 2.
    rig->update(5);
    EXPECT_EQ(passes, 2);

    // A pooled node plays again after its clean-up.
    scene->addChild(rig);
    rig->setAnimation(0, "reach", false);
    rig.reset();
    // The scene holds the last reference, so the node is destroyed through a call from its own
    // listener.
    test::runSeconds(1.1f);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(SkeletonNodeTest, DrawsTheAttachmentThatSkinOwnerAndAnimationChoose) {
    EXPECT_EQ(test::colorAt(*rig, 150, 100), test::kRed);
    rig->setSkin("winter");
    EXPECT_EQ(test::colorAt(*rig, 150, 100), test::kBlue);
    EXPECT_FALSE(rig->setAttachment("glove", "claw"));
    rig->setAttachment("glove", "");
    EXPECT_EQ(test::colorAt(*rig, 150, 100), test::kClear);

    rig->setAnimation(0, "swing", false);
    test::runSeconds(1);
    rig->setOpacity(128);
    // The swap at the end of swing shows the fist, which winter lacks, so the default skin
    // supplies the blue one. The opacity lands in alpha alone.
    EXPECT_EQ(test::colorAt(*rig, 100, 50), Color4B(0, 0, 255, 128));
}

TEST(SkeletonFile, NamesThatLeadNowhereFailTheLoad) {
    // In turn: broken JSON, a parent listed after its child, a slot on an unknown bone, a region
    // that the atlas lacks, and a curve without keys.
    for (
        const char* broken : {
            "[1",
            R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
            R"({"slots": [{"name": "s", "bone": "a"}]})",
            R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "skins": {"x": {"y": {"region": "z", "box": [0, 0, 1, 1]}}}}]})",
            R"({"bones": [{"name": "a"}], "animations": {"n": {"curves": [{"bone": "a", "property": "x", "keys": []}]}}})",
        }) {
        EXPECT_EQ(load(broken), nullptr) << broken;
    }
}

}  // namespace
}  // namespace engine
