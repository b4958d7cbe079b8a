/*
 * Measures the loading cover by rendering the running scene and reading its alpha, so the cover is
 * judged by what a player would see. Time advances through the frame helpers, and the samples are
 * taken while the iris shuts, after it has shut and while it opens. The tests hold the layer in a
 * RefPtr, so that it can still be asked for its parent after it has left the scene. A parent of
 * null is how they see that the cover is gone.
 */
#include <algorithm>
#include <array>

#include "Velko/Classes/scenes/TransitionCustom.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/core/Missing.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/app/LoadingLayer.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace test;

namespace {

class LoadingCover : public UiTest {
protected:
    /// How opaque the scene is at a corner and at the middle of the screen.
    std::pair<int, int> coverage() const {
        // At a tenth of 750 by 1334 the picture is about 75 by 133 pixels, which puts the middle
        // at (37, 66).
        const Image picture = render(Director::get().getRunningScene(), {750, 1334}, 0.1f);
        return {picture.getPixel(0, 0).a, picture.getPixel(37, 66).a};
    }
};

TEST_F(LoadingCover, TheIrisClosesFromTheEdgesAndOpensFromTheMiddle) {
    const RefPtr<LoadingLayer> layer = LoadingLayer::show(true, false);
    // A second call while a cover is up returns the same layer, even with other flags.
    EXPECT_EQ(LoadingLayer::show(false, true), layer);
    // No time has passed yet, so the iris is wide open and the cover draws nothing at either
    // point.
    EXPECT_EQ(coverage(), std::pair(0, 0));
    runSeconds(0.4f);
    EXPECT_EQ(coverage(), std::pair(255, 0));
    runSeconds(0.4f);
    EXPECT_EQ(coverage(), std::pair(255, 255));
    // The shut cover's scene reports the back button as handled.
    EXPECT_TRUE(pressBack());

    LoadingLayer::disappear();
    // The layer stops being the current one at once, although it remains in the scene until its
    // iris has opened.
    EXPECT_EQ(LoadingLayer::getCurrent(), nullptr);
    runSeconds(0.3f);
    EXPECT_EQ(coverage(), std::pair(255, 0));
    runSeconds(0.45f);
    EXPECT_EQ(layer->getParent(), nullptr);
}

/// Whether any pixel of the scene's picture is drawn.
bool showsAnything(Scene& scene) {
    // A quarter of the size keeps the scan over every pixel short, and the first pixel with any
    // alpha ends it.
    const Image picture = render(&scene, {750, 1334}, 0.25f);
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            if (picture.getPixel(x, y).a > 0) return true;
        }
    }
    return false;
}

TEST_F(LoadingCover, ItLeavesTheTouchesToTheSceneWithTheLastFrameThatShowsIt) {
    int reached = 0;
    // Draws nothing, so that whatever a frame shows is the cover.
    orrin::make<orrin::ShallowTouches>(scene)->touchCallback = [&] { ++reached; };
    // Compares the counter before and after instead of expecting exactly one more, so it does not
    // matter how many calls a began and ended pair causes.
    const auto tapReaches = [&](Vec2 point) {
        const int before = reached;
        EventDispatcher::get().dispatchTouches(TouchPhase::kBegan, {{0, point}});
        EventDispatcher::get().dispatchTouches(TouchPhase::kEnded, {{0, point}});
        return reached > before;
    };
    const RefPtr<LoadingLayer> layer = LoadingLayer::show(true, false);
    runSeconds(1);
    LoadingLayer::disappear();

    std::vector<std::pair<bool, bool>> frames;  // Each frame's picture, and then whether a tap reached the scene.
    // The parent is checked before the frame runs, so the frame in which the layer leaves is
    // recorded too. The limit of 60 ends the loop if it never leaves.
    for (int frame = 0; frame < 60 && layer->getParent(); ++frame) {
        runFrames();
        const bool shown = showsAnything(*scene);
        // At a corner, which the iris uncovers last, and at the middle, which it uncovers first.
        for (const Vec2 point : {Vec2(2, 2), Vec2(375, 667)}) frames.emplace_back(shown, tapReaches(point));
    }
    EXPECT_EQ(layer->getParent(), nullptr);
    // Counts entries, not frames. Each frame adds two, so more than 2 * 20 entries means that the
    // cover showed in more than 20 frames.
    const auto covered = std::ranges::count(frames, true, &std::pair<bool, bool>::first);
    EXPECT_GT(covered, 2 * 20) << "the iris opens over half a second";
    EXPECT_LT(covered, std::ssize(frames)) << "and stays a moment after it shows nothing";
    for (size_t i = 0; i < frames.size(); ++i) {
        // Exactly one of the two must hold: either the frame shows some of the cover or the tap
        // gets through. A tap in the middle is therefore still blocked when the iris is clear
        // there but not at the corner. Entry 7 is frame 3, the middle.
        EXPECT_NE(frames[i].first, frames[i].second) << "frame " << i / 2 << (i % 2 ? ", the middle" : ", a corner");
    }
}

TEST_F(LoadingCover, ItRidesThroughEveryTransitionUntilItIsDismissed) {
    const RefPtr<LoadingLayer> layer = LoadingLayer::show(true, true);
    for (const char* file : {"trans/trans_loading", "trans/trans_loading_buidling"}) {
        const RefPtr<Scene> next = Scene::create();
        // The transition is itself the scene handed to the director, so the cover has to get from
        // the old scene through the transition into the next one.
        Director::get().replaceScene(orrin::TransitionCustom::create(next, file));
        runSeconds(1);
        EXPECT_EQ(Director::get().getRunningScene(), next);
        // The same layer has moved over, and the next line shows that it arrived fully shut.
        EXPECT_EQ(layer->getParent(), next);
        EXPECT_EQ(coverage(), std::pair(255, 255));
    }
    // Other kinds of missing names are tolerated, and an empty list passes as well.
    EXPECT_THAT(takeMissing(), testing::Each(testing::Not(testing::ContainsRegex("png|json"))));
}

/// The first node of that class in the tree, in draw order.
template <class T>
T* findFirst(Node& node) {
    // The node itself is tested before its children, and subclasses of T match too. The result is
    // null if nothing in the tree matches.
    if (auto* match = dynamic_cast<T*>(&node)) return match;
    for (Node* child : node.getChildren()) {
        if (T* match = findFirst<T>(*child)) return match;
    }
    return nullptr;
}

TEST_F(LoadingCover, TheCitysCoverAskedForAheadGrowsItsPictureAsTheIrisShuts) {
    const OnScreen onScreen;
    LoadingLayer::askForPictures(true);
    const auto onTheGpu = [] {
        return std::ranges::all_of(std::array{"img_mask.png", "spine/splash_loading.png", "res/icon_city_loading.png"},
                                   [](const char* name) {
                                       // The key has no texture until the picture has been loaded,
                                       // so null counts as not ready.
                                       const Texture* picture = TextureCache::get().getTextureForKey(name);
                                       return picture && isPictureReady(picture);
                                   });
    };
    // Gives the three pictures up to 600 drawn frames to arrive, and stops the test if a frame
    // cannot be drawn.
    for (int frame = 0; frame < 600 && !onTheGpu(); ++frame) ASSERT_TRUE(drawFrames());
    const RefPtr<LoadingLayer> layer = LoadingLayer::show(true, true);
    EXPECT_FALSE(layer->isHeld()) << "its pictures were on the GPU";

    // The stencil's scale is the size of the hole, so 0 means that the iris is shut.
    const Node* iris = findFirst<ClippingNode>(*layer)->getStencil();
    const Node* picture = findFirst<Sprite>(*layer->getBackgroundNode());
    int closedAndWhite = 0;
    for (int frame = 0; frame < 60 && picture->getScale() < 1; ++frame) {
        runFrames();
        // Adds one for a frame in which the iris is shut while the picture has not begun to grow,
        // which would show as a blank cover.
        closedAndWhite += iris->getScale() == 0 && picture->getScale() == 0;
    }
    EXPECT_LE(closedAndWhite, 1) << "the frame in which the iris shuts at most";
    EXPECT_EQ(picture->getScale(), 1);
}

TEST_F(LoadingCover, ItGoesWithASceneThatIsReplacedOutright) {
    const RefPtr<LoadingLayer> old = LoadingLayer::show();
    const Scene* next = showScene();
    // Holding the old layer keeps it alive, so the new cover cannot depend on the first one having
    // been destroyed.
    EXPECT_EQ(LoadingLayer::show()->getParent(), next);
}

}  // namespace
