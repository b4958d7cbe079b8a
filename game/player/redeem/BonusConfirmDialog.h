#pragma once

#include <functional>
#include <string>

#include "Velko/Classes/dialogs/DialogBase.h"

/// What a reward code turned out to be: coins, which it pays, or a line of text. Reports 0 as it closes.
class BonusConfirmDialog : public orrin::DialogBase {
public:
    enum class kRewardType { kMessage, kCoins };

    BonusConfirmDialog();
    bool init(kRewardType type, const std::string& text, int coins = 0);

    /// Runs as the coins take off, from when on they are certain to be credited; the dialog closes later.
    void setOnPaid(std::function<void()> callback) { _onPaid = std::move(callback); }

protected:
    void makeContent() override;

private:
    void payCoins();

    kRewardType _type = kRewardType::kCoins;
    int _coins = 0;
    std::string _text;
    std::function<void()> _onPaid;
};
