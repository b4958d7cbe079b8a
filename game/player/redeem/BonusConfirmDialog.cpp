/*
 * Shows either a coin reward or a message in one shared layout, and answers 0 after OK. A message
 * closes at once; coins are first owed, through `_owe` if it was set, and then flown to the
 * counter.
 */
#include "game/player/redeem/BonusConfirmDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/io/Json.h"
#include "engine/text/Label.h"
#include "game/player/coins/CoinAmounts.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"

using namespace engine;

BonusConfirmDialog::BonusConfirmDialog() {
    _bgOpacity = 204;
}

bool BonusConfirmDialog::init(kRewardType type, const std::string& text, int coins) {
    // The fields are filled before the base class is set up, because `makeContent` chooses and
    // fills the layout from them.
    _type = type;
    _text = text;
    _coins = coins;
    return DialogBase::init(0);
}

void BonusConfirmDialog::makeContent() {
    const bool paysCoins = _type == kRewardType::kCoins;
    _content = orrin::makeNodeWithXml(nullptr, "layout/confirm_dialog.xml", {{"height", paysCoins ? "575" : "480"}});

    if (Node* unused = orrin::findChildById(_content, paysCoins ? "label_text" : "sprite_coin"))
        unused->setVisible(false);
    if (auto* label = orrin::findChildById<Label>(_content, paysCoins ? "coin_num" : "label_text")) {
        label->setString(paysCoins ? std::to_string(_coins) : _text);
    }
    if (paysCoins && !CoinHud::findCurrent()) orrin::make<CoinHud>(this);
    orrin::onClick(_content, "btn_ok", [this, paysCoins] { paysCoins ? payCoins() : answer(0); });
}

void BonusConfirmDialog::payCoins() {
    // Blocks further touches, so that a second press of OK cannot start another payment during the
    // 2 seconds until the answer.
    addChild(engine::create<orrin::ShallowTouches>(), orrin::ShallowTouches::kZOrder);
    const auto pay = [this] {
        constexpr const char* kWay = "other";
        if (!_owe) {
            CoinAnimation::show(_coins, {0, 100}, kWay);
        } else if (coins::isGain(_coins, kWay) && _owe(_coins, kWay)) {
            // A credit that cannot be made leaves the code unused.
            CoinAnimation::showOwed(_coins, {0, 100}, kWay);
        }
    };
    runAction(sequence(delay(0.2f), call(pay), delay(1.8f), call([this] { answer(0); })));
}
