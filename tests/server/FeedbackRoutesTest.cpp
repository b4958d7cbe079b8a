/*
 * Checks the feedback server over HTTP: ratings, signed messages, and pictures uploaded with a
 * token. The helpers build signed requests, and the tests compare the answers with the rows in the
 * database and the files in the upload folder. Bounds are tested by filling tables directly up to
 * just below a limit and then sending the last request that fits and the first that does not.
 * Ratings count against the account behind the fixture's token, messages against the uid in their
 * body, and pictures against the uid that the upload token was issued for.
 */
#include <utility>

#include "engine/core/Clock.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "server/Database.h"
#include "server/routes/FeedbackBounds.h"
#include "tests/server/ServerFixture.h"

using namespace engine;
using namespace server::feedback;

namespace {

class FeedbackRoutes : public ServerFixture {
protected:
    // The tests compute signatures themselves, so the server has to use these two keys: "sign" for
    // messages and "api" for tokens.
    FeedbackRoutes() { server.writeOverride("feedback.json", {{"signingKey", "sign"}, {"apiKey", "api"}}); }

    // The signature is the MD5 of uid, key and package joined without separators: for uid "u" and
    // key "api" it covers "uapip". Another key gives a signature that the server refuses.
    HttpResponse askForToken(const std::string& key, const std::string& uid = "u") {
        return post("v1/token", Json{{"uid", uid}, {"pkg", "p"}, {"signature", md5Hex(uid + key + "p")}}.dump());
    }

    std::string tokenFor(const std::string& uid) { return jsonOf(askForToken("api", uid))["data"]["token"]; }

    // Only the time and the key are signed, here "5" and "sign". The uid and the text are not, so
    // one signature serves for every sender and length of message.
    static std::string signedMessage(const std::string& uid, const std::string& text = {}) {
        return Json{{"time", 5}, {"signature", md5Hex("5sign")}, {"uid", uid}, {"content", text}}.dump();
    }

    // Sends the digest alone, to ask whether the picture is already stored.
    HttpResponse preUpload(const std::string& uploadToken, const std::string& content) {
        return post("v1/preUpload", Json{{"token", uploadToken}, {"md5", md5Hex(content)}}.dump());
    }

    // Builds the form by hand. The file name points out of the upload folder, to show that it does
    // not decide where the picture is stored. The token is followed by one line break more than
    // the boundary needs, so its value arrives with a trailing CRLF and has to be accepted like
    // that.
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
    // The signature belongs to time 5, so it does not fit a message that claims time 6.
    EXPECT_EQ(post("v2/feedbackinsert", Json{{"time", 6}, {"signature", md5Hex("5sign")}}.dump()).status, 401);
    EXPECT_EQ(post("v2/feedbackinsert", Json{{"time", 5}, {"signature", md5Hex("5sign")}}.dump()).status, 200);
    // One row, from the accepted message; the refused one left nothing.
    EXPECT_EQ(server.query("SELECT * FROM feedback_messages").size(), 1u);

    // Too few stars, too many stars, and no content key at all. An empty content is fine, as the
    // last request here shows.
    for (const char* body : {R"({"star": 0, "content": ""})", R"({"star": 6, "content": ""})", R"({"star": 3})"}) {
        EXPECT_EQ(post("feedback", body).status, 400) << body;
    }
    // A rating needs no account.
    token.clear();
    EXPECT_EQ(post("feedback", R"({"star": 3, "content": ""})").status, 200);
}

TEST_F(FeedbackRoutes, EachPathTakesOnlyTheContentTypeThatItSpeaks) {
    const std::string part = "\r\n--b\r\nContent-Disposition: form-data; name=";
    const std::string form = part + "\"file\"; filename=\"a.png\"\r\n\r\npicture" + part + "\"token\"\r\n\r\n" +
                             tokenFor("u") + "\r\n\r\n--b--";
    const std::string rating = R"({"star": 3, "content": "Fine"})";
    // Counted after the form's token was issued and before the refused requests, among which is a
    // registration that must not create an account.
    const std::size_t accounts = countRows("accounts");
    struct Case {
        const char* path;
        std::string body;
        const char* type;
    };
    // What any web page may send to this machine without asking, and JSON and forms where the other is spoken.
    const Case refused[] = {
        {"feedback", rating, "Content-Type: text/plain"},
        {"feedback", rating, "Content-Type: application/x-www-form-urlencoded"},
        {"feedback", rating, "Content-Type: multipart/form-data; boundary=b"},
        {"feedback", rating, "Content-Type:"},
        {"v2/feedbackinsert", signedMessage("u"), "Content-Type: text/plain;charset=UTF-8"},
        {"user/register", "{}", "Content-Type: text/plain"},
        {"v1/upload", form, "Content-Type: text/plain"},
        {"v1/upload", form, "Content-Type: application/json"},
    };
    // The old token is kept because the reward code at the end is consumed with it.
    const std::string account = std::exchange(token, "");  // As a web page would send them.
    for (const auto& [path, body, type] : refused) {
        const HttpResponse answer = send(Method::kPost, path, body, {type});
        EXPECT_EQ(answer.status, 400) << path << " " << type;
        // A 400 could also come from a body that does not parse; the text ties the refusal to the
        // content type.
        EXPECT_THAT(answer.body, testing::HasSubstr("expected a body of")) << path;
    }
    EXPECT_EQ(send(Method::kDelete, "user", "{}", {kJson}).status, 400);
    // The counts are unsigned, so a sum of zero means that each table is empty.
    EXPECT_EQ(countRows("ratings") + countRows("feedback_messages") + countRows("uploads"), 0u);
    EXPECT_EQ(countRows("accounts"), accounts);

    // The same bodies as above now pass, so the header alone made the difference. The type is
    // matched without regard to case, and a charset may follow it.
    EXPECT_EQ(send(Method::kPost, "feedback", rating, {"Content-Type: Application/JSON; charset=utf-8"}).status, 200);
    EXPECT_EQ(send(Method::kPost, "v1/upload", form, {"Content-Type: multipart/form-data; boundary=b"}).status, 200);
    // The game marks a reward code used with a POST that has no body.
    token = account;
    EXPECT_EQ(send(Method::kPost, "bonus/consume/WELCOME", "", {"Content-Type: text/plain"}).status, 200);
}

TEST_F(FeedbackRoutes, BoundWhatEachSenderStores) {
    const auto rate = [&](const std::string& comment) {
        return post("feedback", Json{{"star", 4}, {"content", comment}}.dump()).status;
    };
    // Three separate ways to be too large: a comment one byte over its bound, a body padded with
    // spaces around an empty comment, and a message whose text alone fills the bound, so that the
    // JSON around it goes over.
    EXPECT_EQ(rate(std::string(kMaxCommentBytes + 1, 'a')), 413);
    EXPECT_EQ(post("feedback", R"({"star": 4, "content": ""})" + std::string(kMaxRatingBodyBytes, ' ')).status, 413);
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("u", std::string(kMaxMessageBytes, 'a'))).status, 413);
    EXPECT_EQ(countRows("ratings") + countRows("feedback_messages"), 0u);

    EXPECT_EQ(rate(std::string(kMaxCommentBytes, 'a')), 200);
    // Starts at 1 because the longest allowed comment above was already the first rating.
    for (int rating = 1; rating < kRatingsPerSender; ++rating) ASSERT_EQ(rate("ok"), 200);
    EXPECT_EQ(rate("one too many"), 413);
    token.clear();  // Those without an account are a sender of their own.
    EXPECT_EQ(rate("ok"), 200);
    EXPECT_EQ(countRows("ratings"), static_cast<std::size_t>(kRatingsPerSender + 1));

    for (int message = 0; message < kMessagesPerSender; ++message)
        ASSERT_EQ(post("v2/feedbackinsert", signedMessage("u")).status, 200);
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("u")).status, 413);
    // The bound is kept for each uid, so "v" may still write when "u" is full.
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("v")).status, 200);
    EXPECT_EQ(countRows("feedback_messages"), static_cast<std::size_t>(kMessagesPerSender + 1));
}

TEST_F(FeedbackRoutes, BoundThePicturesOfEachSenderInCountAndInBytes) {
    const std::string uploadToken = tokenFor("u");
    for (int picture = 0; picture < kPicturesPerSender; ++picture) {
        ASSERT_EQ(upload(uploadToken, "picture " + std::to_string(picture)).status, 200);
    }
    EXPECT_EQ(upload(uploadToken, "one too many").status, 413);
    // This relies on kPicturesPerSender being at least 8, as the loop stores "picture 0" onwards.
    EXPECT_EQ(upload(uploadToken, "picture 7").status, 200);  // Kept already, so it costs nothing.

    // A sender who has stored all but a few bytes: one picture as large as what is left fits, the next byte does not.
    const std::string other = tokenFor("v");
    // The row leaves 8 bytes: 9 are refused, 8 fit exactly, and after them not even 1 does. It is
    // written straight to the table and has no file on disk.
    server.query("INSERT INTO uploads (md5, name, sender, bytes) VALUES ('earlier', 'earlier', 'v', " +
                 std::to_string(kPictureBytesPerSender - 8) + ")");
    EXPECT_EQ(upload(other, "9 bytes!!").status, 413);
    EXPECT_EQ(upload(other, "8 bytes!").status, 200);
    EXPECT_EQ(upload(other, "1").status, 413);
    // All the pictures of "u", the inserted row and "8 bytes!" make two more than the bound; the
    // folder holds one fewer, since the inserted row has no file.
    EXPECT_EQ(countRows("uploads"), static_cast<std::size_t>(kPicturesPerSender + 2));
    EXPECT_EQ(std::ssize(files::list(files::getWritablePath() + "server/uploads/")), kPicturesPerSender + 1);

    // Tokens do not pile up either: the oldest of a sender is forgotten.
    for (int more = 0; more < kTokensPerSender; ++more) tokenFor("u");
    EXPECT_EQ(preUpload(uploadToken, "picture 1").status, 401);
    EXPECT_EQ(server.query("SELECT * FROM upload_tokens WHERE sender = 'u'").size(),
              static_cast<std::size_t>(kTokensPerSender));
}

TEST_F(FeedbackRoutes, BoundWhatAllSendersStoreTogether) {
    // Rows of many senders, each within its own bounds.
    const auto rate = [&] { return post("feedback", R"({"star": 4, "content": "ok"})").status; };
    // The filled ratings have no account, while rate() posts with the fixture's, so it is the
    // total that stops the second one and not the sender's own bound.
    fill("ratings", kRatingsInAll - 1, "account, stars, comment, time", "NULL, 3, '', 0");
    EXPECT_EQ(rate(), 200);
    EXPECT_EQ(rate(), 413);
    EXPECT_EQ(countRows("ratings"), static_cast<std::size_t>(kRatingsInAll));

    // Each row gets a sender of its own through i, and only 2 bytes, so that neither the bound for
    // one sender nor the one in bytes comes into play.
    fill("feedback_messages", kMessagesInAll - 1, "message, time, sender, bytes", "'{}', 0, 'sender ' || i, 2");
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("new")).status, 200);
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("newer")).status, 413);
    EXPECT_EQ(countRows("feedback_messages"), static_cast<std::size_t>(kMessagesInAll));

    // In bytes: room for one more message of the stored one's size, and not for one a byte longer.
    server.query("DELETE FROM feedback_messages WHERE sender <> 'new'");
    // The stored message takes size bytes and the new row the bound less 2 * size, which leaves
    // exactly size. Only the uid's length varies: "olde" is one byte longer than "new" and is
    // refused, "old" is as long and fits, and then there is no room even for "o".
    const std::int64_t size = server.query("SELECT bytes FROM feedback_messages")[0]["bytes"];
    server.query("INSERT INTO feedback_messages (message, time, sender, bytes) VALUES ('{}', 0, 'earlier', " +
                 std::to_string(kMessageBytesInAll - 2 * size) + ")");
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("olde")).status, 413);
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("old")).status, 200);
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("o")).status, 413);
    EXPECT_EQ(countRows("feedback_messages"), 3u);

    fill("uploads", kPicturesInAll - 1, "md5, name, sender, bytes", "'md5 ' || i, 'name ' || i, 'sender ' || i, 1");
    EXPECT_EQ(upload(tokenFor("u"), "picture").status, 200);
    EXPECT_EQ(upload(tokenFor("v"), "another").status, 413);
    EXPECT_EQ(countRows("uploads"), static_cast<std::size_t>(kPicturesInAll));

    // Only the rows go. The file of "picture" stays on disk and is one of the two counted below;
    // the other is "8 bytes!".
    server.query("DELETE FROM uploads");
    server.query("INSERT INTO uploads (md5, name, sender, bytes) VALUES ('earlier', 'earlier', 'w', " +
                 std::to_string(kPictureBytesInAll - 8) + ")");
    EXPECT_EQ(upload(tokenFor("u"), "9 bytes!!").status, 413);
    EXPECT_EQ(upload(tokenFor("v"), "8 bytes!").status, 200);
    EXPECT_EQ(upload(tokenFor("x"), "1").status, 413);
    EXPECT_EQ(countRows("uploads"), 2u);
    // Only the one picture that was taken reached the disk.
    EXPECT_EQ(files::list(files::getWritablePath() + "server/uploads/").size(), 2u);

    // Tokens of invented senders: the oldest of all are forgotten, and the newest works.
    fill("upload_tokens", kTokensInAll, "digest, expires, sender", "'digest ' || i, 2000000000, 'sender ' || i");
    // The tokens handed out above are older than the filled rows, so trimming back to kTokensInAll
    // takes them first and then reaches "digest 1".
    const std::string newest = tokenFor("y");
    EXPECT_EQ(countRows("upload_tokens"), static_cast<std::size_t>(kTokensInAll));
    // The picture was uploaded by "v" but is found for "y": the lookup goes by digest, whoever
    // sent it.
    EXPECT_EQ(jsonOf(preUpload(newest, "8 bytes!"))["ret"], 0);
    EXPECT_TRUE(server.query("SELECT * FROM upload_tokens WHERE digest = 'digest 1'").empty());
}

TEST_F(FeedbackRoutes, AFileOfBeforeKeepsWhatItHeld) {
    // The tables are replaced while no server is running, and the block closes this connection
    // before the server starts again.
    server.stop();
    {
        server::Database db(files::getWritablePath() + "server/server.db");
        // These tables lack the sender and bytes columns that the other tests read. Starting the
        // server on such a file has to add them and keep the rows.
        db.execScript(R"(
            DROP TABLE uploads; DROP TABLE upload_tokens; DROP TABLE feedback_messages;
            CREATE TABLE upload_tokens (digest TEXT PRIMARY KEY, expires INTEGER NOT NULL);
            CREATE TABLE uploads (md5 TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE);
            CREATE TABLE feedback_messages (message TEXT NOT NULL, time INTEGER NOT NULL);
            INSERT INTO uploads VALUES ('old', 'old');
            INSERT INTO feedback_messages VALUES ('{}', 1))");
    }
    server.start();
    EXPECT_EQ(upload(tokenFor("u"), "new").status, 200);
    EXPECT_EQ(post("v2/feedbackinsert", signedMessage("u")).status, 200);
    // The old picture has no known sender and stays NULL, while the new one is counted for "u".
    EXPECT_EQ(server.query("SELECT md5, sender FROM uploads ORDER BY rowid"),
              (Json{{{"md5", "old"}, {"sender", nullptr}}, {{"md5", md5Hex("new")}, {"sender", "u"}}}));
    EXPECT_EQ(countRows("feedback_messages"), 2u);
    // The old message '{}' is 2 bytes long, so its size was worked out from the text.
    EXPECT_EQ(server.query("SELECT bytes FROM feedback_messages ORDER BY rowid")[0]["bytes"], 2) << "counts in all";
}

TEST_F(FeedbackRoutes, StoreAnUploadOnceUnderANameOfTheirOwn) {
    // The length is given because the picture contains a zero byte, at which a plain C string
    // would end after 6 of the 9 bytes. It also ends in a line break, which must not be lost to
    // the form's boundary.
    const std::string picture("\x89PNG\r\n\0\r\n", 9);
    const std::string uploadToken = jsonOf(askForToken("api"))["data"]["token"];
    EXPECT_EQ(upload("guess", picture).status, 401);
    EXPECT_EQ(upload(uploadToken, "").status, 400);
    // This is the answer for a digest that is not stored yet; once the picture is uploaded, the
    // same question gets the upload's own answer.
    EXPECT_EQ(jsonOf(preUpload(uploadToken, picture))["ret"], 41104);

    const Json stored = jsonOf(upload(uploadToken, picture));
    EXPECT_EQ(jsonOf(upload(uploadToken, picture)), stored);
    EXPECT_EQ(jsonOf(preUpload(uploadToken, picture)), stored);
    const std::string url = stored["data"]["url"];
    // The URL is absolute, so the origin is cut off to leave the path that get() takes.
    EXPECT_EQ(get(url.substr(server.getOrigin().size())).body, picture);
    EXPECT_THAT(url, testing::ContainsRegex("/[0-9a-f]{32}$"));
    // Decoded, this name would lead from the uploads folder up to the database beside it.
    EXPECT_EQ(get("v1/files/..%2Fserver.db").status, 404);

    // Two hours on, the token has expired, even for a picture that it uploaded itself.
    clock::jump(2 * 60 * 60);
    EXPECT_EQ(preUpload(uploadToken, picture).status, 401);
}

TEST_F(FeedbackRoutes, DeletingAPlayerTakesTheirCloudSaveAndRatingsAlong) {
    const char* credentials = R"({"idToken": "ada"})";
    jsonOf(post("user/bindGoogle", credentials));
    const Json emptySave = jsonOf(get("accountData/v2"));
    jsonOf(post("accountData/v2", R"({"coins": 500})"));
    // Without a save that differs from the empty one, the comparison at the end would prove
    // nothing.
    ASSERT_NE(jsonOf(get("accountData/v2")), emptySave);
    jsonOf(post("feedback", R"({"star": 2, "content": "Mine"})"));

    EXPECT_EQ(send(Method::kDelete, "user").status, 200);
    // The account went with the first request, so its token no longer opens anything here.
    EXPECT_EQ(send(Method::kDelete, "user").status, 403);
    EXPECT_EQ(server.query("SELECT * FROM ratings").size(), 0u);

    token = server.registerAccount();
    // A new account is bound to the same Google identity, through which a save left behind could
    // come back.
    jsonOf(post("user/bindGoogle", credentials));
    EXPECT_EQ(jsonOf(get("accountData/v2")), emptySave);
}

}  // namespace
