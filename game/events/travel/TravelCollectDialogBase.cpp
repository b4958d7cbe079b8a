/*
 * Builds a white page with a framed, partly covered postcard, both for the plain dialog here and
 * for the one derived from it, which brings its own layout and buttons. `makeContent` has to run
 * before `showEnterAnimation`, which decides by `_picture` alone whether there is anything to
 * show.
 */
#include "game/events/travel/TravelCollectDialogBase.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/io/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "game/events/travel/PieceOverlay.h"
#include "game/events/travel/PostcardParts.h"
#include "game/events/travel/TravelDiaryDialog.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/objects/Effects.h"
#include "game/player/UncachedSprite.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr float kFrameSide = 532;
constexpr float kPictureWidth = 500;

}  // namespace

bool TravelCollectDialogBase::init(EventAchievement* postcard) {
    _postcard = postcard;
    // A null postcard stops here, so the methods below use `_postcard` without a check.
    return postcard && DialogBase::init(0);
}

void TravelCollectDialogBase::makeContent() {
    makeWhitePage("layout/travel/travel_collect_dialog_base.xml", 246);
    makePostcard(false);
    orrin::onClick(_content, "btn_continue", [this] { answer(0); });
}

void TravelCollectDialogBase::makeWhitePage(const char* layout, uint8_t opacity) {
    setColor(kWhite);
    _bgOpacity = opacity;
    _content = orrin::makeNodeWithXml(this, layout);
}

void TravelCollectDialogBase::makePostcard(bool extra) {
    const std::string path = TravelEventManager::getEventPicture(_postcard->eventIndex);
    Node* picture = _content && files::exists(path) ? makeUncachedSprite(nullptr, path) : nullptr;
    // The frame is made only for a picture that exists, and `_picture` is set only once there is a
    // frame. Either both are set or neither is, so one check covers both.
    if (picture) _frame = orrin::makeScale9Sprite(_content, "travel/img_postcard_frame.png", {40, 36, 2, 2});
    if (!_frame) return;

    _frame->setContentSize({kFrameSide, kFrameSide});
    Align(_frame).center({0, 236});
    Node* clip = makePostcardClip(piece_overlay::kSide);
    _frame->addChild(clip, -1);
    Align(clip).center({0, 2});

    _picture = picture;
    clip->addChild(picture);
    // Only the width is fitted: a picture 1000 wide is scaled by 0.5, whatever its height.
    picture->setScale(kPictureWidth / picture->getContentSize().width);
    Align(picture).center();

    Node* overlay = orrin::make<Node>(clip);
    overlay->setName("pieces");
    // The number of covers depends on when this is called: pieces stored later leave `_pieces` as
    // it is, until the derived dialog removes covers to catch up.
    _pieces =
        TravelDiaryDialog::makePieces(overlay, _postcard->totalPieces, getMissingPieces() + (extra ? 1 : 0), false);
    Align(overlay).center();
}

int TravelCollectDialogBase::getMissingPieces() const {
    return _postcard->totalPieces - _postcard->pieces;
}

void TravelCollectDialogBase::showEnterAnimation(float delay) {
    if (!_picture) {
        setVisible(false);
        return dismiss();
    }
    fadeInWithContent(delay, kFadeSeconds);
    runBeatAnim(orrin::findChildById(_content, "btn_continue"), delay + kFadeSeconds, 3, 2, orrin::kForever);
}

void TravelCollectDialogBase::showExitAnimation() {
    fadeOutAndRemove(this);
}

void TravelCollectDialogBase::onExit() {
    DialogBase::onExit();
    piece_overlay::releaseTextures();
}
