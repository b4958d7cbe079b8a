#pragma once

#include <cstdint>
#include <string>

#include "engine/io/JsonFwd.h"

/// The numbers are stored, and sent by the server.
enum class AccountType { kAnonymous, kFacebook, kApple, kGoogle };

/// The player's account on the game server.
struct AccountInfo {
    int id = 0;
    /// Sent with every request; empty while signed out. A secret: never log it.
    std::string token;
    std::string name;
    std::string avatar;
    AccountType type = AccountType::kAnonymous;
    /// When the account was bound to a social sign-in, in seconds since the epoch.
    int64_t ts = 0;

    void clear() { *this = {}; }
};

/// Whether a session token can be kept and sent: not empty, no longer than a few kilobytes (a server's are a few dozen
/// characters, and one that fills the request's head would have every request refused) and fit for a header line.
bool isUsableToken(const std::string& token);

void to_json(engine::Json& json, const AccountInfo& info);
/// Every key is optional.
void from_json(const engine::Json& json, AccountInfo& info);
