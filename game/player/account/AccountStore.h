#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/ListenerList.h"
#include "game/player/account/AccountInfo.h"
#include "game/player/account/AccountListener.h"

/// The player's account, kept in the file "guid": anonymous from the first launch, and bound to a social sign-in when
/// the player wants their progress saved on the server. Main thread only, but for getToken().
class AccountStore {
public:
    /// May be empty.
    using Completion = std::function<void(bool)>;

    static AccountStore* shared();

    /// A stored token that cannot be sent counts as no account, so that the launch registers a new one.
    void loadData();
    void saveData() const;

    /// Requests made in the background read it too.
    std::string getToken() const;
    int getAccountId() const;
    bool isGuest() const;
    void trackUserId() const;
    bool isSignInAppleSupported() const;

    /// Makes sure that an account exists. Answers at once when one does; joins a registration that is under way.
    void signInAnonymously(Completion done);

    /// These cover the screen until the attempt ends, which the listeners hear.
    void signInFaceBook();
    void signInGoogle();
    void signInApple();

    // The platform's answers. Empty texts mean that the player cancelled.
    void onFacebookRsp(const std::string& uid, const std::string& accessToken, const std::string& name,
                       const std::string& avatar);
    void onGoogleRsp(const std::string& uid, const std::string& idToken, const std::string& name,
                     const std::string& avatar);
    void onAppleAuthRsp(const std::string& uid, const std::string& identityToken, const std::string& authorizationCode,
                        const std::string& fullName);

    /// Swaps the account for a new anonymous one and keeps the progress.
    void signOut();
    /// The server has rejected the token: signs out, and registers anew unless this launch has done so too often.
    void onTokenRejected();
    /// The server wanted an account that a request went without: registers, on the same terms.
    void onAccountMissing();
    /// Leaves a social account. The progress stays with that account, so the device starts over.
    void signOutByUser();
    /// Deletes everything that the game knows of the player, settings included.
    void clearData();

    /// Listeners are not owned: remove one before it dies.
    void addListener(AccountListener* listener);
    void removeListener(AccountListener* listener);

    /// Posts a snapshot of the progress. A guest has no cloud save: false at once.
    void uploadDataToServer(Completion done = nullptr);
    /// Merges the server's snapshot in. True only when that changed the level to play or a skin that is worn.
    void syncDataFromServer(Completion done = nullptr);

private:
    friend class engine::Immortal<AccountStore>;

    AccountStore();

    void setAccount(std::optional<AccountInfo> account);
    void postRegistration();
    void onRegisterRsp(bool ok, const std::string& body);
    /// False once the launch has registered of its own accord as often as it may.
    bool spendRenewal();
    void renewAccount();
    void dropAccount();
    void startSocialSignIn(AccountType type);
    void bind(AccountType type, const engine::Json& credentials);
    bool handleSignInRsp(AccountType type, const std::string& body);
    void onSignInFailed();
    void notifyListeners();

    std::optional<AccountInfo> _account;
    /// Held to replace the record and to read its token.
    mutable std::mutex _tokenMutex;
    engine::ListenerList<AccountListener> _listeners;
    /// Who waits for the registration under way; empty when there is none.
    std::vector<Completion> _registering;
    /// Rises with every sign-out, so that a late reply for an earlier account can be told and dropped.
    unsigned _generation = 0;
    /// Registrations made of the store's own accord in this launch.
    int _renewals = 0;
    /// Whether the log has heard that there are to be no more.
    bool _renewalsSpent = false;
};
