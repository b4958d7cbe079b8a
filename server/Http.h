#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"

namespace server {

using engine::Json;

enum Status : int {
    kOk = 200,
    kBadRequest = 400,
    kUnauthorized = 401,
    kForbidden = 403,  ///< Only ever for a bad session token: it makes the game sign out.
    kNotFound = 404,
    kTooLarge = 413,
    kMisdirected = 421,  ///< A request for another host, as a page on a name that now leads here would send.
    kTooManyRequests = 429,
    kServerError = 500,
};

/// Thrown by a handler to answer with an error; what it wrote to the database is undone.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    int status;
};

/// Answers 400 with `complaint` unless `condition` holds.
void require(bool condition, const std::string& complaint);

/// Answers 413 when `body` is longer than `maxBytes`; before anything is parsed or stored.
void requireSize(const std::string& body, std::size_t maxBytes);

/// Answers `status`, 413 past a size and 429 past a count, with `complaint` unless `condition` holds.
void requireWithin(bool condition, Status status, const std::string& complaint);

/// A whole decimal number; anything else answers 400.
int toInt(const std::string& text);

struct Request {
    struct FormPart {
        std::string fileName;  ///< The sender's, so never fit to name a file here.
        std::string content;
    };

    /// Empty when absent. Names are in lower case.
    std::string header(const std::string& name) const;
    /// Empty when absent.
    std::string queryValue(const std::string& name) const;
    /// The body, which has to be a JSON object, or else the answer is 400. No body counts as an empty object.
    Json json() const;

    std::string method;
    std::string target;  ///< Path and query as they were sent.
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;
    std::map<std::string, FormPart> form;  ///< A multipart body, by field name.

    std::vector<std::string> captures;  ///< What stood for the route's "{}" segments, decoded.
    std::int64_t accountId = 0;         ///< 0 without a session token.
};

struct Response {
    static Response json(const Json& value, int status = kOk);
    static Response bytes(std::string body, std::string contentType = "application/octet-stream");
    /// {"error": message}
    static Response error(int status, const std::string& message);

    int status = kOk;
    std::string body = "{}";
    std::string contentType = "application/json";
};

}  // namespace server
