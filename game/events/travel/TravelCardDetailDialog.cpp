/*
 * Shows a postcard's picture large, pans across it if it is wider than the screen, and saves it on
 * request. makeContent makes the picture before the save button, whose position depends on the
 * holder. Dragging starts only when the pan has ended. A save refused at once is reported by the
 * button, and a later outcome by the listener set in onEnter.
 */
#include "game/events/travel/TravelCardDetailDialog.h"

#include <algorithm>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/Toast.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "game/app/Sounds.h"
#include "game/events/travel/PostcardParts.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/objects/Effects.h"
#include "game/player/UncachedSprite.h"
#include "platform/bridge/Velko.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr float kPictureHeight = 900;
/// How far the pan keeps the picture's edges beyond the screen's.
constexpr float kOverhang = 2;

}  // namespace

bool TravelCardDetailDialog::init(const EventAchievement* postcard) {
    // Only the index is kept, so the postcard need not outlive this call.
    _eventIndex = postcard->eventIndex;
    return DialogBase::init(0);
}

void TravelCardDetailDialog::makeContent() {
    _bgOpacity = 127;
    _content = orrin::makeNodeWithXml(this, "layout/card_detail_dialog.xml");
    if (!_content) return;
    orrin::onClick(_content, "btn_back", [this] { dismiss(); });
    makePicture();
    makeSaveButton();
}

void TravelCardDetailDialog::makePicture() {
    // Made even if the picture is missing, because makeSaveButton reads its bounds.
    _holder = orrin::make<Node>(_content);
    _holder->setName("holder");
    _holder->setAnchorPoint({0.5f, 0.5f});
    Align(_holder).center({0, 70});

    const std::string path = TravelEventManager::getEventPicture(_eventIndex);
    Node* picture = files::exists(path) ? makeUncachedSprite(_holder, path) : nullptr;
    if (!picture) return;
    picture->setScale(kPictureHeight / picture->getContentSize().height);
    // The pan, the drag limits and the save button all work from this scaled size.
    _holder->setContentSize(orrin::getScaledSize(picture));
    Align(picture).center();

    // A picture scaled to 1350 on a screen 720 wide gives 1350 - 720 - 4 = 626. The pan takes the
    // left edge from -2 to -628, which leaves the right edge at 722, again 2 beyond the screen.
    const float overflow = _holder->getContentSize().width - orrin::getVisibleSize().width - 2 * kOverhang;
    // A picture that fits stays centred, and dragging is not enabled for it.
    if (overflow <= 0) return;
    Align(_holder).leftMargin(-kOverhang);
    _holder->runAction(sequence(delay(0.3f), call([] { Sounds::playEffect(Sounds::EffectType::kTravelShine); }),
                                moveBy(2.2f, {-overflow, 0}), call([this] { _dragEnabled = true; })));
}

void TravelCardDetailDialog::onTouchMoved(const Touch& touch) {
    if (_dragEnabled) tryMoveImage(touch.delta());
}

void TravelCardDetailDialog::tryMoveImage(Vec2 movement) {
    // The holder is anchored at its centre, so these limit the centre: 1350 on 720 may move
    // between 45 and 675, and no gap opens at either side. This needs a holder wider than the
    // screen, which the pan's condition ensures.
    const float highestX = _holder->getContentSize().width / 2;
    const float lowestX = orrin::getVisibleSize().width - highestX;
    _holder->setPositionX(std::max(std::min(_holder->getPositionX() + movement.x, highestX), lowestX));
}

// Saving

void TravelCardDetailDialog::makeSaveButton() {
    Node* button = orrin::onClick(_content, "btn_download", [this] {
        Stats::onEvent("Travel_diary_postcard_download_click");
        // Only an immediate refusal is counted here.
        if (!TravelEventManager::saveEventPicture(_eventIndex)) reportSave(false);
    });
    if (!button) return;

    // Halfway between the lowest usable y and the picture's lower edge.
    button->setPositionY((getUsableBottom() + _holder->getBoundingBox().minY()) / 2);
    auto* beats = repeat(sequence(scaleTo(0.2f, 1.4f), scaleTo(0.2f, 1)), 2);
    // The first beat waits until the pan is over, at 0.3 + 2.2 = 2.5 s. Each round is two beats of
    // 0.4 s and a rest of 3 s.
    button->runAction(sequence(delay(2.7f), repeat(sequence(beats, delay(3)), 999)));
}

void TravelCardDetailDialog::onEnter() {
    DialogBase::onEnter();
    // A dialog drops all its listeners as it leaves.
    listenFor(velko::kImageSaveEvent, this, [this](const std::any& payload) {
        // The pointer form of any_cast gives null for a payload that is not an int, where the
        // other form would throw.
        const int* code = std::any_cast<int>(&payload);
        if (!code) return;
        reportSave(*code == 0);
        orrin::Toast::show(orrin::L_STR(*code == 0 ? "Save succeeded" : "Save failed"));
    });
}

void TravelCardDetailDialog::reportSave(bool saved) const {
    Stats::onEvent(saved ? "Travel_diary_postcard_download_suc" : "Travel_diary_postcard_download_fail",
                   {{"id", _eventIndex}});
}

void TravelCardDetailDialog::showEnterAnimation(float delay) {
    fadeInWithContent(delay, 0.1f);
}

void TravelCardDetailDialog::showExitAnimation() {
    // Ends what still runs on the dialog, such as an unfinished entrance, before the exit starts.
    stopAllActions();
    fadeOutAndRemove(this, 0);
}
