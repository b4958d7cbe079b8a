#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpResponse {
    bool succeeded = false;  ///< The exchange completed, with whatever status.
    int status = 0;
    std::string body;   ///< Inflated, when it came compressed.
    std::string error;  ///< Why the exchange did not complete.
};

struct HttpRequest {
    enum class Method { kGet, kPost, kPut, kDelete };

    Method method = Method::kGet;
    /// https, or plain http to this machine only.
    std::string url;
    /// "Name:value" lines, sent in this order. A line that holds a CR, LF or NUL is left out.
    std::vector<std::string> headers;
    std::string body;
    /// A longer answer fails the exchange.
    std::size_t maxResponseBytes = 16u << 20;
    /// Follows redirects to https addresses and bounds the time between bytes instead of the whole exchange.
    /// Other requests follow none, so that their header lines reach no other host.
    bool isDownload = false;
    /// Called once, on the main thread, in a later frame.
    std::function<void(HttpResponse&)> callback;
};

/// Whether a text reaches the other end as it is after a header line's colon: no control character but a tab inside,
/// and no blank or tab at either end, which the receiver would strip.
bool isHeaderValue(std::string_view value);

/// Performs requests side by side, verifying TLS. Requests may be sent from any thread, and count as pending work until
/// their callback has run. Downloads have a thread and connections of their own: a file that comes slowly, however many
/// of them, never keeps a request to the API waiting for a connection to the same host.
class HttpClient {
public:
    /// The app's client. Exchanges still under way at exit are dropped.
    static HttpClient& get();

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request);

    /// Until release, requests wait, and the first does not load the HTTP library: for a launch whose own loading
    /// should not have to share the time. Once the library is loaded, holding changes nothing.
    void holdRequests();
    void releaseRequests();

    /// Time-outs apply to the requests sent after they are set.
    void setConnectTimeout(std::chrono::milliseconds timeout) { _connectTimeout = timeout; }
    void setReadTimeout(std::chrono::milliseconds timeout) { _readTimeout = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return _connectTimeout; }
    std::chrono::milliseconds getReadTimeout() const { return _readTimeout; }

private:
    class Worker;

    std::atomic<std::chrono::milliseconds> _connectTimeout{std::chrono::seconds(30)};
    std::atomic<std::chrono::milliseconds> _readTimeout{std::chrono::seconds(60)};
    Worker& workerFor(const HttpRequest& request) const { return request.isDownload ? *_downloads : *_requests; }

    std::unique_ptr<Worker> _requests;
    std::unique_ptr<Worker> _downloads;
};

}  // namespace engine
