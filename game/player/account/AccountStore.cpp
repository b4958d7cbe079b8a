#include "game/player/account/AccountStore.h"

#include <algorithm>
#include <utility>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/net/NetworkUtils.h"
#include "Velko/Classes/services/UserInfoTracker.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "game/app/LoadingLayer.h"
#include "game/events/champion/ChampionManager.h"
#include "game/events/hours/HoursRushManager.h"
#include "game/events/mini/MiniEventManager.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/Settings.h"
#include "game/player/account/CloudSave.h"
#include "game/player/skins/SkinManager.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using orrin::NetworkUtils;
using velko::kSocialPlatform;

namespace {

constexpr const char* kCloudSavePath = "accountData/v2";
/// New accounts that a launch may register of its own accord, after the server refused or rejected a token. A server
/// that always does so is not asked again and again; the next launch tries anew.
constexpr int kRenewalsPerLaunch = 2;

/// One way to sign in.
struct Provider {
    AccountType type;
    kSocialPlatform platform;
    const char* bindPath;
    const char* successEvent;
};

constexpr Provider kProviders[] = {
    {AccountType::kFacebook, kSocialPlatform::kFacebook, "user/bindFacebook", "SignIn_Facebook_success"},
    {AccountType::kApple, kSocialPlatform::kApple, "user/bindApple", "SignIn_Apple_success"},
    {AccountType::kGoogle, kSocialPlatform::kGoogle, "user/bindGoogle", "SignIn_Google_success"},
};

const Provider& providerOf(AccountType socialType) {
    return *std::ranges::find(kProviders, socialType, &Provider::type);
}

std::string recordPath() {
    return files::getWritablePath() + "guid";
}

void answer(const AccountStore::Completion& done, bool result) {
    if (done) done(result);
}

/// Every store that holds progress belongs here. The skins come after the levels and the postcards, because they are
/// loaded again from those.
void clearProgress() {
    UserData::shared()->clearData();
    TravelEventManager::shared()->clearData();
    SkinManager::shared()->clearData();
    MiniEventManager::shared()->clearData();
    HoursRushManager::shared()->clearData();
    ChampionManager::shared()->clearData();
}

}  // namespace

AccountStore* AccountStore::shared() {
    static Immortal<AccountStore> instance;
    return instance.get();
}

AccountStore::AccountStore() {
    loadData();
}

// The record

void AccountStore::loadData() {
    std::optional<AccountInfo> account = tryGet<AccountInfo>(orrin::parseMsgPackFile(recordPath()));
    if (account && !account->token.empty() && !isUsableToken(account->token)) {
        // Every request would go without this token and be refused; as no account, it makes way for a new one.
        log::error("The stored session token cannot be sent; the account will be registered anew");
        account.reset();
    }
    setAccount(std::move(account));
}

void AccountStore::setAccount(std::optional<AccountInfo> account) {
    const std::lock_guard lock(_tokenMutex);
    _account = std::move(account);
}

void AccountStore::saveData() const {
    if (_account) files::writeState(recordPath(), toMsgPack(*_account), files::Access::kOwnerOnly);
}

std::string AccountStore::getToken() const {
    const std::lock_guard lock(_tokenMutex);
    return _account ? _account->token : "";
}

int AccountStore::getAccountId() const {
    return _account ? _account->id : 0;
}

bool AccountStore::isGuest() const {
    return !_account || _account->type == AccountType::kAnonymous;
}

void AccountStore::trackUserId() const {
    if (getAccountId() > 0) Stats::setUserProperty("m_user_id", getAccountId());
}

// Registering

void AccountStore::signInAnonymously(Completion done) {
    if (!getToken().empty()) return answer(done, true);

    _registering.push_back(std::move(done));
    if (_registering.size() == 1) postRegistration();
}

void AccountStore::postRegistration() {
    const Json device{{"package_name", velko::getPackage()}, {"country", velko::getCountry()},
                      {"timezone", velko::getTimeZone()},    {"os", velko::getOsVersion()},
                      {"model", velko::getModel()},          {"adid", velko::getAdjustId()}};
    NetworkUtils::POST("user/register", device, [this](bool ok, const std::string& body) { onRegisterRsp(ok, body); });
}

void AccountStore::onRegisterRsp(bool ok, const std::string& body) {
    // Parsed quietly: a broken reply may still hold a token, which must not reach the log.
    const auto account = tryGet<AccountInfo>(tryParseJson(body).value_or(Json()));
    // A token that cannot be sent as it is would have every request refused, so it is as good as none.
    const bool registered = ok && account && isUsableToken(account->token);
    if (ok && !registered) {
        log::error("The registration gave no session token that can be sent");
        // The server answered, so another registration may well give a good one; those who wait hear of that one.
        if (spendRenewal()) return postRegistration();
    }
    if (registered) {
        setAccount(account);
        saveData();
        trackUserId();
        orrin::UserInfoTracker::onUserInfoChanged();
    }
    for (const Completion& done : std::exchange(_registering, {})) answer(done, registered);
}

bool AccountStore::spendRenewal() {
    if (_renewals < kRenewalsPerLaunch) {
        ++_renewals;
        return true;
    }
    if (!std::exchange(_renewalsSpent, true)) {
        log::error("The server refuses every new account; this launch registers no more, the next one tries again");
    }
    return false;
}

void AccountStore::renewAccount() {
    // A registration under way will do; otherwise this launch would go on without an account.
    if (!getToken().empty() || !_registering.empty() || !spendRenewal()) return;
    signInAnonymously(nullptr);
}

void AccountStore::onTokenRejected() {
    dropAccount();
    renewAccount();
}

void AccountStore::onAccountMissing() {
    renewAccount();
}

// Signing in

bool AccountStore::isSignInAppleSupported() const {
    return velko::isSignInSupported(kSocialPlatform::kApple);
}

void AccountStore::signInFaceBook() {
    startSocialSignIn(AccountType::kFacebook);
}

void AccountStore::signInGoogle() {
    startSocialSignIn(AccountType::kGoogle);
}

void AccountStore::signInApple() {
    startSocialSignIn(AccountType::kApple);
}

void AccountStore::startSocialSignIn(AccountType type) {
    LoadingLayer::show(true, false);
    signInAnonymously([type](bool ok) {
        if (ok) {
            velko::signIn(providerOf(type).platform);
        } else {
            LoadingLayer::disappear();
        }
    });
}

void AccountStore::onFacebookRsp(const std::string& uid, const std::string& accessToken, const std::string& name,
                                 const std::string& avatar) {
    if (uid.empty() || accessToken.empty()) return onSignInFailed();
    bind(AccountType::kFacebook, {{"uid", uid}, {"name", name}, {"avatar", avatar}, {"accessToken", accessToken}});
}

void AccountStore::onGoogleRsp(const std::string& /*uid*/, const std::string& idToken, const std::string& /*name*/,
                               const std::string& /*avatar*/) {
    if (idToken.empty()) return onSignInFailed();
    bind(AccountType::kGoogle, {{"idToken", idToken}});
}

void AccountStore::onAppleAuthRsp(const std::string& uid, const std::string& identityToken,
                                  const std::string& authorizationCode, const std::string& fullName) {
    bind(AccountType::kApple, {{"uid", uid},
                               {"fullName", fullName},
                               {"identityToken", identityToken},
                               {"authorizationCode", authorizationCode}});
}

void AccountStore::bind(AccountType type, const Json& credentials) {
    const auto onReply = [this, type, generation = _generation](bool ok, const std::string& body) {
        if (ok && generation == _generation && handleSignInRsp(type, body)) {
            Stats::onEvent(providerOf(type).successEvent);
        } else {
            onSignInFailed();
        }
    };
    NetworkUtils::POST(providerOf(type).bindPath, credentials, onReply);
}

bool AccountStore::handleSignInRsp(AccountType type, const std::string& body) {
    if (!_account || !tryParseJson(body)) return false;

    // The id and the token stay: the server has tied them to the identity.
    _account->type = type;
    _account->ts = clock::now();
    saveData();
    syncDataFromServer([this](bool /*replaced*/) {
        LoadingLayer::disappear();
        notifyListeners();
    });
    return true;
}

void AccountStore::onSignInFailed() {
    LoadingLayer::disappear();
    Stats::onEvent("SignIn_error");
    notifyListeners();
}

void AccountStore::addListener(AccountListener* listener) {
    _listeners.add(listener);
}

void AccountStore::removeListener(AccountListener* listener) {
    _listeners.remove(listener);
}

void AccountStore::notifyListeners() {
    _listeners.notify([](AccountListener& listener) { listener.onAccountChanged(); });
}

// Signing out

void AccountStore::signOut() {
    dropAccount();
    signInAnonymously(nullptr);
}

void AccountStore::dropAccount() {
    ++_generation;
    if (_account) {
        const AccountType type = _account->type;
        if (type == AccountType::kFacebook || type == AccountType::kGoogle) velko::signOut(providerOf(type).platform);
        {
            const std::lock_guard lock(_tokenMutex);
            _account->clear();
        }
        saveData();
    }
}

void AccountStore::signOutByUser() {
    if (isGuest()) return;
    signOut();
    clearProgress();
    Settings::set(Settings::kCityUnlocked, 0);
    Settings::set(Settings::kCurrentCity, "1");
    orrin::reloadStrings();
}

void AccountStore::clearData() {
    signOut();
    clearProgress();
    Settings::clearAllData();
    // The travel event has just begun anew, and its state was among the user defaults.
    TravelEventManager::shared()->loadData();
    orrin::reloadStrings();
}

// Cloud save

void AccountStore::uploadDataToServer(Completion done) {
    if (isGuest()) return answer(done, false);
    NetworkUtils::POST(kCloudSavePath, cloud_save::makeSnapshot(),
                       [done](bool ok, const std::string& /*body*/) { answer(done, ok); });
}

void AccountStore::syncDataFromServer(Completion done) {
    if (isGuest()) return answer(done, false);
    NetworkUtils::GET(kCloudSavePath, [this, done, generation = _generation](bool ok, const std::string& body) {
        if (!ok || generation != _generation) return answer(done, false);
        const Json reply = orrin::parseJson(body);
        if (!reply.contains("payload")) return answer(done, false);

        const cloud_save::MergeResult merged = cloud_save::merge(reply["payload"]);
        if (merged.upload) uploadDataToServer();
        answer(done, merged.restart);
    });
}
