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

void to_json(engine::Json& json, const AccountInfo& info);
/// Every key is optional.
void from_json(const engine::Json& json, AccountInfo& info);
