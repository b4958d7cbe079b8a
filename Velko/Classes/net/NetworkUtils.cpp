/*
 * Builds HTTP requests, hands them to the client and reports each outcome through a callback.
 * Calls with a path meet in `sendToServer`, where `createRequest` adds the base address, the
 * identifying lines and a callback that watches for refused accounts. Calls with a full URL fill
 * in a bare request instead, and `UPLOAD` joins them once it has built its form body. Work that
 * fails before sending still answers, through `failLater`.
 */
#include "Velko/Classes/net/NetworkUtils.h"

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/net/BaseUrl.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace orrin {
namespace {

using Callback = NetworkUtils::Callback;
using Method = HttpRequest::Method;

constexpr std::chrono::seconds kTimeout{15};
constexpr int kHttpOk = 200;
constexpr int kHttpUnauthorized = 401;
constexpr int kHttpForbidden = 403;
constexpr const char* kOctetStream = "application/octet-stream";
constexpr const char* kBoundary = "--------------------------987836195764361469452437";

// Deferred even though the result is known, because callers count on the callback not running
// inside their own call.
void failLater(Callback callback) {
    if (callback) runOnMainThread([callback = std::move(callback)] { callback(false, {}); });
}

std::string lengthLine(std::size_t bytes) {
    return "Content-Length:" + std::to_string(bytes);
}

void sendToServer(Method method, const std::string& path, const NetworkUtils::Fields& headers, Callback callback,
                  std::string body = {}, const std::string& contentType = {}) {
    // The callback is copied into the request, so it is still whole for `failLater` when there is
    // no request.
    std::optional<HttpRequest> request = createRequest(path, headers, callback);
    if (!request) return failLater(std::move(callback));
    request->method = method;
    if (!body.empty()) {
        request->headers.push_back("Content-Type:" + contentType);
        request->headers.push_back(lengthLine(body.size()));
        request->body = std::move(body);
    }
    HttpClient::get().send(std::move(*request));
}

/// A name in a form part's header line, escaped the way browsers do it.
std::string quoteName(std::string name) {
    // A name such as a"b becomes "a%22b"; a raw quote or line break would end the value or the
    // header line early.
    replaceAll(name, "\"", "%22");
    replaceAll(name, "\r", "%0D");
    replaceAll(name, "\n", "%0A");
    return '"' + name + '"';
}

}  // namespace

std::optional<HttpRequest> createRequest(const std::string& path, const NetworkUtils::Fields& headers,
                                         const Callback& callback) {
    HttpClient::get().setConnectTimeout(kTimeout);
    HttpClient::get().setReadTimeout(kTimeout);
    if (kBaseUrl.empty()) return std::nullopt;

    HttpRequest request;
    request.url = kBaseUrl + path;
    const auto addIfKnown = [&](const char* name, const std::string& value) {
        if (!value.empty()) request.headers.push_back(name + value);
    };
    // Kept in the callback too: if the token was A when the request left and is B when a 403 comes
    // back, the account stays signed in.
    const std::string token = game().getAccountToken();
    for (const auto& [name, value] : headers) request.headers.push_back(name + ':' + value);
    request.headers.emplace_back("Accept-Encoding:gzip");
    addIfKnown("X-VOB-SESSION-TOKEN:", token);
    addIfKnown("X-CLIENT:", to_string("%s/%s/%s", "android", velko::getVersion().c_str(), velko::getBuild().c_str()));
    addIfKnown("X-DEVICE-AD-ID:", velko::getAdjustId());
    addIfKnown("X-GOOGLE-ID:", velko::getGoogleAdId());
    addIfKnown("X-COUNTRY:", velko::getCountry());

    request.callback = [token, callback](HttpResponse& response) {
        // A refusal of an earlier token says nothing about the account that has taken its place.
        if (response.status == kHttpForbidden && !token.empty() && token == game().getAccountToken()) game().signOut();
        // Counts for requests that went out without a token; with one, a 401 is reported as a
        // plain failure.
        if (response.status == kHttpUnauthorized && token.empty()) game().onAccountMissing();
        if (callback) callback(response.status == kHttpOk, response.succeeded ? response.body : response.error);
    };
    return request;
}

void NetworkUtils::GET(const std::string& path, Callback callback) {
    GET(path, {}, std::move(callback));
}

void NetworkUtils::GET(const std::string& path, const Fields& headers, Callback callback) {
    sendToServer(Method::kGet, path, headers, std::move(callback));
}

void NetworkUtils::POST(const std::string& path, const Json& body, Callback callback) {
    // Dumping an empty value would give a text such as "null" or "{}", and that would go out as a
    // body.
    sendToServer(Method::kPost, path, {}, std::move(callback), body.empty() ? "" : dumpJson(body), "application/json");
}

void NetworkUtils::POST(const std::string& path, const std::string& body, Callback callback) {
    sendToServer(Method::kPost, path, {}, std::move(callback), body, kOctetStream);
}

void NetworkUtils::POST(const std::string& path, const Bytes& body, Callback callback) {
    // Made a string to reach the overload above, which sends it as an octet stream.
    POST(path, std::string(asText(body)), std::move(callback));
}

void NetworkUtils::DELETE(const std::string& path, Callback callback) {
    sendToServer(Method::kDelete, path, {}, std::move(callback));
}

void NetworkUtils::POST(const std::string& url, std::vector<std::string> headers, const char* data, int size,
                        Callback callback) {
    HttpRequest request;
    request.method = Method::kPost;
    request.url = url;
    // `data` is not read unless `size` is positive, so it may otherwise be null. It is copied, so
    // the caller's buffer need not outlive this call.
    if (size > 0) {
        request.body.assign(data, static_cast<std::size_t>(size));
        request.headers = std::move(headers);
        request.headers.push_back(lengthLine(request.body.size()));
    }
    request.callback = [callback = std::move(callback)](HttpResponse& response) {
        if (callback) callback(response.status == kHttpOk, response.body);
    };
    HttpClient::get().send(std::move(request));
}

void NetworkUtils::UPLOAD(const std::string& url, const MultipartFile& file, const Fields& fields, Callback callback) {
    const std::string content = files::readText(file.path);
    // A file that was not read to its full size fails here instead of being sent in part.
    if (std::ssize(content) != files::size(file.path)) return failLater(std::move(callback));

    // The line break belongs to the delimiter and not to the content before it, so the file's
    // bytes arrive unchanged.
    const std::string delimiter = std::string("\r\n--") + kBoundary;
    const std::string partStart = delimiter + "\r\nContent-Disposition: form-data; name=";
    std::string body = partStart + quoteName(file.name) + "; filename=" + quoteName(baseFileName(file.path)) +
                       "\r\nContent-Type: " + kOctetStream + "\r\n\r\n" + content;
    // The service expects a line break of its own after each text value.
    for (const auto& [name, value] : fields) body += partStart + quoteName(name) + "\r\n\r\n" + value + "\r\n";
    // Two more dashes mark the end of the last part.
    body += delimiter + "--";

    POST(url, {std::string("Content-Type: multipart/form-data; boundary=") + kBoundary}, body.data(),
         static_cast<int>(body.size()), std::move(callback));
}

}  // namespace orrin
