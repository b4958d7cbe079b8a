#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/TaskQueue.h"
#include "engine/io/UserDefaults.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "server/LocalServer.h"

using namespace engine;

namespace {

constexpr int kRounds = 40;
constexpr int kSenders = 3;

/// Calls everything that promises to be safe from any thread.
void useSharedState(int round) {
    UserDefaults::get().setInt("round", round);
    files::write(files::getWritablePath() + "shared", std::to_string(clock::nowMillis() + random::freshSeed()));
    files::addSearchPath("extra");
    files::read("no such asset");
    files::removeSearchPath("extra");
    HttpClient::get().setReadTimeout(std::chrono::seconds(60));
}

/// Built with ThreadSanitizer, which is the real judge. The counts are plain numbers on purpose: a callback that ran
/// anywhere but on the main thread would race on them.
TEST(Threads, RequestsDownloadsAndBackgroundTasksRunSideBySide) {
    clock::useVirtual(1'800'000'000);
    const server::LocalServer server({.dataFolder = files::getWritablePath()});
    int answers = 0, tasks = 0, downloads = 0;

    const auto send = [&] {
        // A question that any number of senders may ask: new accounts come only a few a minute.
        HttpClient::get().send({.url = server.getApiUrl() + "checkUpdate?language=en",
                                .callback = [&](HttpResponse& response) { answers += response.status == 200; }});
    };
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kSenders; ++sender) {
        senders.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                useSharedState(round);
                TaskQueue::io().post([&, round] { useSharedState(round), send(); }, [&] { ++tasks; });
            }
        });
    }

    Downloader downloader;
    downloader.setOnSuccess([&](const DownloadTask&) { ++downloads; });
    const std::string page = server.getOrigin() + "/privacy.html";
    for (int round = 0; round < kRounds; ++round) {
        downloader.download(page, files::getWritablePath() + "page", "kept");
        Downloader().download(page, files::getWritablePath() + "page", "abandoned");
        useSharedState(round);
        clock::advance(1);
        runMainThreadTasks();
    }
    senders.clear();

    ASSERT_TRUE(settle(120));
    EXPECT_EQ(answers, kSenders * kRounds);
    EXPECT_EQ(tasks, kSenders * kRounds);
    EXPECT_EQ(downloads, kRounds);
}

}  // namespace
