#include "server/LocalServer.h"

#include <httplib.h>

#include <filesystem>
#include <random>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "server/Backend.h"
#include "server/Multipart.h"
#include "server/Router.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kHiddenContentType = "x-sent-content-type";
constexpr std::size_t kMaxRequestBytes = 32u << 20;
constexpr std::size_t kThreads = 8;
// Below the range that the system lends to outgoing connections, so the port is likely to be free next time too.
constexpr int kLowestPort = 20000;
constexpr int kHighestPort = 32000;
constexpr int kPortAttempts = 50;

std::string makeStateFolder(const std::string& dataFolder) {
    const fs::path folder = fs::absolute(fs::path(dataFolder) / "server" / "");
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::runtime_error("cannot use " + folder.string() + ": " + error.message());
    return folder;
}

std::string findContentFolder(const std::string& chosen) {
    if (chosen.empty()) return engine::files::getInstallPath() + "server-content/";
    return fs::absolute(fs::path(chosen) / "");
}

/// Has the HTTP library take a body as it comes. It would try to read a form from one with a content type, and wait
/// for one that has no length.
httplib::Server::HandlerResponse readBodyPlainly(const httplib::Request& request, httplib::Response&) {
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    if (auto line = headers.extract("Content-Type")) headers.emplace(kHiddenContentType, line.mapped());
    if (!headers.contains("Content-Length") && !headers.contains("Transfer-Encoding"))
        headers.emplace("Content-Length", "0");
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
        request.headers.emplace(std::move(key), value);
    }
    if (auto type = request.headers.extract(kHiddenContentType)) request.headers["content-type"] = type.mapped();
    request.form = parseForm(request.header("content-type"), request.body);
    return request;
}

}  // namespace

LocalServer::LocalServer(Options options)
    : _options(std::move(options)),
      _backend(std::make_unique<Backend>(makeStateFolder(_options.dataFolder),
                                         findContentFolder(_options.contentFolder),
                                         _options.clock ? _options.clock : engine::clock::now)),
      _router(std::make_unique<Router>(*_backend)),
      _http(std::make_unique<httplib::Server>()) {
    _backend->db.execScript("BEGIN");
    addAllRoutes(*_router, *_backend);
    _backend->db.execScript("COMMIT");
    configureHttp();
    bind();
    _backend->origin = getOrigin();

    _listener = std::thread([this] { _http->listen_after_bind(); });
    // A stop that comes before the listener runs would be lost.
    while (!_http->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    _http->stop();
    _listener.join();
}

std::string LocalServer::getOrigin() const {
    return std::string("http://") + kHost + ':' + std::to_string(_port);
}

void LocalServer::withBackend(const std::function<void(Backend&)>& work) {
    const std::lock_guard lock(_mutex);
    work(*_backend);
}

void LocalServer::configureHttp() {
    _http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    _http->set_payload_max_length(kMaxRequestBytes);
    _http->set_keep_alive_max_count(1);
    _http->set_keep_alive_timeout(1);
    _http->set_tcp_nodelay(true);
    // The library's default would let a second server share the port and take half of the requests.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        const Response response = answer(toRequest(in));
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    _http->set_pre_routing_handler(readBodyPlainly);
    _http->Get(".*", handler).Post(".*", handler).Delete(".*", handler);
}

void LocalServer::bind() {
    Database& db = _backend->db;
    db.execScript("CREATE TABLE IF NOT EXISTS listener (id INTEGER PRIMARY KEY, port INTEGER NOT NULL)");

    const int lastPort = static_cast<int>(db.queryInt("SELECT port FROM listener").value_or(0));
    std::random_device device;
    std::uniform_int_distribution anyPort(kLowestPort, kHighestPort);
    _port = _options.port ? _options.port : lastPort ? lastPort : anyPort(device);
    for (int attempt = 1; !_http->bind_to_port(kHost, _port); ++attempt) {
        if (_options.port || attempt == kPortAttempts) throw std::runtime_error("cannot listen on " + getOrigin());
        _port = anyPort(device);
    }
    if (_port != lastPort) db.exec("INSERT OR REPLACE INTO listener VALUES (1, ?)", {_port});
}

Response LocalServer::answer(const Request& request) {
    if (_options.intercept) {
        if (auto response = _options.intercept(request)) return std::move(*response);
    }
    return handle(request);
}

Response LocalServer::handle(const Request& request) {
    const std::lock_guard lock(_mutex);
    return _router->handle(request);
}

}  // namespace server
