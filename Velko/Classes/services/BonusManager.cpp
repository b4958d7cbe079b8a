/*
 * Trades a bonus token for rewards through the server and remembers on this device which tokens
 * are spent. A redemption checks the set of spent tokens, asks the server with a GET and hands the
 * rewards to the callback. Only when that answers true does the token enter the set, which is
 * saved to a file before a POST tells the server. Refusals show a dialog and call back with false.
 */
#include "Velko/Classes/services/BonusManager.h"

#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/voui/ConfirmDialog.h"
#include "engine/core/Immortal.h"
#include "engine/io/Files.h"
#include "engine/net/Url.h"

using namespace engine;
using orrin::NetworkUtils;

namespace {

/// No escape keeps "." and ".." from being read as steps in a path.
bool isPathSegment(const std::string& token) {
    return !token.empty() && token != "." && token != "..";
}

std::string consumePath(const std::string& token) {
    return "bonus/consume/" + percentEncode(token);
}

void refuse(const BonusManager::Callback& callback) {
    voui::ConfirmDialog::Builder(orrin::L_STR("VELKO_BONUS_CLAIMED_DESC")).show();
    if (callback) callback(false, "");
}

bool isObjectOrNull(const Json& value) {
    return value.is_object() || value.is_null();
}

}  // namespace

BonusManager* BonusManager::shared() {
    static Immortal<BonusManager> instance;
    return instance.get();
}

void BonusManager::redeemToken(const std::string& token, Callback callback) {
    if (!isPathSegment(token)) return;
    if (isTokenConsumed(token)) return refuse(callback);
    NetworkUtils::GET(consumePath(token) + "/multiple", [this, token, callback](bool ok, const std::string& body) {
        if (ok) onReply(token, orrin::parseJson(body), callback);
    });
}

void BonusManager::onReply(const std::string& token, const Json& reply, const Callback& callback) {
    const Json& payload = member(reply, "payload");
    // A reply or payload that is an array, a text or a number ends here: no dialog, no callback,
    // and the token stays unspent.
    if (!isObjectOrNull(reply) || !isObjectOrNull(payload)) return;
    // Another redemption of the same token may have been answered while this one was under way.
    if (member(payload, "status") != 0 || isTokenConsumed(token)) return refuse(callback);
    // Without a callback, or when it answers false, the token is not recorded and can be redeemed
    // again.
    if (callback && callback(true, member(payload, "rewards"))) consumeToken(token);
}

void BonusManager::consumeToken(const std::string& token) {
    if (!isPathSegment(token)) return;
    _consumedTokens.insert(token);
    saveConsumedTokens();
    NetworkUtils::POST(consumePath(token), std::string(), nullptr);
}

void BonusManager::loadConsumedTokens() {
    _consumedTokens.clear();
    const Json stored = orrin::parseMsgPackFile(getDataFile());
    for (const Json& token : optArray(stored, "tokens")) {
        // The first entry that is not text ends the reading; the tokens before it are kept.
        if (!token.is_string()) break;
        _consumedTokens.insert(token.get<std::string>());
    }
}

void BonusManager::saveConsumedTokens() const {
    files::writeState(getDataFile(), toMsgPack({{"tokens", _consumedTokens}}));
}

std::string BonusManager::getDataFile() {
    return files::getWritablePath() + "vk_bns";
}
