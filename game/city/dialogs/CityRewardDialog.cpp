/*
 * Keeps a reward and pays it out for the celebration dialogs built on this class. A subclass calls
 * makeStage before it puts anything into _content, and makeClaimButton supplies the press that
 * pays.
 */
#include "game/city/dialogs/CityRewardDialog.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "game/city/City.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/results/ResultStyle.h"

using namespace engine;

bool CityRewardDialog::init(const BlockReward& reward, float delay) {
    // Stored before the base class starts, so that whatever it calls in a subclass finds the
    // reward in place.
    _reward = reward;
    _coins = reward.coins;
    return DialogBase::init(delay);
}

void CityRewardDialog::makeStage() {
    _content = Node::create();
    addChild(_content, 1);
}

void CityRewardDialog::showFireworks() {
    // With another kind of scene running, the cast gives null and there are no fireworks.
    if (auto* city = dynamic_cast<City*>(Director::get().getRunningScene())) city->showFireworks();
}

ClaimButton* CityRewardDialog::makeClaimButton(float y, std::function<void()> onClaim) {
    ClaimButton* button = results::makeMainButton(_content, "CLAIM", 420, y);
    button->setName("FlatButton1");
    button->setCallBack([this, button, onClaim = std::move(onClaim)] {
        onClaim();
        results::retire(button);
        // A reward that another offer has paid flies no coins.
        if (UserData::shared()->claimBlockReward(_reward))
            CoinAnimation::showOwed(_coins, results::kCoinsFrom, "build");
        // Runs whether or not the claim paid, so the dialog reports 0 either way.
        runAction(sequence(delay(results::kPayoutSeconds), call([this] { answer(0); })));
    });
    return button;
}

void CityRewardDialog::showExitAnimation() {
    stopAllActions();
    fadeOutAndRemove(this);
}
