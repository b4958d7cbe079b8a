/*
 * Runs a real local server for tests and steers it through one callback, `intercept`, which sees
 * each request before the server answers. Test threads change the sets of held paths and prepared
 * answers under `_mutex`, and the callback reads them under the same lock. Waiting is done by
 * `pumpUntil`, which keeps main-thread tasks running meanwhile.
 */
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "Velko/Classes/net/BaseUrl.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "server/Backend.h"

using namespace engine;
using server::Backend;
using server::Request;

namespace test {
namespace {

// "user/quantile?" is compared as "/api/user/quantile?", "/event/" as it stands, and an empty path
// fits every request.
bool goesTo(const Request& request, const std::string& path) {
    return path.empty() || request.target.starts_with(path.starts_with('/') ? path : "/api/" + path);
}

}  // namespace

void pumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        // A failed assertion returns from this function only; the calling test goes on unless it
        // checks for the failure.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "What the test waits for never happened";
        settle(0.002);
    }
}

TestServer::TestServer(std::string contentFolder) : _contentFolder(std::move(contentFolder)) {
    start();
}

TestServer::~TestServer() {
    stop();
}

void TestServer::answer(const std::string& path, int status, const std::string& body) {
    const std::lock_guard lock(_mutex);
    _answers[path] = {status, body};
}

void TestServer::answerNormally(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _answers.erase(path);
}

void TestServer::hold(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _held.insert(path);
}

void TestServer::release(const std::string& path) {
    const std::lock_guard lock(_mutex);
    // Takes exactly the string given to `hold`. A request that another held path also covers keeps
    // waiting.
    _held.erase(path);
    _released.notify_all();
}

void TestServer::stop() {
    {
        const std::lock_guard lock(_mutex);
        // Requests waiting in `intercept` use this object's mutex and sets, so they are let go
        // before the server is destroyed.
        _held.clear();
        _released.notify_all();
    }
    _server.reset();
}

void TestServer::start() {
    _server = std::make_unique<server::LocalServer>(server::LocalServer::Options{
        .dataFolder = files::getWritablePath(),
        .contentFolder = _contentFolder,
        .intercept = [this](const Request& request) { return intercept(request); },
    });
    _origin = _server->getOrigin();
    if (kBaseUrl != _server->getApiUrl()) kBaseUrl = _server->getApiUrl();
}

std::vector<Request> TestServer::requests(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const Request& request) { return goesTo(request, path); });
    return found;
}

void TestServer::waitFor(const std::string& path, int requestCount) const {
    // Counts from the beginning, not from this call: to wait for a second request, ask for 2.
    pumpUntil([&] { return count(path) >= requestCount; });
}

std::string TestServer::registerAccount() {
    std::string token;
    _server->withBackend([&](Backend& backend) { token = backend.accounts.add("{}", backend.now()).token; });
    return token;
}

void TestServer::revokeTokens() {
    // The id keeps the replaced values distinct, such as "revoked 7" for account 7.
    query("UPDATE accounts SET token_digest = 'revoked ' || id");
}

Json TestServer::query(const std::string& sql) {
    Json rows;
    _server->withBackend([&](Backend& backend) { rows = backend.db.query(sql); });
    return rows;
}

void TestServer::writeOverride(const std::string& name, const Json& content) {
    files::write(files::getWritablePath() + "server/" + name, dumpJson(content));
}

std::optional<server::Response> TestServer::intercept(const Request& request) {
    std::unique_lock lock(_mutex);
    // Recorded before the wait, so that `waitFor` can see a request that is still held.
    _requests.push_back(request);
    const auto concerns = [&](const std::string& path) { return goesTo(request, path); };
    // The wait gives up the mutex, so other requests and the test can proceed. Answers are looked
    // up only afterwards, so one set during the hold still applies.
    _released.wait(lock, [&] { return std::ranges::none_of(_held, concerns); });
    // From the back, so that the longer of two paths that both fit is the one that counts.
    for (auto entry = _answers.rbegin(); entry != _answers.rend(); ++entry) {
        if (concerns(entry->first)) return entry->second;
    }
    return std::nullopt;
}

}  // namespace test
