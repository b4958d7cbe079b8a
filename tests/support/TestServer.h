#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/io/JsonFwd.h"
#include "server/LocalServer.h"

namespace test {

/// Runs main-thread tasks, but no frames, until `done` holds; the test fails when it never does. For use while a
/// request is held, when `runFrames` and `settle` would wait for that request.
void pumpUntil(const std::function<bool()>& done);

/// The real local server on a real socket, with `kBaseUrl` pointing at it, which a test can make wrong, slow or absent.
///
/// A `path` is the beginning of a request's target after "/api/", such as "user/quantile?"; for a baked file it is the
/// beginning of the whole target, such as "/event/". Use `engine::settle` or `runFrames` to let answers arrive.
class TestServer {
public:
    /// Serves the baked content, unless given another folder.
    explicit TestServer(std::string contentFolder = {});
    ~TestServer();

    /// Wrong: answers in the server's place, until `answerNormally`.
    void answer(const std::string& path, int status, const std::string& body = {});
    void answerNormally(const std::string& path);
    /// Slow: requests arrive, but get no answer until `release`.
    void hold(const std::string& path);
    void release(const std::string& path);
    /// Absent: connections are refused until `start`, which comes back with the same state and address.
    void stop();
    void start();

    /// What has arrived so far, oldest first.
    std::vector<server::Request> requests(const std::string& path = {}) const;
    int count(const std::string& path = {}) const { return static_cast<int>(requests(path).size()); }
    /// Runs main-thread tasks until that many requests have arrived.
    void waitFor(const std::string& path, int requestCount = 1) const;

    /// Makes an account without a request, and answers its session token.
    std::string registerAccount();
    /// From now on every token given out so far answers 403.
    void revokeTokens();
    /// The rows of a query of the server's database.
    engine::Json query(const std::string& sql);
    /// Puts a JSON file, such as "experiments.json", where the server's operator would.
    void writeOverride(const std::string& name, const engine::Json& content);

    server::LocalServer& get() { return *_server; }
    std::string getOrigin() const { return _origin; }

private:
    std::optional<server::Response> intercept(const server::Request& request);

    const std::string _contentFolder;
    std::string _origin;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, server::Response> _answers;
    std::set<std::string> _held;
    std::vector<server::Request> _requests;
    std::unique_ptr<server::LocalServer> _server;
};

}  // namespace test
