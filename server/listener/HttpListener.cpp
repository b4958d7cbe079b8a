/*
 * Runs the HTTP library's server, hands its requests to one handler as plain `Request` values and
 * copies the handler's `Response` back. A request first passes a hook that changes its headers, so
 * that the library reads the body raw; the conversion then puts the content type back under its
 * own name. `bind` has to succeed before `listen`, which blocks its thread until `stop`.
 */
#include "server/listener/HttpListener.h"

#include <httplib.h>

#include <cctype>
#include <memory>

namespace server {
namespace {

// In lower case, since `toRequest` looks it up among names that it has lowered.
constexpr const char* kHiddenContentType = "x-sent-content-type";
constexpr std::size_t kMaxRequestBytes = 32u << 20;
constexpr std::size_t kThreads = 8;

/// Has the HTTP library take a body as it comes. It would try to read a form from one with a content type, and wait
/// for one that has no length.
httplib::Server::HandlerResponse readBodyPlainly(const httplib::Request& request, httplib::Response&) {
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    if (auto line = headers.extract("Content-Type")) headers.emplace(kHiddenContentType, line.mapped());
    if (!headers.contains("Content-Length") && !headers.contains("Transfer-Encoding"))
        headers.emplace("Content-Length", "0");
    // Lets the library go on to read the body and call the handler.
    return httplib::Server::HandlerResponse::Unhandled;
}

Request toRequest(const httplib::Request& source) {
    Request request;
    request.method = source.method;
    request.target = source.target;
    request.body = source.body;
    request.query.insert(source.params.begin(), source.params.end());
    for (const auto& [name, value] : source.headers) {
        std::string key = name;
        for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // When a header comes more than once, the one met first is kept.
        request.headers.emplace(std::move(key), value);
    }
    if (auto type = request.headers.extract(kHiddenContentType)) request.headers["content-type"] = type.mapped();
    return request;
}

class Listener final : public HttpListener {
public:
    explicit Listener(Handler handler) {
        // The library takes ownership of the queue that this returns.
        _http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
        _http.set_payload_max_length(kMaxRequestBytes);
        // One request for each connection, so that an idle client does not go on holding one of
        // the pool's threads.
        _http.set_keep_alive_max_count(1);
        _http.set_keep_alive_timeout(1);
        _http.set_tcp_nodelay(true);
        // The library's default would let a second server share the port and take half of the requests.
        _http.set_socket_options([](socket_t socket) {
            // This option alone still lets a restarted server bind while old connections linger on
            // the port.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });

        const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
            const Response response = handler(toRequest(in));
            out.status = response.status;
            out.set_content(response.body, response.contentType);
        };
        _http.set_pre_routing_handler(readBodyPlainly);
        _http.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
    }

    bool bind(const char* host, int port) override { return _http.bind_to_port(host, port); }
    void listen() override { _http.listen_after_bind(); }
    bool isRunning() const override { return _http.is_running(); }
    void stop() override { _http.stop(); }

private:
    httplib::Server _http;
};

}  // namespace
}  // namespace server

// The C linkage keeps the name as it is written, which is how the server looks it up in the opened
// module.
extern "C" __attribute__((visibility("default"))) server::HttpListener* makeHttpListener(
    server::HttpListener::Handler handler) {
    return std::make_unique<server::Listener>(std::move(handler)).release();
}
