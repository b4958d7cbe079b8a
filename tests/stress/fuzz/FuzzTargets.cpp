/*
 * Launches the game once and then feeds every input to one of its readers in the same process.
 * `startFuzzTarget` chooses the reader, sets the log sink that turns a logged exception into an
 * abort, and only then builds the Rig, so that the launch is watched too. Targets that need a
 * scene replace the last one through `Rig::show`, and the reply target also plants its input as
 * the local server's answer. Since the game lives on between inputs, a target has to clear
 * whatever state would change how the next input is read.
 */
#include "tests/stress/fuzz/FuzzTargets.h"

#include <cstdio>
#include <mutex>

#include "Velko/Classes/actions/ActionSets.h"
#include "Velko/Classes/events/EventAssetManager.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/services/ABTestingManager.h"
#include "Velko/Classes/services/IntentDispatcher.h"
#include "Velko/Classes/services/QuantileManager.h"
#include "Velko/Classes/services/UpdateChecker.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/scene/Level.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/redeem/RedeemStore.h"
#include "host/drive/Driver.h"
#include "host/java/DesktopJava.h"
#include "server/LocalServer.h"
#include "tests/stress/Exceptions.h"

using namespace engine;

namespace stress {
namespace {

// A relative path, given to both the server and the game as their data folder.
constexpr const char* kSave = "save";
/// More would only be slower.
constexpr int kMostBallsInAGroup = 4;

/// The running game, and a server that can be told what to answer.
class Rig {
public:
    // The first call does the launch, which is why `startFuzzTarget` makes one before any input
    // arrives.
    static Rig& get() {
        static Immortal<Rig> rig;
        return *rig;
    }

    Rig()
        : _server(
              {.dataFolder = kSave, .intercept = [this](const server::Request& request) { return answer(request); }}),
          _driver({.dataDir = kSave, .serverUrl = _server.getApiUrl(), .time = 1'799'236'800}) {
        for (const char* lesson : {Settings::kPressPinTutorial, Settings::kMagnetTutorial})
            Settings::set(lesson, false);
        _driver.execute("until Pin");
        AccountStore::shared()->signInGoogle();
        _driver.runFor(2);
    }

    host::Driver& getDriver() { return _driver; }

    /// For the requests whose target, after "/api/", begins with `path`.
    void setReply(std::string_view path, std::string_view body) {
        // Path and body change under one lock, so a request never meets one question's path with
        // another's body. The match is by prefix: "checkUpdate" also covers
        // "checkUpdate?language=en".
        const std::lock_guard lock(_mutex);
        _target = "/api/" + std::string(path);
        _body = body;
    }

    /// Also lets go of all that the last input left behind.
    Scene* show(Scene* scene) {
        Director::get().replaceScene(scene);
        _driver.runFrame();
        // The results of these two calls are dropped on purpose: taking them is what empties them
        // between inputs.
        _driver.getDevice().getJava().takeEvents();
        takeMissing();
        return scene;
    }

    /// Long frames, to get far into an animation in few of them.
    void skipAhead() {
        // Five ticks cover 6.32 seconds, beginning with one in which no time passes.
        for (const float seconds : {0.f, 0.02f, 0.3f, 1.f, 5.f}) Director::get().tick(seconds);
    }

private:
    std::optional<server::Response> answer(const server::Request& request) {
        const std::lock_guard lock(_mutex);
        // Every string starts with an empty one, so without the first test the requests made
        // during the launch would all get the empty body.
        if (_target.empty() || !request.target.starts_with(_target)) return std::nullopt;
        return server::Response::bytes(_body);
    }

    // The order of the members matters: a request can reach `answer` as soon as the server runs,
    // so the mutex and the strings come before it, and the driver needs the server's address.
    std::mutex _mutex;
    std::string _target;
    std::string _body;
    server::LocalServer _server;
    host::Driver _driver;
};

// The same name is overwritten by each input, so files do not pile up.
std::string asFile(const std::string& name, std::string_view input) {
    const std::string path = files::getWritablePath() + name;
    files::write(path, input);
    return path;
}

void readLevel(std::string_view input) {
    std::optional<Json> map = tryParseJson(input);
    if (!map) map = tryParseMsgPack(asBytes(input));
    if (!map) return;

    // Held by a RefPtr, so the puzzle outlives the draining of the pool on the next line.
    const RefPtr<Puzzle> puzzle = loadPuzzleFromJson(*map, PuzzleType::kNormal, 5, 0);
    drainAutoreleasePool();
    if (!puzzle->isPlayable()) return;
    // Comes after `isPlayable`, so that the check judges the counts the input really had. A group
    // of 500 is then played with 4.
    for (BallData& group : puzzle->balls) group.count = std::min(group.count, kMostBallsInAGroup);

    host::Driver& driver = Rig::get().getDriver();
    const RefPtr<GameScene> scene = create<GameScene>(puzzle.get());
    Rig::get().show(scene);
    // Kept alive here because a tap may make the game let go of it while later taps still need it
    // to convert their positions.
    const RefPtr<Node> field = scene->getLevel().field;
    const auto tap = [&](const PinData& rod) { driver.tap(field->convertToWorldSpace(rod.head)); };
    if (!puzzle->pins.empty()) tap(puzzle->pins[0]);
    if (!puzzle->pressPins.empty()) tap(puzzle->pressPins[0].pin);
    if (!puzzle->magnets.empty()) tap(puzzle->magnets[0].pin);
    driver.runFor(0.1);
}

void readLayout(std::string_view input) {
    Scene* scene = Rig::get().show(Scene::create());
    // `text` names itself, so an expansion repeated until no name is left would never end. `size`
    // gives layouts a pair of numbers to refer to.
    orrin::makeNodeWithXml(scene, asFile("layout.xml", input), {{"text", "${text} ${size}"}, {"size", "80,60"}});
    Rig::get().getDriver().tap(Director::get().getVisibleRect().center());
    Rig::get().skipAhead();
}

void readAction(std::string_view input) {
    Scene* scene = Rig::get().show(Scene::create());
    Node* sprite = orrin::makeSprite(scene, "res/logo.png");
    orrin::makeSprite(sprite, "res/logo.png")->setName("child");
    // Writes the file, then cuts the path back to its folder and adds the name without ".xml",
    // which is the form both calls below are given.
    const std::string stem = asFile("action.xml", input).substr(0, files::getWritablePath().size()) + "action";
    const orrin::ActionCallbacks callbacks = {{"finish", [] {}}};
    orrin::runActionWithXml(sprite, stem, callbacks);
    // The same file goes through the second way of starting an action, which may yield none.
    if (Action* action = orrin::createActionWithXml(stem, callbacks)) sprite->runAction(action);
    Rig::get().skipAhead();
}

void readLink(std::string_view input) {
    Rig::get().show(Scene::create());
    IntentDispatcher::dispatchIntent(std::string(input));
    Rig::get().getDriver().runFrame();
}

void readZip(std::string_view input) {
    const std::string archive = asFile("archive.zip", input);
    // Small, so that an archive that unpacks to far more than its size costs little: 65,536 bytes
    // an entry and 262,144 in all, which four full entries use up.
    const zip::Limits limits{.entryBytes = 1 << 16, .totalBytes = 1 << 18, .entries = 20};
    for (const std::string& entry : zip::listEntries(archive, limits)) zip::readEntry(archive, entry, limits);

    // The archive is unpacked one folder deeper than the fence. An entry named "../x" that got out
    // would land beside "inside", make the count 2 and abort. The fence is removed afterwards, so
    // the next input starts with none.
    const std::string fence = files::getWritablePath() + "fence/";
    zip::extract(archive, fence + "inside", limits);
    if (files::list(fence).size() > 1) std::abort();
    files::removeDirectory(fence);
}

/// What makes the game ask for a path, and then use the answer.
struct Question {
    // Used twice: as the first word of the input, so it may hold no blank, and as the start of the
    // request that gets the reply.
    std::string_view path;
    void (*ask)();
};

void askAboutExperiments() {
    orrin::ABTestingManager tests;
    // Always from 1 to 100 for an index that is not negative: 250 gives 51.
    const int level = UserData::shared()->getGlobalIndex() % 100 + 1;
    tests.preloadTests(level);
    // The answers have to be in before the experiment is started from them.
    settle(host::Driver::kUsualSettleBound);
    tests.startExperiment(level);
    tests.loadPuzzleData(tests.getVarientPuzzleId(level));
    // Nothing stored in this file may carry over to the next input.
    files::remove(files::getWritablePath() + "abtesting.db");
}

void askAboutScores() {
    // Puts each input a day after the one before on the game's clock.
    clock::jump(24 * 60 * 60);
    // The rank is asked for whether or not the load succeeded, so a spoilt reply is followed by
    // its use.
    QuantileManager::shared()->loadQuantile([](bool) { QuantileManager::shared()->getMyRank(100); });
}

void askAboutTravel() {
    // Cleared first, so that the load does not build on what the last input left.
    TravelEventManager::shared()->clearData();
    TravelEventManager::shared()->loadData();
}

constexpr Question kQuestions[] = {
    {"accountData/achievement", [] { TravelEventManager::shared()->syncAchievement(); }},
    {"accountData/v2", [] { UserData::shared()->clearData(), AccountStore::shared()->syncDataFromServer(); }},
    {"activity", [] { orrin::EventAssetManager::shared()->checkUpdate(); }},
    {"bonus/consume", [] { RedeemStore::shared()->redeemToken("CODE"); }},
    {"checkUpdate", orrin::UpdateChecker::startCheck},
    {"experiment", askAboutExperiments},
    {"online_release/default", [] { PuzzleStore::shared()->checkUpdate(); }},
    {"puzzles/travelEvent", askAboutTravel},
    {"user/quantile", askAboutScores},
    {"user/register", [] { AccountStore::shared()->signOut(), settle(2), AccountStore::shared()->signInGoogle(); }},
};

/// The input is one of the paths above, a blank, and the body of the reply.
void readReply(std::string_view input) {
    // With no blank the whole input is the path. "activity {}" has the body "{}", while for
    // "activity" alone the start of 9 is cut to the size of 8 and the body is empty.
    const std::string_view path = input.substr(0, input.find(' '));
    const Question* question = std::ranges::find(kQuestions, path, &Question::path);
    if (question == std::end(kQuestions)) return;

    Rig::get().show(Scene::create());
    Rig::get().setReply(path, input.substr(std::min(path.size() + 1, input.size())));
    question->ask();
    Rig::get().getDriver().runFrame();
    // Ends the planted reply before the remaining frames. An empty path would not do, because
    // "/api/" would then match every call to the API.
    Rig::get().setReply("none", "");
    Rig::get().skipAhead();
    Rig::get().getDriver().runFrame();
}

// The message in `startFuzzTarget` repeats these names by hand, so a new target has to be added
// there too.
constexpr std::pair<std::string_view, FuzzTarget> kTargets[] = {
    {"level", readLevel}, {"layout", readLayout}, {"action", readAction},
    {"link", readLink},   {"zip", readZip},       {"reply", readReply},
};

// The game survives an exception that it logs, so the fuzzer would not notice one. Other lines are
// dropped.
void abortOnException(log::Level /*level*/, const std::string& line) {
    if (!tellsOfException(line)) return;
    std::fprintf(stderr, "found: %s\n", line.c_str());
    std::abort();
}

}  // namespace

FuzzTarget startFuzzTarget() {
    const char* wanted = std::getenv("TRUNDLE_FUZZ");
    for (const auto& [name, target] : kTargets) {
        // An unset variable matches nothing, and falls through to the message and the failing
        // exit.
        if (!wanted || name != wanted) continue;
        log::setSink(abortOnException);
        Rig::get();
        return target;
    }
    std::fputs("TRUNDLE_FUZZ must be level, layout, action, link, zip or reply\n", stderr);
    std::exit(EXIT_FAILURE);
}

}  // namespace stress
