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

    /// Owes the coins (UserData::oweCoins()) as they take off, together with whatever marks them given, and answers
    /// whether it did; only then do they fly. Without it, they are owed alone. The dialog closes later.
    using OweCoins = std::function<bool(int coins, const std::string& way)>;
    void setOweCoins(OweCoins owe) { _owe = std::move(owe); }

protected:
    void makeContent() override;

private:
    void payCoins();

    kRewardType _type = kRewardType::kCoins;
    int _coins = 0;
    std::string _text;
    OweCoins _owe;
};
