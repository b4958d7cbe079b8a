/*
 * Fills the dialog with a panel, a title, a button that asks the application to quit and a corner
 * button that dismisses the dialog. Everything hangs from the panel, so that is made first.
 */
#include "Velko/Classes/voui/ExitDialog.h"

#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/voui/DialogParts.h"
#include "Velko/Classes/voui/UnifiedButton.h"
#include "engine/scene/Application.h"
#include "engine/text/Label.h"

using namespace engine;
using namespace orrin;

namespace voui {
namespace {

constexpr Size kPanelSize{628, 486};
constexpr float kCloseInset = 48;

}  // namespace

void ExitDialog::makeContent() {
    _closeOnTouchOutside = _closeOnBack = true;
    _content = makeDialogPanel(kPanelSize, 50);
    // Without the panel there is nothing to hang the title and buttons on.
    if (!_content) return;

    Align(makeDialogTitle(_content, L_STR("VELKO_EXIT_GAME"))).centerX().topMargin(96);

    auto* exit = make<UnifiedButton>(_content, UnifiedButton::ColorStyle::kPink, kDialogButtonSize);
    exit->setText(L_STR("Exit"));
    exit->setCallBack(Application::requestQuit);
    Align(exit).centerX().topMargin(258);

    auto* close = make<FlatButton>(_content, "voui/dialog/btn_close");
    close->setContentSize({84, 84});
    close->setCallBack([this] { dismiss(); });
    // The corner is mirrored for languages read from right to left: 48 from the panel's left edge
    // there, and 628 - 48 = 580 otherwise.
    Align(close).leftTop(isRightToLeft() ? kCloseInset : kPanelSize.width - kCloseInset, kCloseInset);
}

}  // namespace voui
