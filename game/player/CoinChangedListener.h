#pragma once

class CoinChangedListener {
public:
    /// Called on every update of the balance, also when it stayed the same.
    virtual void onCoinChanged(int coins) = 0;

protected:
    ~CoinChangedListener() = default;
};
