#pragma once

#include <memory>
#include <string>

#include "engine/io/JsonFwd.h"

namespace engine {
class Node;
}

namespace orrin {

class NodeMaker;

/// All that the framework needs of the game built on it. The game installs its own at launch; until then, and in the
/// framework's tests, these defaults stand for a silent game without an account or ads.
class GameDelegate {
public:
    virtual ~GameDelegate() = default;

    // Sound and settings
    virtual void playClickSound() {}
    /// Plays a sound file once, if the player has sound on.
    virtual void playEffect(const std::string& /*path*/) {}
    virtual bool isVibrateOn() const { return true; }

    // Account
    /// The session token; empty while there is no account.
    virtual std::string getAccountToken() const { return {}; }
    /// 0 while there is no account.
    virtual int getAccountId() const { return 0; }
    /// The server no longer accepts the token.
    virtual void signOut() {}
    /// The server wants an account for what a request without a token asked.
    virtual void onAccountMissing() {}

    // Ads
    /// In design pixels; 0 without a banner.
    virtual float getBannerAdHeight() const { return 0; }
    virtual bool isBannerOnTop() const { return false; }

    // Deep links
    virtual void redeemToken(const std::string& /*code*/) {}
    virtual void showPushUpdateDialog() {}

    // Layouts
    /// The node for a layout element of one of the game's own types; null for any other element.
    virtual engine::Node* makeCustomNode(NodeMaker& /*maker*/, const engine::Json& /*element*/) { return nullptr; }
};

/// The installed delegate. It lives until the next `setGameDelegate`.
GameDelegate& game();

/// Call before any other thread runs. Null puts the defaults back.
void setGameDelegate(std::unique_ptr<GameDelegate> delegate);

}  // namespace orrin
