/*
 * Builds a card with a title, a text, a close button and a bar that fills up, and reports how it
 * ended. The result starts as closed early, and only the end of the bar's action changes it, so
 * every other way out counts as early.
 */
#include "host/java/AdCard.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"

using namespace engine;
using orrin::Align;

namespace host {
namespace {

constexpr uint8_t kBackdropOpacity = 215;
constexpr float kTextWidth = 500;
constexpr float kSmallestFont = 20;
constexpr Color4B kInk{0x27, 0x32, 0x4D, 255};
constexpr Color4B kSlate{0x4A, 0x5F, 0x96, 255};

// The bar fills the track that is drawn on the card.
constexpr Vec2 kBarStart{74, 72};
constexpr Size kEmptyBar{28, 28};
constexpr Size kFullBar{452, 28};
constexpr Rect kBarInsets{14, 13, 2, 2};

}  // namespace

void AdCard::makeContent() {
    _bgOpacity = kBackdropOpacity;
    _animationStyle = AnimationStyle::kPop;
    setCloseOnBack(true);

    _content = Sprite::create("res/ad_card/card.png");
    // Without its picture the card stays empty: no countdown starts and there is no close button.
    if (!_content) return;
    Align(_content).center();
    addText("AD_CARD_TITLE", 262, 64, 46, kInk);
    addText("AD_CARD_TEXT", 168, 100, 30, kSlate);
    addCountdown();

    auto* close = orrin::make<orrin::FlatButton>(_content, "res/ad_card/close");
    // findTarget in SceneSurvey.cpp looks nodes up by such names.
    close->setName("btn_ad_close");
    close->setPosition(_content->getContentSize().width - 62, _content->getContentSize().height - 62);
    close->setCallBack([this] { dismiss(); });
}

void AdCard::addText(const std::string& key, float y, float height, float fontSize, Color4B color) {
    Label* label = orrin::makeBoldLabel(_content, orrin::L_STR(key), fontSize, color);
    label->setHorizontalAlignment(TextHAlignment::kCenter);
    orrin::scaleToFit(label, {kTextWidth, height}, kSmallestFont);
    label->setPosition(_content->getContentSize().width / 2, y);
}

void AdCard::addCountdown() {
    auto* bar = orrin::make<Scale9Sprite>(_content, "res/ad_card/bar.png", kBarInsets);
    // Anchored at its left edge, the bar grows to the right only, from 28 wide to 452, and so ends
    // at x = 74 + 452 = 526.
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(kBarStart);
    bar->setContentSize(kEmptyBar);
    bar->runAction(sequence(resizeTo(kSeconds, kFullBar), call([this] {
                                // The result has to be set before dismiss, which leads to the
                                // report.
                                _result = kWatched;
                                dismiss();
                            })));
}

void AdCard::showExitAnimation() {
    // The card leaves its parent before it reports, so whoever is told finds it gone;
    // DesktopAds::showCard goes by the parent to see whether a card still runs.
    removeFromParent();
    notifyCallback(_result);
}

}  // namespace host
