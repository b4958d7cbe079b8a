/*
 * Shows a fixed number of coins in a `PrizeShowcase`; the claim pays them through the showcase,
 * which then fades out and makes the dialog answer 0.
 */
#include "game/player/coins/CoinRewardClaimDialog.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "game/app/Sounds.h"
#include "game/player/coins/CoinHud.h"
#include "game/player/coins/PrizeShowcase.h"

using namespace engine;

bool CoinRewardClaimDialog::init(int amount) {
    // Stored before the base class is set up, since `makeContent` reads it.
    _amount = amount;
    return DialogBase::init(0);
}

void CoinRewardClaimDialog::makeContent() {
    _content = Node::create();
    Sounds::playEffect(Sounds::EffectType::kLuckyDrawCasualPrize);
    if (!CoinHud::findCurrent()) orrin::make<CoinHud>(_content);
    Node* coins = PrizeShowcase::makeCoins("luckydraw/icon_coin_2.png", _amount);
    _showcase = orrin::make<PrizeShowcase>(_content, coins, [this] { claim(); });
}

void CoinRewardClaimDialog::claim() {
    _showcase->payCoins(_amount, "other");
    // Waits 1.7 seconds and fades for 0.3, so the answer comes 2 seconds after the claim.
    _showcase->leave(1.7f, [this] { answer(0); });
}

void CoinRewardClaimDialog::showEnterAnimation(float /*delay*/) {
    setOpacity(0);
}

void CoinRewardClaimDialog::showExitAnimation() {
    orrin::enableCascadeOpacityRecursively(_content);
    _content->runAction(fadeOut(0.1f));
    runAction(sequence(delay(0.1f), removeSelf()));
}
