/*
 * Builds the main button and the link of a result, and remembers both so that they can be enabled
 * or faded out together. makeVideoButton is makeButton with a multiplied sum and a video tag. The
 * pointers don't own the buttons, so the parent must keep them alive for as long as setEnabled or
 * hide may be called.
 */
#include "game/events/RewardChoice.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Saturated.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "game/player/coins/ClaimButton.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::Align;

ClaimButton* RewardChoice::makeButton(Node* parent, int style, const std::string& caption, const std::string& sum,
                                      float y) {
    // Replaces the remembered button; after a second call, setEnabled and hide reach the newer one
    // alone.
    _button = orrin::make<ClaimButton>(parent);
    _button->setName("btn_main");
    _button->setStyle(style);
    _button->configure([&] {
        _button->setIcon("common/img_coins_1");
        _button->setIconScale(0.36f);
        _button->setIconOffset({-5, -10});
        _button->setLabelOffset({5, -10});
        _button->setText(sum);
        _button->enableAutoScale(420);
    });
    // The caption is a second label 42 above the middle, over the sum. It copies the button's text
    // colour, so the style has to be set before this.
    _button->label2 = orrin::makeBoldLabel(_button->createChildNode(), caption, 30, _button->getTextColor());
    Align(_button->label2).center({0, 42});

    Align(_button).center({0, y});
    results::appear(_button, results::startBeating(_beatDelay));
    return _button;
}

ClaimButton* RewardChoice::makeVideoButton(Node* parent, int coins, int times, float y) {
    // With 50 coins and 3 times, the caption's number is 3 and the sum reads "+150".
    makeButton(parent, ClaimButton::kGreen, orrin::L_FMT("CLAIM x %d", times),
               format("+%d", orrin::multiplied(coins, times)), y);
    results::addVideoTag(*_button);
    return _button;
}

orrin::FlatButton* RewardChoice::makeLink(Node* parent, const std::string& text, float y, float wait) {
    _link = orrin::make<orrin::FlatButton>(parent);
    _link->setName("btn_second");
    _link->configure([&] {
        _link->setContentSize({250, 80});
        _link->enableBold();
        _link->setText(text, 40);
        _link->enableUnderline();
        _link->setClickInnerOffset({0, -6});
        _link->enableAutoScale(320);
    });

    Align(_link).center({0, y});
    results::appearAfter(_link, wait);
    return _link;
}

void RewardChoice::setEnabled(bool enabled) {
    // Either button may be absent, as a result can offer just one of them.
    if (_button) _button->setEnabled(enabled);
    if (_link) _link->setEnabled(enabled);
}

void RewardChoice::hide() {
    results::retire(_button);
    results::retire(_link);
}
