/*
 * Lays out a text bubble whose ground is refitted whenever the text is set; init must come before
 * setText, which uses the label made there.
 */
#include "game/city/map/TextBubble.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/text/Label.h"

using namespace engine;

bool TextBubble::init(const std::string& picture, float fontSize, Size padding) {
    setSpriteFrame(picture);
    setCapInsets({21, 21, 1, 1});
    setCascadeOpacityEnabled(true);
    _padding = padding;
    _label = orrin::makeBoldLabel(this, "", fontSize);
    _label->setHorizontalAlignment(TextHAlignment::kCenter);
    return true;
}

void TextBubble::setText(const std::string& text, float wrapWidth) {
    _label->setMaxLineWidth(wrapWidth);
    _label->setString(text);
    // Measured after the width and string are set: a 100 by 20 label with padding 30 by 10 gives
    // 130 by 30.
    setContentSize(_label->getContentSize() + _padding);
    orrin::Align(_label).center();
}

void TextBubble::hangFromTop() {
    orrin::Align(this).centerX().topMargin(orrin::getScreenHeight() - orrin::getSafeAreaRect().maxY() + 41);
}
