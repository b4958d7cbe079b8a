/*
 * Builds the consent dialog in code: a stretched background, a rich text with links to both pages,
 * and an accept button. The background comes first because the other parts are its children and
 * are aligned to it. Accepting stores the consent and closes the dialog.
 */
#include "game/dialogs/PrivacyDialog.h"

#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/player/Settings.h"

using namespace engine;
using orrin::Align;

void PrivacyDialog::makeContent() {
    // The background is a frame of this sheet, so the sheet has to be loaded first.
    SpriteFrameCache::get().addSpriteFramesWithFile("res/gdpr.plist");
    _content = orrin::makeScale9Sprite(nullptr, "gdpr/bg.png", {16, 16, 1, 1});
    if (!_content) return;
    // Russian gets a wider box: a text of 630 in 670 leaves 20 on each side, where the others have
    // 516 in 598, or 41.
    const bool longText = orrin::getLang() == orrin::kRussian;
    _content->setContentSize({longText ? 670.0f : 598.0f, 472});
    Align(_content).center();

    // Wraps the making of all texts. The early return lies above it, so TTF is turned on again on
    // each way out.
    disableTTF();
    addText(longText ? 630 : 516);
    addAcceptButton();
    enableTTF();
}

void PrivacyDialog::addText(float width) {
    const RichText::Defaults style{
        {RichText::kFontFace, defaultSystemFont()}, {RichText::kFontSize, "36"},
        {RichText::kFontColor, "#333333"},          {RichText::kVerticalSpace, "10"},
        {RichText::kLinkColor, "#1388FF"},          {RichText::kLinkUnderlineColor, "#1388FF"},
        {RichText::kLinkUnderlineWidth, "2"},
    };
    // The privacy address comes before the terms, in the order in which the translated text takes
    // them.
    RichText* text =
        orrin::makeRichText(_content, orrin::L_FMT("PRIVACY_TERMS", orrin::kPrivacyUrl, orrin::kTermsUrl), style);
    text->setContentSize({width, 0});
    text->setHorizontalAlignment(TextHAlignment::kLeft);
    Align(text).center({0, 48});
}

void PrivacyDialog::addAcceptButton() {
    auto* button = orrin::make<orrin::FlatButton>(_content);
    button->setName("btn_accept");
    button->setText(orrin::L_STR("PRIVACY_ACCEPT"), 38);
    button->setTextColor({19, 136, 255, 255});
    button->enableBold();
    button->enableUnderline();
    button->setCallBack([this] {
        // Stored before the dialog closes, so that whatever follows the closing finds the consent
        // given.
        Settings::set(Settings::kPrivacyAccepted, true);
        dismiss();
    });
    Align(button).rightMargin(60).bottomMargin(80);
}
