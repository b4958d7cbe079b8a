#pragma once

#include <gmock/gmock.h>

#include "Velko/Classes/GameDelegate.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TestServer.h"

/// The framework between a recording Java side, the real local server, and a game that is no more than an account.
class ServicesFixture : public testing::Test {
protected:
    static constexpr int kNow = 1'800'000'000;
    static constexpr int kDay = 24 * 60 * 60;

    /// Change it only while no background work is under way.
    struct Game : orrin::GameDelegate {
        std::string getAccountToken() const override { return token; }
        void signOut() override { ++signOuts; }
        void redeemToken(const std::string& code) override { redeemed.push_back(code); }
        void showPushUpdateDialog() override { ++updatePrompts; }

        std::string token;
        int signOuts = 0;
        std::vector<std::string> redeemed;
        int updatePrompts = 0;
    };

    ServicesFixture() {
        engine::clock::useVirtual(kNow);
        java.answer("getVersion", std::string("1.2.3"));
        java.answer("getBuild", std::string("45"));
        auto delegate = std::make_unique<Game>();
        game = delegate.get();
        game->token = server.registerAccount();
        orrin::setGameDelegate(std::move(delegate));
    }

    ~ServicesFixture() override {
        server.stop();
        settle();
    }

    static void settle() { EXPECT_TRUE(engine::settle(20)); }
    static std::string stored(const std::string& name) { return engine::files::getWritablePath() + name; }

    test::FakeJava java;
    test::TestServer server;
    Game* game;
};
