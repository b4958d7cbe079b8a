#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <random>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/io/CryptoLibrary.h"
#include "engine/io/Files.h"
#include "server/Backend.h"
#include "server/Multipart.h"
#include "server/Router.h"
#include "server/listener/HttpListener.h"
#include "server/routes/AccountBounds.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "127.0.0.1";
/// A client leaves this port out of the host that it names.
constexpr int kDefaultHttpPort = 80;
// Below the range that the system lends to outgoing connections, so the port is likely to be free next time too.
constexpr int kLowestPort = 20000;
constexpr int kHighestPort = 32000;
constexpr int kPortAttempts = 50;

/// The port of the data folder's last run where it is free, else a free one that `bind` takes: nothing when none is.
/// A stored number that is no port at all is damage: the cast to the socket's 16 bits would make it some other port.
std::optional<int> choosePort(std::int64_t lastPort, const std::function<bool(int)>& bind) {
    std::random_device device;
    std::uniform_int_distribution anyPort(kLowestPort, kHighestPort);
    const bool isPort = lastPort > 0 && lastPort <= std::numeric_limits<uint16_t>::max();
    if (lastPort && !isPort) {
        engine::log::warn("The local server's last port, %lld, is no port; it takes another",
                          static_cast<long long>(lastPort));
    }
    int port = isPort ? int(lastPort) : anyPort(device);
    for (int attempt = 1; !bind(port); ++attempt, port = anyPort(device)) {
        if (attempt == kPortAttempts) return {};
    }
    return port;
}

const char* const kLastPort = "SELECT port FROM listener";

/// 0 where the state has none, or there is no state.
std::int64_t readLastPort(const std::string& dataFolder) {
    const std::string file = (fs::path(dataFolder) / LocalServer::kStateFolder / LocalServer::kDatabaseFile).string();
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (status != SQLITE_OK || sqlite3_prepare_v2(db.get(), kLastPort, -1, &prepared, nullptr) != SQLITE_OK) return 0;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
}

std::string makeStateFolder(const std::string& dataFolder) {
    const fs::path folder = fs::absolute(fs::path(dataFolder) / LocalServer::kStateFolder);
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

using MakeListener = decltype(&makeHttpListener);

/// By its path, where the build puts it, rather than by name: the loader would only look among the system's libraries.
std::string findListenerModule() {
    return engine::files::getInstallPath() + "lib/" + kHttpListenerModule;
}

/// Opened by the first server rather than with the program, which would make the launch wait for the HTTP library and
/// the many libraries that it brings. Null from then on when the module cannot be opened, which has been logged.
MakeListener findListenerMaker() {
    static const MakeListener make = [] {
        engine::CryptoLibrary::get();  // Sets up the TLS library's own part before the HTTP library does.
        MakeListener found = nullptr;
        engine::SharedLibrary library(findListenerModule().c_str(), "the local server cannot start");
        library.find(found, "makeHttpListener");
        return found;
    }();
    return make;
}

std::unique_ptr<HttpListener> makeListener(HttpListener::Handler handler) {
    const MakeListener make = findListenerMaker();
    if (!make) throw std::runtime_error("cannot load " + findListenerModule());
    return std::unique_ptr<HttpListener>(make(std::move(handler)));
}

}  // namespace

std::optional<HeldPort> HeldPort::hold(const std::string& dataFolder) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return {};
    // As the listener binds: the connections of the last run that linger on the port do not keep it from us.
    const int reuse = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    const std::optional<int> port = choosePort(readLastPort(dataFolder), [socket](int each) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(uint16_t(each))};
        inet_pton(AF_INET, kHost, &address.sin_addr);
        // Listening, for a port that is only bound can be bound again by a program that asks to share it.
        return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
               ::listen(socket, 1) == 0;
    });
    if (!port) {
        close(socket);
        return {};
    }
    return HeldPort(*port, socket);
}

HeldPort::HeldPort(HeldPort&& other) noexcept : _port(other._port), _socket(std::exchange(other._socket, -1)) {}

HeldPort::~HeldPort() {
    release();
}

void HeldPort::release() {
    if (_socket >= 0) close(std::exchange(_socket, -1));
}

bool LocalServer::openHttpModule() {
    return findListenerMaker() != nullptr;
}

LocalServer::LocalServer(Options options)
    : _options(std::move(options)),
      _http(makeListener([this](Request request) {
          if (!isOwnHost(request.header("host"))) {
              engine::log::warn("The local server refused a request for another host");
              return Response::error(kMisdirected, "this server answers only for its own address");
          }
          request.form = parseForm(request.header("content-type"), request.body);
          return answer(request);
      })),
      _backend(std::make_unique<Backend>(makeStateFolder(_options.dataFolder),
                                         findContentFolder(_options.contentFolder),
                                         _options.clock ? _options.clock : engine::clock::now)),
      _router(std::make_unique<Router>(*_backend)) {
    _backend->db.execScript("BEGIN");
    addAllRoutes(*_router, *_backend);
    _backend->db.execScript("COMMIT");
    bind();
    // Once the tables of a file of before have their new columns and the port is kept, which cannot wait for room.
    _backend->db.limitSize(accounts::kDatabaseBytes);
    _backend->origin = getOrigin();

    _listener = std::thread([this] { _http->listen(); });
    // A stop that comes before the listener runs would be lost.
    while (!_http->isRunning()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    _http->stop();
    _listener.join();
}

bool LocalServer::isOwnHost(std::string host) const {
    // A page of another site whose name has been pointed at this machine sends that name; answering it would let the
    // page read and store here as if it were the game. The game and the pages that it opens send the address, or the
    // name of this machine.
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const std::string port = _port == kDefaultHttpPort ? "" : ":" + std::to_string(_port);
    return host == kHost + port || host == "localhost" + port;
}

std::string LocalServer::originOf(int port) {
    return std::string("http://") + kHost + ':' + std::to_string(port);
}

void LocalServer::withBackend(const std::function<void(Backend&)>& work) {
    const std::lock_guard lock(_mutex);
    work(*_backend);
}

void LocalServer::bind() {
    Database& db = _backend->db;
    db.execScript("CREATE TABLE IF NOT EXISTS listener (id INTEGER PRIMARY KEY, port INTEGER NOT NULL)");

    const std::int64_t lastPort = db.queryInt(kLastPort).value_or(0);
    const int chosen = _options.held ? _options.held->getPort() : _options.port;
    if (_options.held) _options.held->release();
    const auto bindTo = [this](int port) {
        _port = port;
        return _http->bind(kHost, port);
    };
    if (chosen ? !bindTo(chosen) : !choosePort(lastPort, bindTo)) {
        throw std::runtime_error("cannot listen on " + getOrigin());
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
