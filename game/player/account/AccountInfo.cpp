/*
 * Converts the account record to and from JSON, and decides which session tokens are fit to use.
 */
#include "game/player/account/AccountInfo.h"

#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace {

constexpr std::size_t kMaxTokenBytes = 4096;

}  // namespace

bool isUsableToken(const std::string& token) {
    // Exactly 4096 bytes still passes, 4097 does not; isHeaderValue() runs last, so it never sees
    // an oversized text.
    return !token.empty() && token.size() <= kMaxTokenBytes && isHeaderValue(token);
}

void to_json(Json& json, const AccountInfo& info) {
    json = {{"avatar", info.avatar}, {"id", info.id}, {"name", info.name},
            {"token", info.token},   {"ts", info.ts}, {"type", info.type}};
}

void from_json(const Json& json, AccountInfo& info) {
    // Each key must match its twin in to_json(), or a saved field is lost on loading.
    readField(json, "avatar", info.avatar);
    readField(json, "id", info.id);
    readField(json, "name", info.name);
    readField(json, "token", info.token);
    readField(json, "ts", info.ts);
    readField(json, "type", info.type);
}
