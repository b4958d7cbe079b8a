/*
 * Asks two questions in a row with one class, where the step picks the layout. Yes on the first
 * opens the second and hides the first, which stays alive to pass the second's answer to its own
 * callback. Cancel on either ends with kCancelled.
 */
#include "game/dialogs/DeleteDataDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "game/dialogs/Backdrops.h"

using namespace engine;

bool DeleteDataDialog::init(int step) {
    _step = step;
    _bgOpacity = backdrop::kGrave;
    return DialogBase::init(0);
}

void DeleteDataDialog::makeContent() {
    const bool first = _step == kExplain;
    _content = orrin::makeNodeWithXml(
        nullptr, first ? "layout/delete_data_dialog.xml" : "layout/delete_data_confirm_dialog.xml");
    orrin::onClick(_content, "btn_yes", [this, first] { first ? askAgain() : answer(kConfirmed); });
    orrin::onClick(_content, "btn_cancel", [this] { answer(kCancelled); });
}

void DeleteDataDialog::askAgain() {
    auto* second = orrin::show<DeleteDataDialog>(kConfirm);
    // Without a second dialog the first stays visible and can still be answered.
    if (!second) return;
    second->setKeepDuringTransition();
    // The second question may follow the player into a new scene, so it holds on to the first, which stays behind.
    second->setCallback([first = RefPtr(this)](int result) { first->answer(result); });
    hideDialog();
}

void DeleteDataDialog::hideDialog() {
    // Stops an enter animation that may still run and would work against the shrinking. The dialog
    // is only made invisible, not removed, since its answer is still to come.
    _content->stopAllActions();
    _content->runAction(scaleTo(0.2f, 0));
    runAction(fadeOut(0.3f));
}
