/*
 * Sizes the update panel to its message and stacks up to three buttons on it. makeContent loads
 * the layout, the getters look up its labels, and getButton adds buttons whose tags updateLayout
 * later uses to find and place them. The button count drives the whole layout: the room kept at
 * the foot, the lift of the panel and the overhang all follow from it.
 */
#include "game/dialogs/UpdateDialog.h"

#include <algorithm>

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/widgets/TextWindow.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/dialogs/Backdrops.h"
#include "game/player/coins/ClaimButton.h"

using namespace engine;
using orrin::Align;
using orrin::findChildById;

namespace {

constexpr float kMaxTitleWidth = 610;
constexpr float kRoomAboveMessage = 394;
constexpr float kRoomForOneButton = 270;
// Serves for three buttons too, since the third one hangs below the panel and needs no room inside
// it.
constexpr float kRoomForTwoButtons = 440;
/// The panel rises by this much for each button after the second, and sinks by it for a single one.
constexpr float kLiftPerButton = 50;

/// From the panel's lower edge.
float getButtonBottom(int index, int buttonCount) {
    if (buttonCount == 1) return 100;
    // Each button sits 176 below the one before it: index 0 gives 276 and index 1 gives 100. Index
    // 2 gives -76, which is pushed a further 40 down to -116 to clear the panel's edge.
    const float bottom = 276 - 176 * static_cast<float>(index);
    return bottom > 0 ? bottom : bottom - 40;
}

float getLift(int buttonCount) {
    return static_cast<float>(buttonCount - 2) * kLiftPerButton;
}

/// How far the lowest button hangs below the panel.
float getOverhang(int buttonCount) {
    // Three buttons give 116; one or two stay inside the panel and give 0.
    return std::max(0.f, -getButtonBottom(buttonCount - 1, buttonCount));
}

}  // namespace

UpdateDialog::UpdateDialog() {
    _bgOpacity = backdrop::kDim;
}

void UpdateDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/update_dialog.xml");
}

Label* UpdateDialog::getTitleLabel() {
    return findChildById<Label>(_content, "label_title");
}

Label* UpdateDialog::getMessageLabel() {
    return findChildById<Label>(_content, "label_msg");
}

orrin::FlatButton* UpdateDialog::getButton(int index) {
    auto* button = orrin::make<ClaimButton>(_content);
    // updateLayout fetches the buttons with getChildByTag, so the tags must run from 0 without
    // gaps.
    button->setTag(index);
    if (index < 2) {
        button->setStyle(index == 0 ? ClaimButton::kBlue : ClaimButton::kOrange);
        button->enableAutoScale(420);
        return button;
    }
    button->configure([button] {
        button->enableBold();
        button->enableUnderline();
        button->setContentSize({200, 100});
        button->setFontSize(52);
        button->setTextColor(kWhite);
        button->setClickInnerOffset({0, -6});
        // The link is as wide as its text, which comes from the server.
        button->enableAutoScale(kMaxTitleWidth);
    });
    return button;
}

void UpdateDialog::updateLayout() {
    Label* title = getTitleLabel();
    Label* message = getMessageLabel();
    if (!title || !message) return;

    auto* window = findChildById<ui::ScrollView>(_content, "msg_window");
    if (!window) return;

    const int buttonCount = getButtonCount();
    const float roomForButtons = buttonCount == 1 ? kRoomForOneButton : kRoomForTwoButtons;
    const float tallest = getTallestPanel(getLift(buttonCount), getOverhang(buttonCount));
    // The message may use what is left of the tallest panel once the button area and the logo and
    // title area are taken off.
    orrin::fitTextInWindow(window, message, tallest - roomForButtons - kRoomAboveMessage);
    // The height is read from the window after the text has been fitted, so a short message gives
    // a short panel. The alignments below measure from the panel's edges and therefore come after
    // this.
    _content->setContentSize(
        {_content->getContentSize().width, roomForButtons + orrin::getScaledSize(window).height + kRoomAboveMessage});

    orrin::shrinkToWidth(title, kMaxTitleWidth);
    Align(findChildById(_content, "logo")).centerX().topMargin(140);
    Align(title).centerX().topMargin(30);
    Align(window).centerX().topMargin(kRoomAboveMessage);
    for (int index = 0; index < buttonCount; ++index) {
        Align(_content->getChildByTag(index)).centerX().bottomMargin(getButtonBottom(index, buttonCount));
    }
    // The shift is relative to where the panel stands now: -50 for one button, 0 for two, 50 for
    // three.
    _content->setPositionY(_content->getPositionY() + getLift(buttonCount));
}

void UpdateDialog::onExit() {
    BaseUpdateDialog::onExit();
    TextureCache::get().removeTextureForKey("res/logo_about.png");
}
