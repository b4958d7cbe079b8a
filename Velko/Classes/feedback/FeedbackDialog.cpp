/*
 * Builds the feedback form from the helper's layouts, collects reasons, text, pictures and an
 * address, and hands them to `send`. `makeContent` finds the widgets once and the other methods
 * rely on those pointers. Picked pictures are tracked twice: `_pictures` has those on show,
 * `_cachedFiles` each file received, which is cleaned up in `onExit`. `_sending` is set by
 * `submit` and reset by `finishSend`, and blocks a second submission in between.
 */
#include "Velko/Classes/feedback/FeedbackDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/feedback/EmailAddress.h"
#include "Velko/Classes/feedback/FeedbackHelperBase.h"
#include "Velko/Classes/feedback/FeedbackItem.h"
#include "Velko/Classes/feedback/PictureItem.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ListView.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using velko::PickedImage;

namespace orrin {
namespace {

// From this many items on, a list has a scroll bar.
constexpr std::size_t kRowsThatScroll = 5;
constexpr std::size_t kPicturesThatScroll = 4;

/// A picker is meant to hand over a copy. Should one name the player's own photo instead, that must survive the form.
bool isOwnCopy(const std::string& path) {
    // An empty folder would be a prefix of every path, hence the first test. The rest of the path
    // is checked too, since a matching prefix alone would let ".." lead out of the folder.
    const std::string folder = files::getWritablePath();
    return !folder.empty() && path.starts_with(folder) && files::staysInsideFolder(path.substr(folder.size()));
}

}  // namespace

bool FeedbackDialog::init(FeedbackHelperBase* helper) {
    _helper = helper;
    _bgOpacity = helper->getBgOpacity();
    return DialogBase::init(0);
}

void FeedbackDialog::makeContent() {
    const Json params = _helper->getSkinConfig();
    Node* form = makeNodeWithXml(nullptr, _helper->getDialogXml(), params);
    _pictureList = findChildById<ui::ListView>(form, "pic_list");
    _emailBox = findChildById<ui::EditBox>(form, "edit_email");
    _contentBox = findChildById<ui::EditBox>(form, "edit_content");
    _clearButton = onClick(form, "btn_clear", [this] {
        _emailBox->setText("");
        _clearButton->setVisible(false);
    });
    if (!_pictureList || !_emailBox || !_contentBox || !_clearButton) return;
    // Set before `makeReasonRows`, which looks for its list in `_content`.
    _content = form;

    makeReasonRows(params);
    updatePictureList();
    _emailBox->setDelegate(this);
    _clearButton->setVisible(false);
    onClick(form, "btn_submit", [this] { submit(); });
    onClick(form, "btn_close", [this] {
        notifyCallback(kClosed);
        Stats::onEvent("Feedback_dialog_close");
        dismiss();
    });
    Stats::onEvent("Feedback_dialog_show");
}

void FeedbackDialog::makeReasonRows(const Json& params) {
    auto* list = findChildById<ui::ListView>(_content, "list");
    if (!list) return;
    const std::vector<std::string>& options = _helper->getOptions();
    const std::vector<std::string> labels = _helper->getLSTROptions();
    // Options and labels are paired by index, so the shorter list decides: five options with four
    // labels give four rows.
    for (std::size_t i = 0; i < std::min(options.size(), labels.size()); ++i) {
        auto* row = make<FeedbackItem>(list, _helper->getDialogItemXml(), params, options[i], labels[i]);
        if (row) _items.push_back(row);
    }
    list->setScrollBarEnabled(_items.size() >= kRowsThatScroll);
}

void FeedbackDialog::onEnter() {
    DialogBase::onEnter();
    // The base's `onExit` removes it along with its own listeners.
    listenFor(velko::kImagePickerEvent, this, [this](const std::any& payload) {
        if (const auto* picked = std::any_cast<PickedImage>(&payload)) onPicturePicked(*picked);
    });
}

void FeedbackDialog::onExit() {
    DialogBase::onExit();
    // Leaving in the middle of a send counts as a failure, so that the loading layer doesn't
    // outlive the form.
    if (_sending) finishSend(false);
    clearCachedPictures();
}

void FeedbackDialog::editBoxTextChanged(ui::EditBox* /*box*/, const std::string& text) {
    _clearButton->setVisible(!text.empty());
}

// Pictures

void FeedbackDialog::setAddPictureBtnVisible(bool visible) {
    if (!visible) {
        // The pointer is reset along with the removal, so the next call with true builds a new
        // button.
        if (Node* button = std::exchange(_addPictureButton, nullptr)) button->removeFromParent();
        return;
    }
    const std::string layout = _helper->getAddPictureButtonXml();
    // Repeated calls don't add a second button, and a helper with an empty layout gets none.
    if (_addPictureButton || layout.empty()) return;
    if (auto* button = dynamic_cast<FlatButton*>(makeNodeWithXml(nullptr, layout))) {
        button->setCallBack(velko::pickImage);
        _pictureList->pushBackItem(button);
        _addPictureButton = button;
    }
}

void FeedbackDialog::onPicturePicked(const PickedImage& picked) {
    if (picked.code == PickedImage::kNoPermission) _helper->showErrorNoPermission();
    if (picked.code != PickedImage::kPicked) return;

    // Noted before the test for room, so that a file which never makes it into the form is still
    // cleaned up on exit.
    _cachedFiles.push_back(picked.path);
    auto* picture =
        hasRoomForPicture() ? engine::create<PictureItem>(_helper->getPictureItemXml(), picked.path) : nullptr;
    if (!picture) return;
    picture->onDelete = [this, picture](int code) {
        if (code == PictureItem::kDelete) deletePicture(picture);
    };
    _pictures.push_back(picture);
    // New pictures go in at the front, which keeps the add button last in the list.
    _pictureList->insertItem(picture, 0);
    updatePictureList();
}

void FeedbackDialog::deletePicture(PictureItem* picture) {
    // The pointer is dropped before the item leaves its parent, which may be what keeps it alive.
    // The file itself stays in `_cachedFiles` until the form closes.
    std::erase(_pictures, picture);
    picture->removeFromParent();
    updatePictureList();
}

void FeedbackDialog::updatePictureList() {
    // With a maximum of three, the third picture takes the button away and deleting one brings it
    // back.
    setAddPictureBtnVisible(hasRoomForPicture());
    _pictureList->setScrollBarEnabled(_pictures.size() >= kPicturesThatScroll);
}

bool FeedbackDialog::hasRoomForPicture() const {
    return std::ssize(_pictures) < _helper->getMaxAttachedPictureCount();
}

void FeedbackDialog::clearCachedPictures() {
    // The exchange empties the member first, so a second call finds nothing left to delete.
    for (const std::string& path : std::exchange(_cachedFiles, {})) {
        TextureCache::get().removeTextureForKey(path);
        if (isOwnCopy(path)) files::remove(path);
    }
}

// Submitting

void FeedbackDialog::submit() {
    // The reasons are checked before the address, so only one error shows at a time. The free text
    // may be empty. The submit event at the end is counted for a refused address too, but not when
    // no reason is ticked.
    if (_sending) return;
    std::vector<std::string> options;
    for (const FeedbackItem* item : _items) {
        if (item->isSelected()) options.push_back(item->getOption());
    }
    if (options.empty()) return _helper->showErrorNoOption();

    if (const std::string& email = _emailBox->getText(); isEmailAddress(email)) {
        _message = generateFeedbackMessage(_helper, options, _contentBox->getText(), email);
        // Set before `send`, so the form already counts as busy when the exchange begins.
        _sending = true;
        send();
        _helper->showLoadingLayer(true);
    } else {
        _helper->showErrorNoEmail();
    }
    Stats::onEvent("Feedback_dialog_submit");
}

// A failure only lifts the loading layer and allows another `submit`; thanks and the `kSent`
// answer are for success alone.
void FeedbackDialog::finishSend(bool ok) {
    _sending = false;
    _helper->showLoadingLayer(false);
    if (!ok) return;
    _helper->showThanks();
    answer(kSent);
    Stats::onEvent("Feedback_dialog_submit_success");
}

}  // namespace orrin
