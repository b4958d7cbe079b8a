#include <SDL.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>

#include "engine/render/ClippingNode.h"
#include "engine/render/Frame.h"
#include "engine/render/GlContext.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlWarmUp.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/Frames.h"
#include "tests/support/Pixels.h"

using namespace engine;

namespace {

/// Those of the nodes below: the ordinary one, and one that a sprite is given.
constexpr BlendFunc kBlends[] = {BlendFunc::kNormal, BlendFunc::kAdditive};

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

/// Pictures of every size class and of one to four levels, glyphs, a strip that repeats, a texture to draw into and a
/// picture of another blend, each plain and inside clips with and without an alpha threshold, inverted and not.
Node* everyKindInEveryClip() {
    const test::Art square(8, std::string(8, 'W')), sheet(6, std::string(10, 'W')), tall(6, std::string(4, 'W')),
        five(5, std::string(5, 'W')), three(3, std::string(3, 'W'));
    // Never drawn into here: the game draws only into the window, for which the warm-up builds.
    const RefPtr<Texture> target = Texture::makeTarget(3, 3, 1);
    const auto content = [&] {
        Node* node = Node::create();
        for (const test::Art* art : {&square, &sheet, &tall, &five, &three}) node->addChild(spriteOf(*art));
        node->addChild(spriteOf({"R"}));
        node->addChild(Sprite::createWithTexture(target.get()));
        node->addChild(LayerColor::create(kWhite, {2, 2}));
        node->addChild(Label::createWithSystemFont("Ag", "", 12));
        const RefPtr<Texture> repeating = Texture::fromImage(test::toImage({"RGB"}));
        repeating->setWrap(TextureWrap::kRepeat, TextureWrap::kClamp);
        node->addChild(Sprite::createWithTexture(repeating.get()));
        Sprite* glowing = spriteOf(square);
        glowing->setBlendFunc(BlendFunc::kAdditive);
        node->addChild(glowing);
        return node;
    };
    Node* root = Node::create();
    root->addChild(content());
    for (const bool inverted : {false, true}) {
        for (const float threshold : {1.0f, 0.5f}) root->addChild(clipOf(content(), threshold, inverted, content()));
    }
    return root;
}

/// Software GL keeps the code that it builds in this folder, read from the environment as its first context is made.
constexpr const char* kDriverCache = "MESA_SHADER_CACHE_DIR";

/// A new one for this test's process, empty from the start and removed with it.
struct DriverCache {
    DriverCache() { std::filesystem::remove_all(folder); }
    ~DriverCache() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("driver-cache-" + std::to_string(getpid()));
};

std::set<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

/// As a launch would: in a process of its own whose driver keeps its code in `folder`, `work` on a context of its own,
/// after which GL is closed, and the driver writes out all that it built. Whether the work went well.
bool launchWith(const std::filesystem::path& folder, const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(kDriverCache, folder.c_str(), 1);
        bool worked = false;
        if (const std::unique_ptr<GlContext> context = GlContext::createOffscreen())
            worked = GlDevice::open() && work();
        SDL_Quit();
        _exit(worked ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every state that the nodes draw with is one that the warm-up builds.
TEST(WarmUp, BuildsEveryStateThatTheNodesDrawWith) {
    ASSERT_TRUE(GlDevice::open());
    GlDevice::getIfOpen()->recordDrawStates();
    test::render(everyKindInEveryClip(), {12, 12});

    const std::vector<gl::DrawState> built = gl::everyDrawState(kBlends);
    const std::vector<gl::DrawState>& drawn = GlDevice::getIfOpen()->getDrawStates();
    EXPECT_GE(drawn.size(), 20u);  // Of each kind, in each program.
    for (const gl::DrawState& state : drawn) {
        EXPECT_TRUE(std::ranges::find(built, state) != built.end())
            << "not built ahead: alpha test " << state.alphaTest << ", stencil " << int(state.stencil) << ", kind "
            << int(state.texture.kind) << ", powers of two " << state.texture.powerOfTwoWidth
            << state.texture.powerOfTwoHeight << ", levels " << state.texture.levels << ", wrap "
            << int(state.texture.wrapU) << int(state.texture.wrapV);
    }
}

// What the driver builds for a state also depends on what the context has built before and on how its vertices are
// pointed at: a launch after the one that warmed a new cache up finds all that its frames draw with.
TEST(WarmUp, LeavesTheNextLaunchNothingToBuild) {
    const DriverCache cache;
    const std::filesystem::path& folder = cache.folder;
    ASSERT_TRUE(launchWith(folder, [] {
        const std::unique_ptr<GlWarmUp> warmUp = GlWarmUp::start(kBlends);
        if (warmUp) warmUp->wait();
        return warmUp && warmUp->getStatesRefused() == 0;
    }));
    const std::set<std::filesystem::path> warmed = filesIn(folder);
    if (warmed.empty()) GTEST_SKIP() << "this driver keeps no code on disk";

    ASSERT_TRUE(launchWith(folder, [] {
        test::showScene()->addChild(everyKindInEveryClip());
        return drawFrame(GlDevice::kUploadAll).drawCalls > 0;
    }));
    std::vector<std::filesystem::path> added;
    std::ranges::set_difference(filesIn(folder), warmed, std::back_inserter(added));
    EXPECT_TRUE(added.empty()) << added.size() << " pieces of code built by the frames, first "
                               << (added.empty() ? "" : added.front().string());
}

TEST(WarmUp, DrawsWithEveryStateOnContextsOfItsOwn) {
    ASSERT_TRUE(GlDevice::open());
    const std::unique_ptr<GlWarmUp> warmUp = GlWarmUp::start(kBlends);
    ASSERT_TRUE(warmUp);
    warmUp->wait();
    EXPECT_EQ(warmUp->getStatesDrawn(), gl::everyDrawState(kBlends).size());
    EXPECT_EQ(warmUp->getStatesRefused(), 0u);
    // The device's context is still the current one, and draws.
    EXPECT_EQ(test::toArt(test::render(spriteOf({"RG"}), {2, 1})), (test::Art{"RG"}));
}

// A thread whose context cannot be made is done all the same, the other draws with every state, and the hidden windows
// close as their threads end, for SDL quits by itself only when the last window closes.
TEST(WarmUp, CountsAThreadWithoutAContextAsDoneAndClosesTheWindows) {
    ASSERT_TRUE(GlDevice::open());
    const std::vector<SDL_Window*> windows{SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN),
                                           SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)};
    std::vector<Uint32> ids;
    for (SDL_Window* window : windows) ids.push_back(SDL_GetWindowID(window));
    GlWarmUp warmUp(windows, gl::everyDrawState(kBlends));
    warmUp.wait();
    EXPECT_EQ(warmUp.getThreadsDone(), 2u);
    EXPECT_EQ(warmUp.getStatesDrawn(), gl::everyDrawState(kBlends).size());
    for (const Uint32 id : ids) EXPECT_FALSE(SDL_GetWindowFromID(id));
}

// The warm-up's threads come out of the processors that the process is given: on one alone it has none, for they
// could only take the frames' time; on two it has one.
TEST(WarmUp, HasNoThreadOnOneProcessor) {
    cpu_set_t given;
    ASSERT_EQ(sched_getaffinity(0, sizeof given, &given), 0);
    if (CPU_COUNT(&given) < 2) GTEST_SKIP() << "the test is given one processor";
    const auto startsOn = [&](int processors) {
        return launchWith(DriverCache().folder, [&given, processors] {
            cpu_set_t some;
            CPU_ZERO(&some);
            for (int processor = 0; CPU_COUNT(&some) < processors; ++processor) {
                if (CPU_ISSET(processor, &given)) CPU_SET(processor, &some);
            }
            return sched_setaffinity(0, sizeof some, &some) == 0 && GlWarmUp::start(kBlends) != nullptr;
        });
    };
    EXPECT_FALSE(startsOn(1));
    EXPECT_TRUE(startsOn(2));
}

}  // namespace
