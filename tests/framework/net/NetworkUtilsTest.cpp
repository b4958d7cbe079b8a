/*
 * Sends requests through NetworkUtils to local servers and checks both ends: what arrived there,
 * and what the callbacks were told. RawServer shows the bytes as sent, while the fixture's server
 * parses them and gives prepared answers. Results come later than the call, so a test has to
 * settle() before it looks at them. The token in game decides about the session header and about
 * signing out.
 */
#include "Velko/Classes/net/BaseUrl.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/RawServer.h"

using namespace engine;
using orrin::NetworkUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

namespace {

class NetworkUtilsTest : public ServicesFixture {
protected:
    // Keeps the answers in the order of their arrival, so a callback that ran twice would show up
    // as an extra entry.
    NetworkUtils::Callback note() {
        return [this](bool ok, const std::string& body) { answers.emplace_back(ok, body); };
    }

    std::vector<std::pair<bool, std::string>> answers;
};

TEST_F(NetworkUtilsTest, HeaderLinesArriveInOrder) {
    test::RawServer wire;
    // The base URL is read when a request is made, so it is changed first; the path is then simply
    // appended to it.
    kBaseUrl = wire.getUrl() + "api/";
    game->token = "secret";
    java.answer("getAdjustId", std::string("device"));
    java.answer("getCountry", std::string("DE"));
    // The caller's headers go out sorted by name. The value of c holds a line break, which would
    // become a header line of its own, so c is left out.
    NetworkUtils::GET("a?b=c", {{"b", "2"}, {"a", "1"}, {"c", "3\r\nInjected:1"}}, note());
    settle();

    EXPECT_THAT(wire.received(), testing::StartsWith("GET /api/a?b=c "));
    EXPECT_THAT(wire.received(),
                testing::EndsWith("\r\na:1\r\nb:2\r\nAccept-Encoding:gzip\r\nX-VOB-SESSION-TOKEN:secret\r\n"
                                  "X-CLIENT:android/1.2.3/45\r\nX-DEVICE-AD-ID:device\r\nX-COUNTRY:DE\r\n\r\n"));
}

TEST_F(NetworkUtilsTest, EmptyBodiesGoWithoutContentLines) {
    // An empty object, a null and an empty string count as no body, but the number 0 is a value
    // and is sent.
    const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
        {[] { NetworkUtils::POST("p", Json::object(), nullptr); }, "", ""},
        {[] { NetworkUtils::POST("p", Json(), nullptr); }, "", ""},
        {[] { NetworkUtils::POST("p", std::string(), nullptr); }, "", ""},
        {[] { NetworkUtils::POST("p", Json(0), nullptr); }, "0", "application/json"},
        {[] {
             NetworkUtils::POST("p", Json{{"é", {1, 2}}}, nullptr);
         },
         R"({"é":[1,2]})", "application/json"},
        {[] {
             NetworkUtils::POST("p", Bytes{'h', 'i'}, nullptr);
         },
         "hi", "application/octet-stream"},
        {[] { NetworkUtils::DELETE("p", nullptr); }, "", ""},
    };
    // One request at a time, so back() is the one that was just sent.
    for (const auto& [send, body, type] : cases) {
        send();
        settle();
        EXPECT_EQ(server.requests().back().body, body);
        EXPECT_EQ(server.requests().back().header("content-type"), type) << body;
    }
    EXPECT_EQ(server.requests().back().method, "DELETE");
}

TEST_F(NetworkUtilsTest, OnlyStatus200IsOk) {
    for (const int status : {200, 201, 500}) {
        server.answer("p", status, "body");
        NetworkUtils::GET("p", note());
        settle();
    }
    // With no server there is no status and no body; the callback gets a text that is not empty
    // instead.
    server.stop();
    NetworkUtils::GET("p", note());
    settle();
    EXPECT_THAT(answers,
                ElementsAre(Pair(true, "body"), Pair(false, "body"), Pair(false, "body"), Pair(false, Not(""))));
    EXPECT_EQ(game->signOuts, 0);
}

TEST_F(NetworkUtilsTest, ForbiddenSignsOutOnlyTheAccountThatWasRefused) {
    server.answer("p", 403);
    int signOutsSeen = 0;
    // Reads the counter inside the callback, which shows that the sign-out comes before it.
    NetworkUtils::GET("p", [&](bool, const std::string&) { signOutsSeen = game->signOuts; });
    settle();
    EXPECT_EQ(signOutsSeen, 1);

    // Refused with 403 as well, but by then the token is another account's, which must stay signed
    // in. The POST to a full URL and the request without a token do not sign out either, so the
    // count stays at 1.
    NetworkUtils::GET("p", nullptr);
    game->token = "the next account's";
    NetworkUtils::POST(kBaseUrl + "p", {}, "x", 1, nullptr);
    settle();
    game->token.clear();
    NetworkUtils::GET("p", nullptr);
    settle();
    EXPECT_EQ(game->signOuts, 1);
}

TEST_F(NetworkUtilsTest, ARequestThatCannotBeMadeFailsOnceAndLater) {
    NetworkUtils::UPLOAD(kBaseUrl + "p", {"file", stored("absent.png")}, {}, note());
    kBaseUrl.clear();
    NetworkUtils::GET("p", note());
    // The callbacks must not run inside the calls that failed, but later, while settling.
    EXPECT_TRUE(answers.empty());
    settle();
    EXPECT_THAT(answers, ElementsAre(Pair(false, ""), Pair(false, "")));
    EXPECT_EQ(server.count(), 0);
}

TEST_F(NetworkUtilsTest, UploadsAFormThatTheLocalServerCanRead) {
    // The length is given because of the zero byte. The line break and dashes look like the start
    // of a delimiter and must not end the file early.
    const std::string picture("\r\n--\0png", 8);
    files::write(stored("shots/a.png"), picture);
    test::RawServer wire;
    server.answer("p", 200);
    for (const std::string& url : {wire.getUrl(), kBaseUrl + "p"}) {
        NetworkUtils::UPLOAD(url, {"file", stored("shots/a.png")}, {{"token", "t"}}, note());
    }
    settle();

    const std::string delimiter = "\r\n----------------------------987836195764361469452437";
    EXPECT_THAT(
        wire.received(),
        testing::EndsWith("\r\n\r\n" + delimiter +
                          "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.png\"\r\n" +
                          "Content-Type: application/octet-stream\r\n\r\n" + picture + delimiter +
                          "\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\nt\r\n" + delimiter + "--"));
    // An upload to a full URL does not carry the session token.
    EXPECT_THAT(wire.received(), Not(HasSubstr(game->token)));

    ASSERT_EQ(server.count(), 1);
    auto form = server.requests()[0].form;
    EXPECT_EQ(form["file"].fileName, "a.png");
    EXPECT_EQ(form["file"].content, picture);
    // The value is followed by a line break, and then by the delimiter with its own. The parser
    // takes the first as part of the value; the file has no such extra.
    EXPECT_EQ(form["token"].content, "t\r\n");
}

}  // namespace
