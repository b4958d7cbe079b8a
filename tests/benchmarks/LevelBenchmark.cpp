#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>

#include "Velko/Classes/text/Strings.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/TaskQueue.h"
#include "engine/physics/Chipmunk.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Frame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/level/objects/Ball.h"
#include "game/level/scene/Level.h"
#include "host/java/DesktopJava.h"
#include "tests/support/HeavyLevels.h"
#include "tests/support/LevelSketch.h"

using namespace engine;
using namespace test::sketch;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSettlingFrames = 180;

/// Of this thread's processor time, which leaves out the turns of other programs.
double millisecondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// What a step takes straight after a draw, which without a GPU has emptied the processor's caches, and once it has run
/// often enough to fill them again.
struct StepTimes {
    void add(const std::function<void()>& step) {
        constexpr int kRuns = 30;
        cold.push_back(millisecondsOf(step));
        warm.push_back(millisecondsOf([&] {
                           for (int run = 0; run < kRuns; ++run) step();
                       }) /
                       kRuns);
    }

    std::vector<double> cold, warm;
};

/// As much of a launched game as a level needs, in a folder of its own. Made once for all the benchmarks.
void launch() {
    static const struct Game {
        Game() {
            files::setWritablePath(mkdtemp(folder.data()));
            java = std::make_unique<host::DesktopJava>();
            orrin::loadStrings();
            SpriteFrameCache::get().addSpriteFramesWithFile("res/main.plist");
        }
        ~Game() {
            TaskQueue::io().drain();
            files::removeDirectory(folder);
        }
        std::string folder = "/tmp/trundle-bench-XXXXXX";
        std::unique_ptr<host::DesktopJava> java;
    } game;
    random::seed(1);
    Director::get().setView(View({750, 1334}));
}

RefPtr<Puzzle> heapOf(int balls) {
    const auto puzzle = funnel();
    puzzle->pins = {shelf(700)};
    puzzle->balls = {{{280, 900}, balls / 2, true, 8, 12}, {{470, 900}, balls / 2, true, 8, 12}};
    return puzzle;
}

/// The same bodies in the physics library alone: no nodes, no callbacks and no guard against tunnelling.
class BareWorld {
public:
    explicit BareWorld(const Level& level) : _space(newQuietSpace()) {
        cpSpaceSetGravity(_space, toVect(level.world->getGravity()));
        cpSpaceSetCollisionSlop(_space, 0.3);
        for (const PhysicsBody* body : level.world->getBodies()) {
            const Node& node = *body->getNode();
            if (const auto* ball = dynamic_cast<const Ball*>(&node)) {
                addBall(*ball);
                continue;
            }
            const Vec2 origin = node.convertToWorldSpace(node.getContentSize().center());
            for (const auto& shape : body->getShapes()) addEdges(*shape, origin);
        }
    }

    ~BareWorld() {
        cpSpaceFree(_space);
        std::ranges::for_each(_shapes, cpShapeFree);
        std::ranges::for_each(_bodies, cpBodyFree);
    }

    int countContacts() const { return _space->arbiters->num; }
    void step() { cpSpaceStep(_space, kFrameSeconds); }

private:
    void addBall(const Ball& ball) {
        const double mass = ball.getBody()->getMass();
        cpBody* body = cpSpaceAddBody(_space, cpBodyNew(mass, cpMomentForCircle(mass, 0, ball.getRadius(), cpvzero)));
        cpBodySetPosition(body, toVect(ball.getWorldPosition()));
        _bodies.push_back(body);
        add(cpCircleShapeNew(body, ball.getRadius(), cpvzero), ball.getBody()->getShapes().front()->getMaterial());
    }

    void addEdges(const PhysicsShape& edge, Vec2 origin) {
        const std::vector<Vec2>& points = edge.getPoints();
        for (size_t i = 1; i < points.size(); ++i) {
            add(cpSegmentShapeNew(cpSpaceGetStaticBody(_space), toVect(origin + points[i - 1]),
                                  toVect(origin + points[i]), edge.getRadius()),
                edge.getMaterial());
        }
    }

    void add(cpShape* shape, const PhysicsMaterial& material) {
        cpShapeSetElasticity(shape, material.restitution);
        cpShapeSetFriction(shape, material.friction);
        _shapes.push_back(cpSpaceAddShape(_space, shape));
    }

    cpSpace* _space;
    std::vector<cpBody*> _bodies;
    std::vector<cpShape*> _shapes;
};

/// A frame of a level with a heap of balls, beside two bare steps: `Born` has lived through the knot in which balls are
/// born, as the level has, and `Settled` starts from the heap at rest and so has the smallest tables that it can.
/// With 200 balls each ratio is to stay under 2, and `drawCalls` under 40 and the same for any number.
void LevelFrame(benchmark::State& state) {
    launch();
    Director& director = Director::get();
    const RefPtr<GameScene> scene = create<GameScene>(heapOf(static_cast<int>(state.range(0))).get());
    director.replaceScene(scene);
    director.tick(kFrameSeconds);
    BareWorld born(scene->getLevel());
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        director.tick(kFrameSeconds);
        born.step();
    }
    BareWorld settled(scene->getLevel());
    if (!drawFrameOffscreen()) return state.SkipWithError("no GL context");

    StepTimes level, bornTimes, settledTimes;
    std::vector<double> submitTimes;
    int drawCalls = 0;
    for (auto _ : state) {
        level.add([&] { director.tick(kFrameSeconds); });
        const FrameStats drawn = *drawFrameOffscreen();
        submitTimes.push_back(drawn.submitMs);
        drawCalls = std::max(drawCalls, drawn.drawCalls);
        bornTimes.add([&] { born.step(); });
        drawFrameOffscreen();
        settledTimes.add([&] { settled.step(); });
        drawFrameOffscreen();
    }

    const double submitMs = medianOf(submitTimes);
    state.counters = {{"submitMs", submitMs},
                      {"frameMs", medianOf(level.warm) + submitMs},
                      {"bornMs", medianOf(bornTimes.warm)},
                      {"settledMs", medianOf(settledTimes.warm)},
                      {"coldFrameMs", medianOf(level.cold) + submitMs},
                      {"coldBornMs", medianOf(bornTimes.cold)},
                      {"coldSettledMs", medianOf(settledTimes.cold)},
                      {"bornContacts", born.countContacts()},
                      {"settledContacts", settled.countContacts()},
                      {"drawCalls", drawCalls}};
    director.end();
}
BENCHMARK(LevelFrame)->Arg(20)->Arg(200)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Building a level of 200 balls and running its first frame, which is to take under three frames: 50 ms.
void LevelBuild(benchmark::State& state) {
    launch();
    const RefPtr<Puzzle> puzzle = heapOf(200);
    for (auto _ : state) {
        Director::get().replaceScene(create<GameScene>(puzzle.get()));
        Director::get().tick(kFrameSeconds);
    }
    Director::get().end();
}
BENCHMARK(LevelBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The game's work in each frame of a level at rest, from its first, in this thread's processor time: in a level that
/// is heavy for the physics, nearly all of it is the physics' step.
struct LevelFrames {
    std::vector<double> times;
    bool playing = false;  ///< At the end, with every ball still in the level.
};

LevelFrames framesOf(Puzzle* puzzle, int frames) {
    Director& director = Director::get();
    const RefPtr<GameScene> scene = create<GameScene>(puzzle);
    director.replaceScene(scene);
    LevelFrames level;
    for (int frame = 0; frame < frames; ++frame) {
        level.times.push_back(millisecondsOf([&] { director.tick(kFrameSeconds); }));
    }
    level.playing = scene->getLevel().isPlaying();
    director.replaceScene(makeRef<Scene>());
    director.tick(kFrameSeconds);
    return level;
}

/// The heaviest tenth of a second: a single frame's figure is at the mercy of one page fault.
double heaviestSpell(const std::vector<double>& times) {
    constexpr size_t kSpell = 6;
    double heaviest = 0;
    for (size_t start = 0; start + kSpell <= times.size(); ++start) {
        heaviest = std::max(heaviest, std::accumulate(times.begin() + start, times.begin() + start + kSpell, 0.0));
    }
    return heaviest / kSpell;
}

void report(benchmark::State& state, const std::vector<double>& times) {
    state.counters = {{"spellMs", heaviestSpell(times)},
                      {"frameMs", *std::ranges::max_element(times)},
                      {"meanMs", std::accumulate(times.begin(), times.end(), 0.0) / times.size()}};
}

/// Every built-in level for its first seconds, while its balls are born and fall onto its pins: the heaviest tenth of
/// a second of them all, beside which `HeavyLevel` is measured.
void HeaviestBuiltInLevel(benchmark::State& state) {
    launch();
    constexpr int kFrames = 120;
    std::vector<double> heaviest;
    std::string which;
    for (auto _ : state) {
        for (const char* package : {"classic", "boss", "stage", "challenge"}) {
            const std::string folder = format("%s/%s/", LEVEL_SOURCES, package);
            for (const std::string& name : files::list(folder)) {
                const Json map = Json::parse(files::readText(folder + name));
                const RefPtr<Puzzle> level = loadPuzzleFromJson(map, PuzzleType::kNormal, 5, 0);
                std::vector<double> times = framesOf(level.get(), kFrames).times;
                if (heaviestSpell(times) > heaviestSpell(heaviest)) {
                    heaviest = std::move(times);
                    which = std::string(package) + "/" + name;
                }
            }
        }
    }
    report(state, heaviest);
    state.SetLabel(which);
    Director::get().end();
}
BENCHMARK(HeaviestBuiltInLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The levels at the bounds that cost the physics the most, for five seconds from their first frame.
void HeavyLevel(benchmark::State& state) {
    launch();
    constexpr int kFrames = 300;
    const test::heavy::HeavyLevel heavy = test::heavy::atTheBounds().at(static_cast<size_t>(state.range(0)));
    if (const std::string breach = level_bounds::findBreach(*heavy.level); !breach.empty()) {
        return state.SkipWithError((heavy.name + " breaks a bound: " + breach).c_str());
    }
    LevelFrames frames;
    for (auto _ : state) frames = framesOf(heavy.level.get(), kFrames);
    report(state, frames.times);
    if (!frames.playing) return state.SkipWithError((heavy.name + " was over before its end").c_str());
    state.SetLabel(heavy.name);
    Director::get().end();
}
BENCHMARK(HeavyLevel)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
