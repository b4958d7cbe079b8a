#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/Http.h"

namespace server {

struct Backend;
class HttpListener;
class Router;

/// A port kept for a server that starts later, so that the game can be told the server's address first: the port
/// of the data folder's last run where it is free, else another, as the server chooses one. A socket keeps it from
/// other programs until the server binds the port itself; it accepts no connection, so nothing may be sent to it
/// before the server starts.
class HeldPort {
public:
    /// Nothing when no port can be had. Reads the server's state if there is any, and writes nothing.
    static std::optional<HeldPort> hold(const std::string& dataFolder);
    HeldPort(HeldPort&& other) noexcept;
    HeldPort& operator=(HeldPort&&) = delete;
    ~HeldPort();

    int getPort() const { return _port; }
    /// Lets the port go, as the server is about to bind it.
    void release();

private:
    HeldPort(int port, int socket) : _port(port), _socket(socket) {}

    int _port;
    int _socket;
};

/// Stands in for the game's server, on 127.0.0.1 only, and only to requests for that address or "localhost". It serves
/// from its construction to its destruction.
class LocalServer {
public:
    /// Where in the data folder the server keeps its state.
    static constexpr const char* kStateFolder = "server/";
    /// In the state folder.
    static constexpr const char* kDatabaseFile = "server.db";

    struct Options {
        /// The state is kept in its sub-folder `kStateFolder`.
        std::string dataFolder;
        /// The baked files to serve; by default "server-content/" in the install folder.
        std::string contentFolder;
        /// 0 takes the port of this data folder's last run, which keeps the download addresses that the game has
        /// stored valid; or a free one, on the first run and when that is taken.
        int port = 0;
        /// Seconds since the epoch; called on the server's threads. By default the engine's clock.
        std::function<std::time_t()> clock;
        /// Sees each request first, on one of the server's threads, and may answer in the server's place.
        std::function<std::optional<Response>(const Request&)> intercept;
        /// Where given, the port that the server takes and no other, since the game has been told it already.
        std::shared_ptr<HeldPort> held;
    };

    /// Opens the HTTP module that every server needs, unless it is open; false when it cannot be, which has been
    /// logged. For a program that has a moment in which no other thread loads libraries.
    static bool openHttpModule();

    /// Throws `std::runtime_error`, with one clear line, when the folder or the port cannot be used.
    explicit LocalServer(Options options);
    ~LocalServer();

    int getPort() const { return _port; }
    /// "http://127.0.0.1:port"; the pages "/privacy.html" and "/useragreement.html" lie directly under it.
    std::string getOrigin() const { return originOf(_port); }
    /// The game's `kBaseUrl`.
    std::string getApiUrl() const { return apiUrlOf(_port); }
    static std::string originOf(int port);
    static std::string apiUrlOf(int port) { return originOf(port) + "/api/"; }

    /// The server's own answer, whatever `intercept` would say; that may call this. Safe from any thread.
    Response handle(const Request& request);

    /// Looks at or changes the server's state between two requests.
    void withBackend(const std::function<void(Backend&)>& work);

private:
    void bind();
    /// Whether a request's "Host" names this server: its address or "localhost", with its port.
    bool isOwnHost(std::string host) const;
    Response answer(const Request& request);

    const Options _options;
    /// First, so that a server without its HTTP module touches nothing on disk. It serves only between the
    /// constructor's end and the destructor's start.
    std::unique_ptr<HttpListener> _http;
    std::mutex _mutex;  ///< Guards the backend.
    std::unique_ptr<Backend> _backend;
    std::unique_ptr<Router> _router;
    int _port = 0;
    std::thread _listener;
};

}  // namespace server
