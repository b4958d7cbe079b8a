/*
 * Arranges an update message in one column: title, logo, scrolling text and buttons. makeContent()
 * has to come first, because the getters search _content and getButton() adds to it.
 * updateLayout() reserves fixed room for everything but the text, lets the text have what remains
 * of the tallest panel, sets the panel's height from the outcome and only then places the parts.
 * Buttons are found again by the tag that getButton() gave them.
 */
#include "Velko/Classes/voui/UpdateDialog.h"

#include <algorithm>

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/voui/DialogParts.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "Velko/Classes/widgets/TextWindow.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr float kColumnWidth = 530;
constexpr float kTitleWidth = 480;
constexpr float kRoomForTitle = 128;
constexpr float kGapBelowLogo = 30;
constexpr int kButtonsOnPanel = 2;

/// From the panel's lower edge up to that of a button; negative for those that hang below the panel.
float buttonBottom(int index, int count) {
    if (count == 1) return 80;
    // Index 0 gives 216 and index 1 gives 50. Index 2 gives -116, which the extra 40 takes down to
    // -156, clear of the panel's edge.
    const float bottom = 216 - 166.0f * index;
    return bottom > 0 ? bottom : bottom - 40;
}

// Shifts the panel to balance what hangs below it: up by 50 for three buttons, not at all for two,
// down by 50 for one.
float getLift(int count) {
    return 50.0f * static_cast<float>(count - kButtonsOnPanel);
}

}  // namespace

void UpdateDialog::makeContent() {
    _bgOpacity = 128;
    _content = makeNodeWithXml(nullptr, "layout/dialog/update_dialog.xml");
}

Label* UpdateDialog::getTitleLabel() {
    return findChildById<Label>(_content, "label_title");
}

Label* UpdateDialog::getMessageLabel() {
    return findChildById<Label>(_content, "label_msg");
}

FlatButton* UpdateDialog::getButton(int index) {
    using Style = UnifiedButton::ColorStyle;
    FlatButton* button = nullptr;
    if (index < kButtonsOnPanel) {
        button = make<UnifiedButton>(_content, index == 0 ? Style::kGreen : Style::kBlue,
                                     Size(kColumnWidth, UnifiedButton::HEIGHT_BIG));
    } else {
        button = make<FlatButton>(_content);
        button->setFontSize(38);
        button->enableUnderline();
        button->setContentSize({200, 100});
        // The link is as wide as its text, which comes from the server.
        button->enableAutoScale(kColumnWidth);
    }
    button->setTag(index);
    return button;
}

void UpdateDialog::updateLayout() {
    Label* title = getTitleLabel();
    Label* message = getMessageLabel();
    if (!title || !message) return;
    auto* window = findChildById<ui::ScrollView>(_content, "msg_window");
    if (!window) return;
    auto* logo = findChildById<Sprite>(_content, "logo");
    const int count = getButtonCount();

    message->setDimensions(kColumnWidth, message->getDimensions().height);
    // Reaches from the panel's lower edge to the text. The top button ends at 80 + 156 = 236 when
    // alone and at 216 + 156 = 372 otherwise, so a gap of 34 or 38 is left above it.
    const float roomForButtons = count == 1 ? 270 : 410;
    const float roomForLogo = logo ? getScaledSize(logo).height + kGapBelowLogo : 0;
    const float roomAroundMessage = kRoomForTitle + roomForLogo + roomForButtons;
    // How far the lowest button hangs below the panel: 156 for three buttons, 0 for one or two.
    const float overhang = std::max(0.f, -buttonBottom(count - 1, count));
    fitTextInWindow(window, message, getTallestPanel(getLift(count), overhang) - roomAroundMessage);
    // Read after the fit, when the window has its final height. The margins below are measured
    // from the panel's edges, so this size must be set before them.
    _content->setContentSize({getScaledSize(_content).width, roomAroundMessage + getScaledSize(window).height});

    orrin::shrinkToWidth(title, kTitleWidth);
    Align(title).centerX().topMargin(40);
    Align(logo).centerX().topMargin(kRoomForTitle);
    Align(window).centerX().topMargin(kRoomForTitle + roomForLogo);
    placeButtons();
    _content->setPositionY(_content->getPositionY() + getLift(count));
}

void UpdateDialog::placeButtons() {
    // Expects getButton() to have been called for each index, as the tag is the only link to the
    // button.
    for (int index = 0; index < getButtonCount(); ++index) {
        Align(_content->getChildByTag(index)).centerX().bottomMargin(buttonBottom(index, getButtonCount()));
    }
}

}  // namespace voui
