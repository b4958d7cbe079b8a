#pragma once

#include <functional>

#include "server/Http.h"

namespace server {

/// The module that holds the listener, in the "lib/" folder beside the programs' "bin/".
inline constexpr const char* kHttpListenerModule = "libtrundle-http-listener.so";

/// The local server's HTTP side. It lives in a module of its own, which the server opens as it starts: linked into the
/// programs, the HTTP library and the TLS and compression libraries that it brings would be loaded before the game's
/// first frame. The module links nothing of the game, so only the plain fields of `Request` and `Response` are used in
/// it.
class HttpListener {
public:
    /// Gets the method, target, query, headers (names in lower case) and body; the form is left to the server. Called
    /// on the listener's threads, several at once.
    using Handler = std::function<Response(Request)>;

    virtual ~HttpListener() = default;

    /// False when that port cannot be had, as when another program has it.
    virtual bool bind(const char* host, int port) = 0;
    /// Accepts connections on the bound port until stop(), on the calling thread; a pool of 8 threads answers them.
    virtual void listen() = 0;
    /// True once listen() accepts connections; a stop() before that would be lost.
    virtual bool isRunning() const = 0;
    /// Makes listen() return. Safe from any thread.
    virtual void stop() = 0;
};

}  // namespace server

/// The module's one entry point. The caller owns the listener, and keeps the module open for as long as it lives.
extern "C" server::HttpListener* makeHttpListener(server::HttpListener::Handler handler);
