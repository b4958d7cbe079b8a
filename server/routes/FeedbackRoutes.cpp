/*
 * Takes ratings and signed messages into the database, and runs a picture store with its rows in
 * the database and its contents in files under the state folder. A picture takes up to three
 * calls: a signed request gives a token, the token lets the caller ask whether an MD5 is stored
 * already, and if not, the same token goes with the upload. The answer for a stored picture holds
 * an address, which the file route serves by a random name. Ratings, messages and pictures are
 * refused when a bound is reached, while a new token pushes out old ones.
 */
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "server/Backend.h"
#include "server/Router.h"
#include "server/routes/FeedbackBounds.h"
#include "server/routes/Routes.h"

using namespace engine;
using namespace server::feedback;

namespace server {
namespace {

// The keys that the game is built with, unless "feedback.json" names others.
constexpr const char* kSigningKey = "trundle_localKey";
constexpr const char* kApiKey = "0123456789abcdef";

constexpr std::time_t kTokenSeconds = 60 * 60;

// The file store's "ret" values.
constexpr int kDone = 0;
constexpr int kFileUnknown = 41104;

// A name that "feedback.json" lacks falls back to the built-in key, so the file may replace one
// key and leave the other.
std::string getKey(const Backend& backend, const char* name, const char* builtIn) {
    return opt(backend.readOverride("feedback.json"), name, builtIn);
}

// The caller joins the fields and the key into `signedText`, so their order is part of what is
// signed. The digests are compared as text, letter case included.
void checkSignature(const Json& body, const std::string& signedText) {
    // A digest that cannot be made is empty, as a missing signature is.
    const std::string expected = md5Hex(signedText);
    // This has to come before the comparison: otherwise an empty digest would equal a missing
    // signature and let an unsigned body through.
    if (expected.empty()) throw HttpError(kServerError, "cannot check the signature");
    if (opt(body, "signature", "") != expected) throw HttpError(kUnauthorized, "wrong signature");
}

/// Answers 413 unless the sender has room for one more.
void requireRoom(bool hasRoom) {
    if (!hasRoom) throw HttpError(kTooLarge, "this sender has sent enough");
}

/// Answers 413 unless all senders together have room for one more.
void requireRoomInAll(bool hasRoom) {
    if (!hasRoom) throw HttpError(kTooLarge, "the store is full");
}

/// Whom the upload token was given to; 401 for a token that is unknown or has expired.
std::string findTokenSender(Backend& backend, const std::string& token) {
    // The table holds digests of the tokens, so the given token is digested for the lookup. A
    // token still counts in the very second that it expires. IFNULL keeps two cases apart: a token
    // without a sender gives an empty name, while no row at all gives 401.
    const auto sender =
        backend.db.queryText("SELECT IFNULL(sender, '') FROM upload_tokens WHERE digest = ? AND expires >= ?",
                             {digestOf(token), backend.now()});
    if (!sender) throw HttpError(kUnauthorized, "unknown upload token");
    return *sender;
}

/// Without the line break that the game adds to each text value.
std::string formText(const Request& request, const std::string& name) {
    const auto part = request.form.find(name);
    std::string text = part == request.form.end() ? "" : part->second.content;
    // Just one line break goes, so a text that itself ends in one keeps it. A field that is not in
    // the form gives an empty text.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

std::string uploadPath(const Backend& backend, const std::string& name) {
    return backend.stateFolder + "uploads/" + name;
}

// The MD5 is the primary key, so there is one name at most. An empty MD5 finds nothing, since the
// upload route stores no file without a digest.
std::optional<std::string> findUpload(Backend& backend, const std::string& md5) {
    return backend.db.queryText("SELECT name FROM uploads WHERE md5 = ?", {md5});
}

Response storedAs(const Backend& backend, const std::string& name) {
    return Response::json({{"ret", kDone}, {"data", {{"url", backend.origin + "/api/v1/files/" + name}}}});
}

void addFileStoreRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(
        CREATE TABLE IF NOT EXISTS upload_tokens (digest TEXT PRIMARY KEY, expires INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS uploads (md5 TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE))");
    // What a file of before kept belongs to no sender.
    backend.db.addColumnUnlessThere("upload_tokens", "sender TEXT");
    backend.db.addColumnUnlessThere("uploads", "sender TEXT");
    // Rows from before this column keep NULL here. SUM passes over them, so they count as pictures
    // in the total of all senders but add no bytes to it.
    backend.db.addColumnUnlessThere("uploads", "bytes INTEGER");

    router.post("v1/token", Access::kIgnoreToken, [&](const Request& request) {
        const Json body = request.json();
        // The signed text is the uid, the key and the package, with nothing between them: "7", a
        // key "K" and "p" are signed as "7Kp". A missing field counts as empty.
        checkSignature(body, opt(body, "uid", "") + getKey(backend, "apiKey", kApiKey) + opt(body, "pkg", ""));
        const std::string sender = opt(body, "uid", "");
        const std::string token = randomToken();
        backend.db.exec("DELETE FROM upload_tokens WHERE expires < ?", {backend.now()});
        backend.db.exec("INSERT INTO upload_tokens (digest, expires, sender) VALUES (?, ?, ?)",
                        {digestOf(token), backend.now() + kTokenSeconds, sender});
        // The new token is in the table already and has the highest rowid, so it is among those
        // that stay. With a limit of 8, a ninth token pushes out the sender's oldest, even if that
        // one has not expired.
        backend.db.exec(
            "DELETE FROM upload_tokens WHERE sender = ? AND rowid NOT IN "
            "(SELECT rowid FROM upload_tokens WHERE sender = ? ORDER BY rowid DESC LIMIT ?)",
            {sender, sender, kTokensPerSender});
        backend.db.exec(
            "DELETE FROM upload_tokens WHERE rowid NOT IN (SELECT rowid FROM upload_tokens ORDER BY rowid DESC LIMIT "
            "?)",
            {kTokensInAll});
        return Response::json({{"ret", kDone}, {"data", {{"token", token}}}});
    });

    router.post("v1/preUpload", Access::kIgnoreToken, [&](const Request& request) {
        const Json body = request.json();
        findTokenSender(backend, opt(body, "token", ""));  // Only a token that the store gave out may ask.
        const auto name = findUpload(backend, opt(body, "md5", ""));
        return name ? storedAs(backend, *name) : Response::json({{"ret", kFileUnknown}});
    });

    router.postForm("v1/upload", Access::kIgnoreToken, [&](const Request& request) {
        const std::string sender = findTokenSender(backend, formText(request, "token"));
        const auto file = request.form.find("file");
        require(file != request.form.end() && !file->second.content.empty(), "no file");
        const std::string& content = file->second.content;
        const std::string md5 = md5Hex(content);
        if (md5.empty()) throw HttpError(kServerError, "cannot check the file");
        // A known picture is answered before the bounds are looked at, so sending it again takes
        // no room and works even for a sender who has none left. It stays counted under the sender
        // who brought it first.
        if (const auto known = findUpload(backend, md5)) return storedAs(backend, *known);

        const std::int64_t count = *backend.db.queryInt("SELECT COUNT(*) FROM uploads WHERE sender = ?", {sender});
        const std::int64_t bytes =
            *backend.db.queryInt("SELECT IFNULL(SUM(bytes), 0) FROM uploads WHERE sender = ?", {sender});
        // The count leaves this picture out and the bytes take it in: with 49 stored a fiftieth
        // may come, with 50 none, and the sum may just reach 134,217,728 bytes.
        requireRoom(count < kPicturesPerSender && bytes + std::ssize(content) <= kPictureBytesPerSender);
        const std::int64_t countInAll = *backend.db.queryInt("SELECT COUNT(*) FROM uploads");
        const std::int64_t bytesInAll = *backend.db.queryInt("SELECT IFNULL(SUM(bytes), 0) FROM uploads");
        requireRoomInAll(countInAll < kPicturesInAll && bytesInAll + std::ssize(content) <= kPictureBytesInAll);

        const std::string name = randomToken();
        backend.db.exec("INSERT INTO uploads (md5, name, sender, bytes) VALUES (?, ?, ?, ?)",
                        {md5, name, sender, std::ssize(content)});
        if (!files::write(uploadPath(backend, name), content, files::Access::kOwnerOnly)) {
            throw HttpError(kServerError, "cannot store the file");
        }
        return storedAs(backend, name);
    });

    router.get("v1/files/{}", Access::kIgnoreToken, [&](const Request& request) {
        // The name is looked up before it becomes part of a path, so only a name that an upload
        // was given reaches the file system. Others, such as "../x", end in 404.
        const auto name = backend.db.queryText("SELECT name FROM uploads WHERE name = ?", {request.captures[0]});
        if (!name) throw HttpError(kNotFound, "no such file");
        return Response::bytes(files::readText(uploadPath(backend, *name)));
    });
}

}  // namespace

void addFeedbackRoutes(Router& router, Backend& backend) {
    backend.db.execScript(R"(
        CREATE TABLE IF NOT EXISTS ratings (
            account INTEGER REFERENCES accounts ON DELETE CASCADE,
            stars INTEGER NOT NULL,
            comment TEXT NOT NULL,
            time INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS feedback_messages (message TEXT NOT NULL, time INTEGER NOT NULL))");
    backend.db.addColumnUnlessThere("feedback_messages", "sender TEXT");
    // The size of the stored text, so that the counts and the total come from the index alone: a message lies on pages
    // of its own, which a scan of the table would read through.
    backend.db.addColumnUnlessThere("feedback_messages", "bytes INTEGER");
    // The index names both added columns, so it has to come after them. The cast makes LENGTH
    // count bytes instead of characters: an "é" counts 2, as it does in the `std::ssize` that new
    // rows are stored with. Later starts find no NULL left to fill.
    backend.db.execScript(R"(
        UPDATE feedback_messages SET bytes = LENGTH(CAST(message AS BLOB)) WHERE bytes IS NULL;
        CREATE INDEX IF NOT EXISTS feedback_messages_by_sender ON feedback_messages (sender, bytes))");

    router.post("feedback", Access::kAnyone, [&](const Request& request) {
        requireSize(request.body, kMaxRatingBodyBytes);
        const Json body = request.json();
        const int stars = opt(body, "star", 0);
        // A missing star reads as 0 and is refused like other numbers outside 1 to 5. The content
        // may be empty, but it has to be there as a string.
        require(stars >= 1 && stars <= 5 && member(body, "content").is_string(), "not a rating");
        const std::string comment = opt(body, "content", "");
        if (comment.size() > kMaxCommentBytes) throw HttpError(kTooLarge, "the comment is too long");
        // Account 0 means a caller without an account, and is stored as NULL. IS matches NULL with
        // NULL, which = would not, so the bound holds for these ratings too.
        requireRoom(*backend.db.queryInt("SELECT COUNT(*) FROM ratings WHERE account IS NULLIF(?, 0)",
                                         {request.accountId}) < kRatingsPerSender);
        requireRoomInAll(*backend.db.queryInt("SELECT COUNT(*) FROM ratings") < kRatingsInAll);
        // No columns are named, so the values follow the order of the table. The foreign key lets
        // a NULL account pass, while 0 would need a row in accounts.
        backend.db.exec("INSERT INTO ratings VALUES (NULLIF(?, 0), ?, ?, ?)",
                        {request.accountId, stars, comment, backend.now()});
        return Response();
    });

    router.post("v2/feedbackinsert", Access::kIgnoreToken, [&](const Request& request) {
        requireSize(request.body, kMaxMessageBytes);
        const Json message = request.json();
        const auto time = tryGet<std::int64_t>(message, "time");
        require(time.has_value(), "no time");
        // The signed text is the time in decimal and then the key, so a time of 1700 and a key "K"
        // are signed as "1700K".
        checkSignature(message, std::to_string(*time) + getKey(backend, "signingKey", kSigningKey));
        const std::string sender = opt(message, "uid", "");
        requireRoom(*backend.db.queryInt("SELECT COUNT(*) FROM feedback_messages WHERE sender = ?", {sender}) <
                    kMessagesPerSender);
        // What is stored and measured is the parsed message written out again, signature included,
        // so its size may differ from that of the request's body.
        const std::string text = dumpJson(message);
        const std::int64_t countInAll = *backend.db.queryInt("SELECT COUNT(*) FROM feedback_messages");
        const std::int64_t bytesInAll = *backend.db.queryInt("SELECT IFNULL(SUM(bytes), 0) FROM feedback_messages");
        requireRoomInAll(countInAll < kMessagesInAll && bytesInAll + std::ssize(text) <= kMessageBytesInAll);
        backend.db.exec("INSERT INTO feedback_messages (message, time, sender, bytes) VALUES (?, ?, ?, ?)",
                        {text, backend.now(), sender, std::ssize(text)});
        return Response::json({{"ret", kDone}});
    });

    addFileStoreRoutes(router, backend);
}

}  // namespace server
