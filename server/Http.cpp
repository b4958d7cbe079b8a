/*
 * Checks and reads what a request holds, and builds responses. A failed check throws `HttpError`
 * with the status to answer, so the code after it can rely on what was checked.
 */
#include "server/Http.h"

#include <charconv>

#include "engine/io/Json.h"

namespace server {
namespace {

std::string valueOf(const std::map<std::string, std::string>& values, const std::string& name) {
    // The match is exact, and an absent name looks the same as an empty value.
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace

void require(bool condition, const std::string& complaint) {
    if (!condition) throw HttpError(kBadRequest, complaint);
}

void requireSize(const std::string& body, std::size_t maxBytes) {
    if (body.size() > maxBytes) throw HttpError(kTooLarge, "too large");
}

void requireWithin(bool condition, Status status, const std::string& complaint) {
    if (!condition) throw HttpError(status, complaint);
}

int toInt(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be used up: "-12" passes, while "", "+12", "12a" and "3000000000",
    // which overflows an `int`, are refused.
    require(error == std::errc() && stop == end, "expected a whole number");
    return number;
}

std::string Request::header(const std::string& name) const {
    return valueOf(headers, name);
}

std::string Request::queryValue(const std::string& name) const {
    return valueOf(query, name);
}

Json Request::json() const {
    if (body.empty()) return Json::object();
    auto value = engine::tryParseJson(body);
    // `require` throws for malformed text and for other JSON such as "[1]", so the value is there
    // to be moved below.
    require(value && value->is_object(), "expected a JSON object");
    return std::move(*value);
}

Response Response::json(const Json& value, int status) {
    return {status, engine::dumpJson(value)};
}

Response Response::bytes(std::string body, std::string contentType) {
    return {kOk, std::move(body), std::move(contentType)};
}

Response Response::error(int status, const std::string& message) {
    return json({{"error", message}}, status);
}

}  // namespace server
