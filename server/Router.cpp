/*
 * Answers a request by trying the routes in the order in which they were added and running the
 * first whose method and path both fit. The body's type and the session token are checked before
 * the handler runs; the handler then works inside one database transaction, which is undone when
 * it throws. What a route throws is turned into an error response. The caller has to let one
 * request through at a time, as LocalServer does with its mutex, because requests share the
 * database and its transaction.
 */
#include "server/Router.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/Url.h"
#include "server/Backend.h"

using namespace engine;

namespace server {
namespace {

using Segments = std::vector<std::string>;

/// Decodes after splitting, so that an escaped slash stays inside its segment.
Segments splitPath(std::string_view path) {
    Segments segments;
    // Ends only after a piece that reaches the end of the path, so a trailing slash adds an empty
    // last segment: "/a/" gives "", "a" and "".
    for (size_t start = 0, end = 0; end < path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        segments.push_back(percentDecode(path.substr(start, end - start)));
    }
    return segments;
}

/// The captures, when the path fits the pattern.
std::optional<Segments> match(const Segments& pattern, const Segments& path) {
    if (pattern.size() != path.size()) return std::nullopt;
    Segments captures;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An empty segment falls through to the comparison and fails there, so
        // "generalPuzzle//data" does not fit "generalPuzzle/{}/data".
        if (pattern[i] == "{}" && !path[i].empty()) {
            captures.push_back(path[i]);
        } else if (pattern[i] != path[i]) {
            return std::nullopt;
        }
    }
    return captures;
}

std::string contentTypeOf(const std::string& name) {
    constexpr std::pair<std::string_view, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".json", "application/json"},
        {".zip", "application/zip"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".webp", "image/webp"},
    };
    for (const auto& [extension, type] : kTypes) {
        if (name.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

/// "multipart/form-data" of "Multipart/Form-Data; boundary=x".
std::string mediaTypeOf(const Request& request) {
    std::string type = request.header("content-type");
    type.resize(std::min(type.find(';'), type.size()));
    std::erase_if(type, [](char letter) { return letter == ' ' || letter == '\t'; });
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return type;
}

/// Before anything else, so that what a page sends without asking is turned away unread.
void checkBody(Body expected, const Request& request) {
    if (request.body.empty()) return;
    // Indexed by `Body`, so the order has to stay that of the enum.
    constexpr const char* kMediaTypes[] = {"", "application/json", "multipart/form-data"};
    const char* wanted = kMediaTypes[static_cast<int>(expected)];
    // Needed besides the comparison below: for `kNone` the wanted type is empty, which a body with
    // an empty content type would match.
    require(expected != Body::kNone, "this path takes no body");
    require(mediaTypeOf(request) == wanted, std::string("expected a body of ") + wanted);
}

/// The pattern of a route, such as "/api/generalPuzzle/{}/data", which holds none of the sender's own text. The first
/// segment is the empty one before the leading slash.
std::string joinPath(const Segments& segments) {
    std::string path;
    for (std::size_t i = 1; i < segments.size(); ++i) path += "/" + segments[i];
    return path;
}

}  // namespace

void Router::add(std::string method, const std::string& pattern, Access access, Body body, Handler handler) {
    // Split in the same way as a request's path, so that "user/register" becomes "", "api", "user"
    // and "register".
    _routes.push_back({std::move(method), splitPath("/api/" + pattern), access, body, std::move(handler)});
}

Response Router::handle(Request request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    const Segments segments = splitPath(path);
    for (const Route& route : _routes) {
        auto captures = route.method == request.method ? match(route.segments, segments) : std::nullopt;
        if (!captures) continue;
        request.captures = std::move(*captures);
        try {
            return run(route, request);
        } catch (const HttpError& refusal) {
            if (refusal.status == kTooLarge || refusal.status == kTooManyRequests) logRefusal(route, refusal.what());
            return Response::error(refusal.status, refusal.what());
        } catch (const DatabaseFull& full) {
            logRefusal(route, full.what());
            return Response::error(kTooLarge, "the store is full");
        } catch (const std::exception& failure) {
            log::error("The local server failed: %s", failure.what());
            return Response::error(kServerError, "internal error");
        }
    }
    // The slash is checked first because `substr(1)` would throw on an empty path. The rest is
    // decoded in one piece, so here an escaped slash does separate folders.
    if (request.method == "GET" && path.starts_with('/')) return serveContent(percentDecode(path.substr(1)));
    return Response::error(kNotFound, "no such path");
}

void Router::logRefusal(const Route& route, const char* reason) {
    // One line for each request that a bound turns away, so that a flood shows in the log.
    log::warn("The local server refused %s %s: %s", route.method.c_str(), joinPath(route.segments).c_str(), reason);
}

Response Router::run(const Route& route, Request& request) {
    checkBody(route.body, request);
    const std::string token = request.header("x-vob-session-token");
    if (route.access != Access::kIgnoreToken && !token.empty()) {
        // 0 stands for an unknown token, so no account can use that id.
        request.accountId = _backend.accounts.findByToken(token).value_or(0);
        if (request.accountId == 0) throw HttpError(kForbidden, "unknown session token");
    }
    if (route.access == Access::kAccount && token.empty()) throw HttpError(kUnauthorized, "no session token");

    // Begun after the checks, so that a request refused by them opens no transaction.
    _backend.db.execScript("BEGIN");
    try {
        Response response = route.handler(request);
        // Inside the `try`, so that a failed commit is rolled back and reported too.
        _backend.db.execScript("COMMIT");
        return response;
    } catch (...) {
        // SQLite ends the transaction itself on some errors, such as a full disk; a rollback after
        // that would fail and hide the first exception.
        if (_backend.db.inTransaction()) _backend.db.execScript("ROLLBACK");
        throw;
    }
}

Response Router::serveContent(const std::string& name) const {
    const std::string path = _backend.contentFolder + name;
    // The decoded name is tested before the disk is asked about it, and both failures give the
    // same answer.
    if (!files::staysInsideFolder(name) || !files::exists(path)) return Response::error(kNotFound, "no such file");
    return Response::bytes(files::readText(path), contentTypeOf(name));
}

}  // namespace server
