#include "game/player/coins/CoinRewardClaimDialog.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/ShallowTouches.h"
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/player/UncachedSprite.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr Vec2 kCoinOffset{0, 110};

}  // namespace

bool CoinRewardClaimDialog::init(int amount) {
    _amount = amount;
    return DialogBase::init(0);
}

void CoinRewardClaimDialog::makeContent() {
    _content = Node::create();
    _veil = orrin::make<LayerColor>(_content, Color4B(kBlack, 224));
    Sounds::playEffect(Sounds::EffectType::kLuckyDrawCasualPrize);
    if (!CoinHud::findCurrent()) orrin::make<CoinHud>(_content);

    // The prize lies beside the veil and not on it, or it would be as translucent as the veil.
    _prize = orrin::make<Node>(_content);
    Align(orrin::make<ParticleSystem>(_prize, "particle/done_flower.plist"))
        .center({0, orrin::getScreenHeight() / 2 + 30});
    makeCoin();

    _claimButton = orrin::make<ClaimButton>(_prize);
    _claimButton->setStyle(ClaimButton::kGreen);
    _claimButton->setText(orrin::L_STR("CLAIM"));
    _claimButton->setCallBack([this] { claim(); });
    Align(_claimButton).center({0, -290});
    _claimButton->setOpacity(0);
    _claimButton->runAction(sequence(delay(0.5f), fadeIn(0.3f)));
}

void CoinRewardClaimDialog::makeCoin() {
    Sprite* coin = orrin::make<Sprite>(_prize);
    coin->setSpriteFrame("luckydraw/icon_coin_2.png");
    Align(coin).center(kCoinOffset);
    coin->setScale(0);
    coin->runAction(scaleTo(0.3f, 1));
    _coin = coin;

    Label* amount = orrin::makeBoldLabel(coin, std::to_string(_amount), 55);
    amount->enableOutline(Color3B::hex(0x744B1B), 3);
    amount->setPosition(coin->getContentSize().width / 2, -38);

    if (Sprite* light = makeUncachedSprite(coin, "res/img_light.png")) {
        light->setLocalZOrder(-1);
        light->setScale(1.3f);
        Align(light).center();
        light->runAction(repeatForever(rotateBy(0.1f, 2.5f)));
    }

    if (auto* burst = orrin::make<ParticleSystem>(_prize, "particle/lucky_draw_gift.plist")) {
        burst->setAutoRemoveOnFinish(true);
        Align(burst).center(kCoinOffset);
    }
    _stars = orrin::make<ParticleSystem>(_prize, "particle/gift_star.plist");
    Align(_stars).center(kCoinOffset);
}

void CoinRewardClaimDialog::claim() {
    orrin::make<orrin::ShallowTouches>(_prize);
    _claimButton->runAction(fadeOut(0.3f));
    _coin->runAction(sequence(scaleBy(0.2f, 1.5f), scaleTo(0.25f, 0)));
    if (_stars) _stars->runAction(sequence(delay(0.15f), removeSelf()));

    runAction(sequence(delay(0.2f), call([this] { CoinAnimation::show(_amount, {0, 100}, "other"); })));
    _veil->runAction(sequence(delay(1.7f), fadeOut(0.3f), call([this] {
                                  notifyCallback(0);
                                  dismiss();
                              })));
}

void CoinRewardClaimDialog::showEnterAnimation(float /*delay*/) {
    setOpacity(0);
}

void CoinRewardClaimDialog::showExitAnimation() {
    orrin::enableCascadeOpacityRecursively(_content);
    _content->runAction(fadeOut(0.1f));
    runAction(sequence(delay(0.1f), removeSelf()));
}
