#pragma once

class AccountListener {
public:
    /// An attempt to sign in has ended; AccountStore::isGuest() tells how.
    virtual void onAccountChanged() = 0;

protected:
    ~AccountListener() = default;
};
