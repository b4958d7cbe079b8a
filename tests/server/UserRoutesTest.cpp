#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "server/routes/AccountBounds.h"
#include "tests/server/ServerFixture.h"

using namespace engine;
using namespace server::accounts;

namespace {

class UserRoutes : public ServerFixture {
protected:
    int registerDevice(const std::string& body = R"({"model": "x"})") {
        const std::string account = std::exchange(token, "");
        const int status = send(Method::kPost, "user/register", body, {kJson}).status;
        token = account;
        return status;
    }

    std::size_t countAccounts() { return countRows("accounts"); }

    /// Accounts made without a request, as if they had registered long ago.
    void addAccounts(std::int64_t count) {
        fill("accounts", count, "token_digest, device, created_at", "'earlier' || i, '{}', 0");
    }

    /// A JSON object of exactly `bytes` bytes.
    static std::string deviceOf(std::size_t bytes) {
        const std::string shell = R"({"model": ""})";
        return R"({"model": ")" + std::string(bytes - shell.size(), 'x') + "\"}";
    }
};

TEST_F(UserRoutes, RegistrationTakesOnlyASmallBodyOfJson) {
    const std::size_t before = countAccounts();
    struct Case {
        std::string body;
        std::vector<std::string> headers;
        int status;
    };
    // What a web page sends without asking first, and what is too large to be a device's description.
    const Case refused[] = {
        {"", {}, 400},
        {"", {"Content-Type: text/plain"}, 400},
        {"", {kJson}, 400},
        {R"({"model": "x"})", {"Content-Type: text/plain"}, 400},
        {R"({"model": "x"})", {"Content-Type: application/x-www-form-urlencoded"}, 400},
        {"[]", {kJson}, 400},
        {deviceOf(kMaxDeviceBytes + 1), {kJson}, 413},
        {deviceOf(31 << 20), {kJson}, 413},
    };
    token.clear();
    for (const auto& [body, headers, status] : refused) {
        EXPECT_EQ(send(Method::kPost, "user/register", body, headers).status, status) << body.substr(0, 20);
    }
    EXPECT_EQ(countAccounts(), before);

    EXPECT_EQ(registerDevice(deviceOf(kMaxDeviceBytes)), 200);
    EXPECT_EQ(registerDevice("{}"), 200);
    EXPECT_EQ(countAccounts(), before + 2);
}

TEST_F(UserRoutes, NewAccountsComeAtABoundedRate) {
    // The window is counted in the server's wall seconds: held still, so that the machine's own clock, which may be
    // stepped back or on while the test runs, moves it only where the test says.
    clock::useVirtual(clock::now());
    for (int account = 0; account < kAccountsPerWindow; ++account) ASSERT_EQ(registerDevice(), 200);
    const std::size_t made = countAccounts();
    EXPECT_EQ(registerDevice(), 429);

    // Deleting one makes no room in the same window.
    EXPECT_EQ(send(Method::kDelete, "user").status, 200);
    EXPECT_EQ(registerDevice(), 429);
    EXPECT_EQ(countAccounts(), made - 1);

    clock::jump(kRateSeconds - 1);
    EXPECT_EQ(registerDevice(), 429);
    clock::jump(1);
    EXPECT_EQ(registerDevice(), 200);

    // A clock set back a day leaves a window that it can fill again.
    clock::jump(-24 * 60 * 60);
    for (int account = 0; account < kAccountsPerWindow; ++account) ASSERT_EQ(registerDevice(), 200);
    EXPECT_EQ(registerDevice(), 429);
}

TEST_F(UserRoutes, AccountsInAllAreBoundedAndADeletedOneMakesRoom) {
    addAccounts(kAccountsInAll - 2 - static_cast<std::int64_t>(countAccounts()));
    EXPECT_EQ(registerDevice(), 200);
    EXPECT_EQ(countAccounts(), static_cast<std::size_t>(kAccountsInAll - 1));
    EXPECT_EQ(registerDevice(), 200);
    EXPECT_EQ(registerDevice(), 429);
    EXPECT_EQ(countAccounts(), static_cast<std::size_t>(kAccountsInAll));

    EXPECT_EQ(send(Method::kDelete, "user").status, 200);
    EXPECT_EQ(registerDevice(), 200);
}

TEST_F(UserRoutes, DetailsOfAnAccountAreBounded) {
    for (const char* kind : {"user/installRef", "user/extInfo"}) {
        EXPECT_EQ(post(kind, deviceOf(kMaxDetailsBytes + 1)).status, 413) << kind;
        EXPECT_EQ(post(kind, deviceOf(kMaxDetailsBytes)).status, 200) << kind;
    }
    EXPECT_EQ(server.query("SELECT * FROM user_details").size(), 2u);

    // Of all accounts together: the details of others leave room for 100 bytes, and what an account replaces makes
    // room for what replaces it. They are stored without the blank after the colon, a byte shorter than sent.
    server.query("DELETE FROM user_details");
    server.registerAccount();
    server.query("INSERT INTO user_details SELECT MAX(id), 'extInfo', '{}', " +
                 std::to_string(kDetailsBytesInAll - 100) + " FROM accounts");
    EXPECT_EQ(post("user/extInfo", deviceOf(102)).status, 413);
    EXPECT_EQ(post("user/extInfo", deviceOf(101)).status, 200);
    EXPECT_EQ(post("user/extInfo", deviceOf(100)).status, 200);
    EXPECT_EQ(post("user/installRef", deviceOf(14)).status, 413);
    EXPECT_EQ(server.query("SELECT SUM(bytes) AS bytes FROM user_details")[0]["bytes"], kDetailsBytesInAll - 1);
}

}  // namespace
