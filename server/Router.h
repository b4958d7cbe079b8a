#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/Http.h"

namespace server {

struct Backend;

/// Who may use a path. A token that is sent and not known answers 403 under all but the first.
enum class Access {
    kIgnoreToken,
    kAnyone,
    kAccount,  ///< Answers 401 without a token.
};

/// What a path takes as its body, which has to come with that content type: any web page may send a form or plain text
/// to this machine without asking first, and only JSON needs the page to ask for leave.
enum class Body {
    kNone,
    kJson,
    kForm,  ///< multipart/form-data
};

/// Finds the handler of a request. A pattern is a path under "/api/" in which "{}" stands for any one segment:
///
///     router.get("generalPuzzle/{}/data", Access::kAnyone, [&](const Request& request) { ... request.captures[0] ...
///     });
///
/// A GET that matches no pattern is answered from the baked content.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;

    explicit Router(Backend& backend) : _backend(backend) {}

    void get(const std::string& pattern, Access access, Handler handler) {
        add("GET", pattern, access, Body::kNone, std::move(handler));
    }
    /// A body of JSON, or none.
    void post(const std::string& pattern, Access access, Handler handler) {
        add("POST", pattern, access, Body::kJson, std::move(handler));
    }
    /// A multipart form, or no body.
    void postForm(const std::string& pattern, Access access, Handler handler) {
        add("POST", pattern, access, Body::kForm, std::move(handler));
    }
    void del(const std::string& pattern, Access access, Handler handler) {
        add("DELETE", pattern, access, Body::kNone, std::move(handler));
    }

    /// Never throws: a failure becomes an error status.
    Response handle(Request request);

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Access access;
        Body body;
        Handler handler;
    };

    void add(std::string method, const std::string& pattern, Access access, Body body, Handler handler);
    Response run(const Route& route, Request& request);
    static void logRefusal(const Route& route, const char* reason);
    Response serveContent(const std::string& name) const;

    Backend& _backend;
    std::vector<Route> _routes;
};

}  // namespace server
