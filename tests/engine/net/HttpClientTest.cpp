/*
 * Sends requests and downloads to servers that the tests run themselves, and checks what reaches
 * the callbacks, the servers and the disk. Sending only starts the work: the callbacks come later,
 * while the test waits in settle or pumpUntil, so results are looked at after that wait. The
 * client is one shared instance that the tests reach through get(), whereas a Downloader belongs
 * to its test and takes its callbacks with it when it goes.
 */
#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "tests/support/DrippingServer.h"
#include "tests/support/RawServer.h"
#include "tests/support/TestServer.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

HttpResponse exchange(HttpRequest request) {
    std::vector<HttpResponse> responses;
    request.callback = [&](HttpResponse& response) { responses.push_back(response); };
    HttpClient::get().send(std::move(request));
    // The callback must not run inside send, not even for an address that is refused at once.
    EXPECT_TRUE(responses.empty());
    EXPECT_TRUE(settle(20));
    EXPECT_EQ(responses.size(), 1u);
    return responses.at(0);
}

TEST(HttpClient, KeepsHeaderOrderAndLetsNoLineBreakThrough) {
    test::RawServer server("HTTP/1.1 418 Teapot\r\nContent-Length: 3\r\n\r\ntea");
    const HttpResponse response = exchange({.method = HttpRequest::Method::kPost,
                                            .url = server.getUrl(),
                                            .headers = {"z:1", "bad:x\r\nInjected:1", "a:2"},
                                            .body = std::string("a\0b", 3)});
    // An answer that arrived whole counts as a success whatever its status, here 418; callers have
    // to look at the status themselves.
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.status, 418);
    EXPECT_EQ(response.body, "tea");
    // The two good headers stand next to each other in the order given, so the one with a line
    // break was dropped whole, not cut or cleaned.
    EXPECT_THAT(server.received(), HasSubstr("\r\nz:1\r\na:2\r\n"));
    EXPECT_THAT(server.received(), Not(HasSubstr("Content-Type")));
    // The 7 bytes are the two line breaks that end the headers and the 3 of the body, whose zero
    // byte must not end it early.
    EXPECT_TRUE(server.received().ends_with(std::string("\r\n\r\na\0b", 7)));
}

// The window's launch holds the first requests, and the library's loading, until its first frame.
TEST(HttpClient, RequestsHeldAtTheLaunchGoOnceReleased) {
    test::TestServer server;
    server.answer("/news", 200, "fresh");
    HttpClient::get().holdRequests();
    std::vector<std::string> bodies;
    for (int count = 0; count < 2; ++count) {
        HttpClient::get().send({.url = server.getOrigin() + "/news",
                                .callback = [&](HttpResponse& response) { bodies.push_back(response.body); }});
    }
    HttpClient::get().releaseRequests();
    EXPECT_TRUE(settle(20));
    EXPECT_THAT(bodies, ElementsAre("fresh", "fresh"));
}

TEST(HttpClient, InflatesAnswersAndBoundsTheirInflatedSize) {
    test::TestServer server;
    const std::string text(100'000, ' ');
    server.answer("/big", 200, text);
    EXPECT_EQ(exchange({.url = server.getOrigin() + "/big"}).body, text);
    EXPECT_EQ(server.requests().at(0).header("accept-encoding"), "gzip");
    // The limit is 99,999 bytes, one less than the text. Equal characters compress to a small part
    // of that, so a limit on the compressed bytes would let this answer through.
    EXPECT_FALSE(exchange({.url = server.getOrigin() + "/big", .maxResponseBytes = text.size() - 1}).succeeded);
}

TEST(HttpClient, FailsOnRefusedAddressesAbsentServersAndTimeouts) {
    for (const char* url : {"file:///etc/passwd", "http://example.org/", "not a url", ""}) {
        // A refused address also ends in exactly one callback, with the reason in its error.
        const HttpResponse response = exchange({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_THAT(response.error, HasSubstr("http")) << url;
    }

    test::TestServer server;
    server.hold("/slow");
    HttpClient::get().setReadTimeout(std::chrono::milliseconds(20));
    EXPECT_FALSE(exchange({.url = server.getOrigin() + "/slow"}).succeeded);
    server.stop();
    EXPECT_FALSE(exchange({.url = server.getOrigin()}).succeeded);
}

// More slow downloads than the connections to a host: the request still goes at once, to the same host.
TEST(HttpClient, RequestsNeverWaitBehindDownloadsThatDrip) {
    constexpr int kConnectionsPerHost = 8;
    test::DrippingServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\napi");
    Downloader downloader;
    // Ten downloads for eight connections, so two are still queued when the request is sent.
    for (int file = 0; file < kConnectionsPerHost + 2; ++file) {
        downloader.download(server.getUrl() + "files/" + std::to_string(file), files::getWritablePath() + "file");
    }
    // Sending before all eight connections are taken would prove nothing, as a free one could
    // serve the request.
    test::pumpUntil([&] { return server.countDripping() == kConnectionsPerHost; });

    std::vector<std::string> bodies;
    HttpClient::get().send({.url = server.getUrl() + "api/user",
                            .callback = [&](HttpResponse& response) { bodies.push_back(response.body); }});
    test::pumpUntil([&] { return !bodies.empty(); });
    EXPECT_THAT(bodies, ElementsAre("api"));
    EXPECT_THAT(server.answered(), ElementsAre("GET /api/user HTTP/1.1"));
}

TEST(Downloader, ReplacesTheFileOnlyWithAWholeGoodAnswer) {
    // Nothing here makes the folder "new", so the download has to.
    const std::string path = files::getWritablePath() + "new/file";
    std::vector<std::string> outcomes;
    Downloader downloader;
    downloader.setOnSuccess([&](const DownloadTask& task) { outcomes.push_back("ok " + task.identifier); });
    downloader.setOnError(
        [&](const DownloadTask& task, const std::string&) { outcomes.push_back("error " + task.identifier); });

    // The whole answer must come first: it puts "good" in place, and the three failures after it
    // must leave that untouched. The cut one promises 40 bytes and sends 5; the last redirects to
    // a local file, which must not be followed.
    const std::pair<const char*, const char*> answers[] = {
        {"whole", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ngood"},
        {"cut", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\nshort"},
        {"absent", "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno"},
        {"redirected", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"},
    };
    for (const auto& [name, answer] : answers) {
        test::RawServer server(answer);
        downloader.download(server.getUrl(), path, name);
        ASSERT_TRUE(settle(20));
        EXPECT_EQ(files::readText(path), "good");
    }
    EXPECT_THAT(outcomes, ElementsAre("ok whole", "error cut", "error absent", "error redirected"));
}

TEST(Downloader, CallsNobodyOnceDestroyed) {
    test::RawServer server;
    {
        Downloader downloader;
        downloader.setOnSuccess([](const DownloadTask&) { ADD_FAILURE(); });
        downloader.download(server.getUrl(), files::getWritablePath() + "file");
    }
    // The download was still under way when its Downloader went, and settling must succeed all the
    // same, with no callback run.
    EXPECT_TRUE(settle(20));
}

}  // namespace
