/*
 * Carries one request from address check to callback. The constructor either records an error,
 * which makes isRefused() true, or leaves the transfer ready for open(), which sets up the curl
 * handle on the worker's thread. While the transfer runs, onBytes() gathers the answer in
 * _response; finish() then settles the outcome and deliver() reports it on the main thread. The
 * handle and the body it reads point into this object, so it must stay alive and in place until
 * the handle is gone.
 */
#include "engine/net/HttpTransfer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout,
                           std::chrono::milliseconds readTimeout)
    : _request(std::move(request)), _connectTimeout(connectTimeout), _readTimeout(readTimeout) {
    const auto url = Url::parse(_request.url);
    if (!url || !url->isWeb()) {
        _response.error = "Not an http or https address";
        return;
    }
    if (!url->isSafeToFetch()) {
        _response.error = "Plain http is allowed to this machine only";
        return;
    }
    _isLoopback = url->isLoopback();
}

// The response's error is what marks a failure, both here and in the constructor. Each option set
// below applies to this handle alone, which serves a single exchange.
bool HttpTransfer::open() {
    if (!CurlLibrary::get()) {
        _response.error = "The HTTP library is missing";
        return false;
    }
    _handle.reset(curl().easyInit());
    set(CURLOPT_URL, _request.url.c_str());
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ACCEPT_ENCODING, "gzip");
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::onBytes);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_connectTimeout.count()));
    if (_isLoopback) {
        set(CURLOPT_PROXY, "");
        set(CURLOPT_FORBID_REUSE, 1L);  // Reconnecting is free here, and an idle connection would tie up the server.
    }
    // The low-speed time counts whole seconds, and zero would switch it off, so the time-out is
    // rounded up: 1500 ms becomes 2 s, and 200 ms becomes 1 s.
    if (_request.isDownload) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(_readTimeout).count()));
    } else {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_readTimeout.count()));
    }
    setMethodAndBody();
    setHeaders();
    return true;
}

void HttpTransfer::setMethodAndBody() {
    using enum HttpRequest::Method;
    // An empty POST or PUT comes through here too, and so announces a length of zero. The library
    // does not copy the body, which has to stay in _request during the transfer; the explicit size
    // lets it contain NUL bytes.
    if (_request.method == kPost || _request.method == kPut || !_request.body.empty()) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    // Indexed by Method, so the order must match the enum: kPut is 2 and gives "PUT". Setting a
    // body alone would make the verb POST; this replaces it.
    constexpr const char* kVerbs[] = {"GET", "POST", "PUT", "DELETE"};
    set(CURLOPT_CUSTOMREQUEST, kVerbs[static_cast<int>(_request.method)]);
}

void HttpTransfer::setHeaders() {
    curl_slist* lines = nullptr;
    for (const std::string& line : _request.headers) {
        // The length of 3 is needed for the NUL to be part of the search set. A line holding one
        // would be cut short by c_str().
        if (line.find_first_of(std::string_view("\r\n\0", 3)) == line.npos) {
            lines = curl().slistAppend(lines, line.c_str());
        } else {
            log::error("Left out a header line that holds a line break");
        }
    }
    // A name without a value stops the library from adding its own line of that name.
    lines = curl().slistAppend(lines, "Expect:");
    lines = curl().slistAppend(lines, "Content-Type:");
    // The library keeps only the pointer to the list, so the list is owned here for as long as the
    // handle may use it.
    _headers.reset(lines);
    set(CURLOPT_HTTPHEADER, lines);
}

std::size_t HttpTransfer::onBytes(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    HttpResponse& response = transfer._response;
    const std::size_t length = size * count;
    // Counts inflated bytes, since the library decompresses before it calls. With a limit of 16
    // and 10 bytes held, 6 more pass and 7 fail. Returning less than was offered aborts the
    // transfer, and finish() keeps the error set here.
    if (response.body.size() + length > transfer._request.maxResponseBytes) {
        response.error = "The answer is too large";
        return 0;
    }
    response.body.append(bytes, length);
    return length;
}

// A status such as 404 still counts as succeeded, because the exchange completed. On failure a
// partial body is dropped, and the library's message is used only if onBytes() left no reason of
// its own.
void HttpTransfer::finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl().easyGetinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.succeeded = true;
        _response.status = static_cast<int>(status);
    } else {
        _response.body.clear();
        if (_response.error.empty()) _response.error = curl().easyStrerror(result);
    }
    _handle.reset();
}

// Emptying the stored callback first means that a second call does nothing, and whatever the
// callback captured is released here, on the main thread.
void HttpTransfer::deliver() {
    if (const auto callback = std::exchange(_request.callback, nullptr)) callback(_response);
}

}  // namespace engine
