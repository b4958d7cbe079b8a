#pragma once

#include <gmock/gmock.h>

#include "engine/core/MainThread.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "tests/support/TestServer.h"

/// Talks to the local server over its socket, as whoever `token` says.
class ServerFixture : public testing::Test {
protected:
    using Method = engine::HttpRequest::Method;

    /// What the game sends with every body but an upload's.
    static constexpr const char* kJson = "Content-Type:application/json";

    /// `path` lies under "/api/", unless it starts with a slash.
    engine::HttpResponse send(Method method, const std::string& path, const std::string& body = {},
                              std::vector<std::string> headers = {}) {
        if (!token.empty()) headers.push_back("X-VOB-SESSION-TOKEN:" + token);
        engine::HttpResponse result;
        engine::HttpClient::get().send({.method = method,
                                        .url = server.getOrigin() + (path.starts_with('/') ? "" : "/api/") + path,
                                        .headers = std::move(headers),
                                        .body = body,
                                        .callback = [&](engine::HttpResponse& response) { result = response; }});
        EXPECT_TRUE(engine::settle(20));
        return result;
    }

    engine::HttpResponse get(const std::string& path) { return send(Method::kGet, path); }
    engine::HttpResponse post(const std::string& path, const std::string& body) {
        return send(Method::kPost, path, body, {kJson});
    }

    /// Rows made without a request, as if many senders had stored them long ago: `count` rows of `values`, which SQL
    /// makes from the number `i`.
    void fill(const std::string& table, std::int64_t count, const std::string& columns, const std::string& values) {
        server.query("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(count) + ") INSERT INTO " + table + " (" + columns + ") SELECT " + values +
                     " FROM n");
    }

    std::size_t countRows(const std::string& table) { return server.query("SELECT * FROM " + table).size(); }

    /// The body of an answer that is expected to be 200.
    static engine::Json jsonOf(const engine::HttpResponse& response) {
        EXPECT_EQ(response.status, 200) << response.body;
        return engine::Json::parse(response.body, nullptr, false);
    }

    test::TestServer server;
    std::string token = server.registerAccount();
};
