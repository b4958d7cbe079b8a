#include "engine/core/Clock.h"
#include "engine/io/Digest.h"
#include "tests/server/ServerFixture.h"

using namespace engine;

namespace {

class FeedbackRoutes : public ServerFixture {
protected:
    FeedbackRoutes() { server.writeOverride("feedback.json", {{"signingKey", "sign"}, {"apiKey", "api"}}); }

    HttpResponse askForToken(const std::string& key) {
        return post("v1/token", Json{{"uid", "u"}, {"pkg", "p"}, {"signature", md5Hex("u" + key + "p")}}.dump());
    }

    HttpResponse preUpload(const std::string& uploadToken, const std::string& content) {
        return post("v1/preUpload", Json{{"token", uploadToken}, {"md5", md5Hex(content)}}.dump());
    }

    HttpResponse upload(const std::string& uploadToken, const std::string& content) {
        const std::string part = "\r\n--b\r\nContent-Disposition: form-data; name=";
        return send(Method::kPost, "v1/upload",
                    part + "\"file\"; filename=\"../server.db\"\r\n\r\n" + content + part + "\"token\"\r\n\r\n" +
                        uploadToken + "\r\n\r\n--b--",
                    {"Content-Type: multipart/form-data; boundary=b"});
    }
};

TEST_F(FeedbackRoutes, RefuseWhatIsNotSignedOrNotARating) {
    EXPECT_EQ(askForToken("other").status, 401);
    EXPECT_EQ(post("v2/feedbackinsert", Json{{"time", 6}, {"signature", md5Hex("5sign")}}.dump()).status, 401);
    EXPECT_EQ(post("v2/feedbackinsert", Json{{"time", 5}, {"signature", md5Hex("5sign")}}.dump()).status, 200);
    EXPECT_EQ(server.query("SELECT * FROM feedback_messages").size(), 1u);

    for (const char* body : {R"({"star": 0, "content": ""})", R"({"star": 6, "content": ""})", R"({"star": 3})"}) {
        EXPECT_EQ(post("feedback", body).status, 400) << body;
    }
    token.clear();
    EXPECT_EQ(post("feedback", R"({"star": 3, "content": ""})").status, 200);
}

TEST_F(FeedbackRoutes, StoreAnUploadOnceUnderANameOfTheirOwn) {
    const std::string picture("\x89PNG\r\n\0\r\n", 9);
    const std::string uploadToken = jsonOf(askForToken("api"))["data"]["token"];
    EXPECT_EQ(upload("guess", picture).status, 401);
    EXPECT_EQ(upload(uploadToken, "").status, 400);
    EXPECT_EQ(jsonOf(preUpload(uploadToken, picture))["ret"], 41104);

    const Json stored = jsonOf(upload(uploadToken, picture));
    EXPECT_EQ(jsonOf(upload(uploadToken, picture)), stored);
    EXPECT_EQ(jsonOf(preUpload(uploadToken, picture)), stored);
    const std::string url = stored["data"]["url"];
    EXPECT_EQ(get(url.substr(server.getOrigin().size())).body, picture);
    EXPECT_THAT(url, testing::ContainsRegex("/[0-9a-f]{32}$"));
    EXPECT_EQ(get("v1/files/..%2Fserver.db").status, 404);

    clock::jump(2 * 60 * 60);
    EXPECT_EQ(preUpload(uploadToken, picture).status, 401);
}

TEST_F(FeedbackRoutes, DeletingAPlayerTakesTheirCloudSaveAndRatingsAlong) {
    const char* credentials = R"({"idToken": "ada"})";
    jsonOf(post("user/bindGoogle", credentials));
    const Json emptySave = jsonOf(get("accountData/v2"));
    jsonOf(post("accountData/v2", R"({"coins": 500})"));
    ASSERT_NE(jsonOf(get("accountData/v2")), emptySave);
    jsonOf(post("feedback", R"({"star": 2, "content": "Mine"})"));

    EXPECT_EQ(send(Method::kDelete, "user").status, 200);
    EXPECT_EQ(send(Method::kDelete, "user").status, 403);
    EXPECT_EQ(server.query("SELECT * FROM ratings").size(), 0u);

    token = server.registerAccount();
    jsonOf(post("user/bindGoogle", credentials));
    EXPECT_EQ(jsonOf(get("accountData/v2")), emptySave);
}

}  // namespace
