#include "game/player/redeem/RedeemStore.h"

#include <functional>
#include <memory>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/util/Make.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/WholeNumbers.h"
#include "engine/net/Url.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/scene/GameScene.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinAmounts.h"
#include "game/player/redeem/BonusConfirmDialog.h"

using namespace engine;
using orrin::L_FMT;
using orrin::L_STR;
using RewardType = BonusConfirmDialog::kRewardType;

namespace {

constexpr const char* kPleaseUpgrade = "Please upgrade to the latest version.";

/// Where versions before this one kept the codes used.
std::string consumedPath() {
    return files::getWritablePath() + "redeem";
}

/// The code comes from a link, so it must not be able to name another path.
std::string requestPath(const std::string& token) {
    return "bonus/consume/" + percentEncode(token);
}

void report(const std::string& token, const char* reason) {
    Stats::onEvent("RedeemToken", {{"token", token}, {"reason", reason}});
}

/// Links arrive as the splash hands over to the level, so these dialogs ride through the scene change. Links can come
/// in a burst, so a dialog of the same kind as one that is open is not shown again; null then.
BonusConfirmDialog* showDialog(const std::string& kind, RewardType type, const std::string& text, int coins = 0) {
    auto* dialog = orrin::showOneOfKind<BonusConfirmDialog>(kind, type, text, coins);
    if (dialog) dialog->setKeepDuringTransition();
    return dialog;
}

/// What a code offers, which the player takes or leaves: one at a time. A code whose offer is not shown stays unused,
/// so its link can be followed again.
constexpr const char* kOffer = "reward offer";

BonusConfirmDialog* showOffer(RewardType type, const std::string& text, int coins = 0) {
    BonusConfirmDialog* dialog = showDialog(kOffer, type, text, coins);
    if (!dialog) log::info("Reward code: another offer is open, so this one is left unused");
    return dialog;
}

/// A line that asks nothing of the player ("expired", "already claimed"), shown once while it is open.
void showNotice(const std::string& text) {
    showDialog("notice: " + text, RewardType::kMessage, text);
}

/// A code that moves the player to another place in the game, once they have agreed.
struct Jump {
    const char* type;
    /// A string key with one "%d".
    const char* prompt;
    /// False leaves the code unconsumed. Runs inside the write that marks the code used.
    bool (*apply)(int count);
};

/// Only to a level that this version has: past its last one a jump would land on a replay, and at the largest numbers
/// the counts of levels would wrap.
bool jumpToLevel(int level) {
    const int levels = PuzzleStore::shared()->getPuzzleCount();
    if (level <= levels && PuzzleStore::fixPuzzleIndex(level)) return true;
    if (level > levels) log::warn("Reward code: level %d is past the last of %d levels, and is refused", level, levels);
    showNotice(L_STR(kPleaseUpgrade));
    return false;
}

/// Only to an event that the game can be at, as with levels.
bool jumpToEvent(int index) {
    if (index > TravelEventManager::kLastEventIndex) {
        log::warn("Reward code: event %d is past the last, %d, and is refused", index,
                  TravelEventManager::kLastEventIndex);
        showNotice(L_STR(kPleaseUpgrade));
        return false;
    }
    if (index > 0) TravelEventManager::shared()->updateFinishEventIndex(index - 1);
    return true;
}

bool jumpToEventStage(int stage) {
    TravelEventManager* travel = TravelEventManager::shared();
    if (!travel->getActiveEvent()) return false;
    if (stage < 0 || stage > travel->getPieceTotalStage()) {
        log::warn("Reward code: stage %d is not one of the 0 to %d of a piece, and is refused", stage,
                  travel->getPieceTotalStage());
        return false;
    }
    travel->setCurEventStage(stage);
    return true;
}

constexpr Jump kJumps[] = {
    {"PUZZLEINDEX", "Go to level %d.", jumpToLevel},
    {"EVENTINDEX", "Go to event %d.", jumpToEvent},
    {"EVENTPROGRESS", "Go to event progress %d.", jumpToEventStage},
};

}  // namespace

/// One code on its way from the link to its reward. The request holds it and then the dialog; while it lives, the same
/// code is ignored.
class RedeemStore::Redemption : public std::enable_shared_from_this<Redemption> {
public:
    Redemption(RedeemStore& store, std::string token) : _store(store), _token(std::move(token)) {
        _store._redeeming.insert(_token);
    }
    Redemption(const Redemption&) = delete;
    Redemption& operator=(const Redemption&) = delete;
    ~Redemption() { _store._redeeming.erase(_token); }

    void onReply(const Json& reply) {
        if (!reply.is_null() && !reply.is_object()) return report(_token, "unknow");
        if (member(reply, "status") != 0) {
            report(_token, "expired");
            showNotice(L_STR("The reward is expired."));
            return;
        }
        report(_token, "success");

        const Json& content = member(reply, "content");
        const std::string type = opt(content, "type", "");
        // A count of 2.5 would be cut to 2, and one of 1e300 or "12" read as nothing: neither is what the server meant.
        const std::optional<int> count = readWhole(content, "count", {.source = "Reward code"});
        if (!count) return report(_token, "unknow");
        if (type == "COIN") {
            // A count below one coin would take coins away: it is no reward that this game knows.
            if (!coins::isReward(*count, "content.count")) return report(_token, "unknow");
            return offerCoins(*count);
        }
        for (const Jump& jump : kJumps) {
            if (type == jump.type) return offerJump(jump, *count);
        }
        report(_token, "upgrade");
        showNotice(L_STR(kPleaseUpgrade));
    }

private:
    void offerCoins(int coins) {
        BonusConfirmDialog* dialog = showOffer(RewardType::kCoins, "", coins);
        if (!dialog) return;
        // The coins are owed in the same write that uses the code: a kill during the flight leaves them to the next
        // launch, and the same link then finds the code used.
        dialog->setOweCoins([self = shared_from_this()](int amount, const std::string& way) {
            return self->_store.consumeToken(self->_token, [&] { return UserData::shared()->oweCoins(amount, way); });
        });
    }

    void offerJump(const Jump& jump, int count) {
        BonusConfirmDialog* dialog = showOffer(RewardType::kMessage, L_FMT(jump.prompt, count));
        if (!dialog) return;
        dialog->setCallback([self = shared_from_this(), apply = jump.apply, count](int /*result*/) {
            if (!self->_store.consumeToken(self->_token, [&] { return apply(count); })) return;
            if (GameScene* level = GameScene::getCurrent()) level->restartGame(false);
        });
    }

    RedeemStore& _store;
    const std::string _token;
};

RedeemStore* RedeemStore::shared() {
    static Immortal<RedeemStore> instance;
    return instance.get();
}

RedeemStore::RedeemStore() {
    adoptConsumedTokens();
    // A code used while the disk was full is told once its mark has reached the file.
    UserData::shared()->setOnSavedAgain([this] { tellServer(); });
}

void RedeemStore::redeemToken(const std::string& token) {
    // No escape keeps the last two from being read as steps in the path.
    if (token.empty() || token == "." || token == "..") return;
    report(token, "show");
    if (isTokenConsumed(token)) {
        report(token, "claimed");
        showNotice(L_STR("You have already claimed the reward."));
        return;
    }
    if (_redeeming.contains(token)) return;

    const auto redemption = std::make_shared<Redemption>(*this, token);
    orrin::NetworkUtils::GET(requestPath(token), [redemption](bool ok, const std::string& body) {
        if (ok) redemption->onReply(orrin::parseJson(body));
    });
}

bool RedeemStore::isTokenConsumed(const std::string& token) {
    return UserData::shared()->isCodeRedeemed(token);
}

bool RedeemStore::consumeToken(const std::string& token, const std::function<bool()>& grant) {
    if (!saveConsumedToken(token, grant)) return false;
    tellServer();
    return true;
}

bool RedeemStore::saveConsumedToken(const std::string& token, const std::function<bool()>& grant) {
    // What the code gives and its mark go into one transaction of "game.db": a kill between two files could pay twice.
    return UserData::shared()->redeemCode(token, grant);
}

void RedeemStore::tellServer() {
    for (const std::string& token : UserData::shared()->getCodesToTell()) {
        if (!_telling.insert(token).second) continue;
        // The store lives as long as the process, so the answer may reach it whenever it comes.
        orrin::NetworkUtils::POST(requestPath(token), std::string(), [this, token](bool ok, const std::string& body) {
            _telling.erase(token);
            log::info("consume rsp: %s", body.c_str());
            // Any answer is the server's word: it knows of the code now, or never will (an unknown or expired one).
            if (ok) UserData::shared()->markCodeTold(token);
        });
    }
}

void RedeemStore::adoptConsumedTokens() {
    const std::string path = consumedPath();
    if (!files::exists(path)) return;
    const auto tokens = opt<std::vector<std::string>>(orrin::parseMsgPackFile(path), "tokens");
    const bool adopted = UserData::shared()->transaction([&] {
        for (const std::string& token : tokens) UserData::shared()->recordRedeemedCode(token);
    });
    // Only once the database holds them: until then the next launch takes them over again.
    if (!adopted)
        return log::warn("Reward codes: the %zu codes of \"redeem\" wait for room to be taken over", tokens.size());
    log::info("Reward codes: took over the %zu codes of \"redeem\"", tokens.size());
    files::remove(path);
}
