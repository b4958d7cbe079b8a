/*
 * Lays out a panel with a message and one button, and offers a builder to adjust it before it is
 * shown. The builder makes the whole dialog at once, with the default button text; its setters
 * then change the finished dialog, and show puts it on the target scene.
 */
#include "Velko/Classes/voui/ConfirmDialog.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/voui/DialogParts.h"
#include "Velko/Classes/voui/UnifiedButton.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr Size kSmallestPanel{649, 482};
constexpr float kLineWidth = 550;
constexpr float kRoomAroundMessage = 350;

}  // namespace

bool ConfirmDialog::init(const std::string& message) {
    _message = message;
    return DialogBase::init();
}

void ConfirmDialog::makeContent() {
    _content = makeDialogPanel(kSmallestPanel, 60);
    if (!_content) return;

    Label* message = makeBoldLabel(_content, _message, 46, kDialogTextColor);
    // The fixed width wraps the text; a height of 0 lets it grow with the number of lines, which
    // the panel's height below relies on.
    message->setDimensions(kLineWidth, 0);
    message->setHorizontalAlignment(TextHAlignment::kCenter);

    _button = make<UnifiedButton>(_content, UnifiedButton::ColorStyle::kGreen, kDialogButtonSize);
    _button->setText(L_STR("VELKO_OK"));
    _button->setCallBack([this] { answer(0); });

    // A message up to 132 high fits the smallest panel, as 482 - 350 = 132; one of 200 makes the
    // panel 550 high.
    const float height = std::max(kSmallestPanel.height, getScaledSize(message).height + kRoomAroundMessage);
    // Sized before the aligning, since the centre and the margins depend on the panel's size.
    _content->setContentSize({kSmallestPanel.width, height});
    Align(message).center({0, 90});
    Align(_button).centerX().bottomMargin(50);
    setKeepDuringTransition();
}

void ConfirmDialog::addTitle(const std::string& title) {
    Label* label = makeDialogTitle(_content, title);
    // The panel grows by the title's height less 10: a title 60 high takes a panel from 482 to
    // 532. Each call adds another label and grows the panel again, so call it once.
    const Size panel = _content->getContentSize() + Size(0, getScaledSize(label).height - 10);
    _content->setContentSize(panel);
    // Anchored at its top edge, so the title hangs 36 below the panel's top whatever its height.
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(panel.width / 2, panel.height - 36);
}

// Made without a parent: the dialog joins the scene only in `show`.
ConfirmDialog::Builder::Builder(const std::string& message) : _dialog(make<ConfirmDialog>(nullptr, message)) {}

ConfirmDialog::Builder& ConfirmDialog::Builder::setTitle(const std::string& title) {
    // Like the other setters, this passes over a null dialog, so a chain of calls runs on when the
    // dialog could not be made.
    if (_dialog) _dialog->addTitle(title);
    return *this;
}

ConfirmDialog::Builder& ConfirmDialog::Builder::setButtonText(const std::string& text) {
    if (_dialog) _dialog->_button->setText(text);
    return *this;
}

ConfirmDialog::Builder& ConfirmDialog::Builder::setAutoCancel() {
    if (_dialog) _dialog->setCloseOnTouchOutside(true);
    return *this;
}

ConfirmDialog::Builder& ConfirmDialog::Builder::setCallback(Callback callback) {
    if (_dialog) _dialog->setCallback(std::move(callback));
    return *this;
}

ConfirmDialog* ConfirmDialog::Builder::show() {
    Scene* scene = getTargetScene();
    if (!scene) return nullptr;
    scene->addChild(_dialog, kDialogZOrder);
    return _dialog;
}

}  // namespace voui
