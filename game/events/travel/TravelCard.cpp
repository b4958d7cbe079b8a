/*
 * Draws one diary card, which can be bound to one postcard after another. bindCard replaces the
 * background with all that hangs on it, then shows either a spinner while the files are requested
 * or the picture, and adds the caption. The picture arrives later, so loadPicture's callback
 * checks that it is still wanted before showPicture clips it and covers the missing pieces. The
 * card keeps a plain pointer to the postcard, which must outlive the binding.
 */
#include "game/events/travel/TravelCard.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/TextUtils.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/app/Sounds.h"
#include "game/events/travel/PostcardParts.h"
#include "game/events/travel/TravelCardDetailDialog.h"
#include "game/events/travel/TravelCollectDialogBase.h"
#include "game/events/travel/TravelDiaryDialog.h"
#include "game/events/travel/TravelEventManager.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr float kPictureSide = 318;

// Splitting "Rome, Italy" at the comma leaves " Italy": the first letter is at 1 and the last at
// 5, so substr(1, 5) gives "Italy". Text of blanks alone becomes empty.
std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

Label* addCaptionLine(Node* parent, const std::string& text, float size, Color4B color, Vec2 corner) {
    Label* line = orrin::makeBoldLabel(parent, trimmed(text), size, color);
    line->setAnchorPoint({0, 0.5f});
    Align(line).leftMargin(corner.x).bottomMargin(corner.y);
    return line;
}

std::string picturePath(int eventIndex) {
    const std::string webp = TravelEventManager::getEventPicture(eventIndex);
    // The png path is returned without a check; loadPicture makes it.
    return files::exists(webp) ? webp : TravelEventManager::getEventBasePath(eventIndex) + "/pic.png";
}

}  // namespace

bool TravelCard::init() {
    setContentSize(kSize);
    setTouchEnabled(true);
    return true;
}

void TravelCard::bindCard(EventAchievement* postcard) {
    // Stored even when null: the card keeps its look, but taps open nothing and a picture still
    // loading is dropped.
    _postcard = postcard;
    if (!postcard) return;

    // Taking the old background off also tells a load begun for the previous postcard that its
    // picture is no longer wanted.
    removeChild(_background);
    _background = Scale9Sprite::create("travel/img_postcard_bg.png", {32, 32, 2, 2});
    if (!_background) return;
    _background->setContentSize(kSize);
    addChild(_background, -5);
    Align(_background).center();

    postcard->assetMissing ? makeSpinner() : loadPicture();
    makeCaption();
    // Reaches only the nodes that exist by now, which is why showPicture repeats it for the
    // picture.
    orrin::enableCascadeOpacityRecursively(this);
}

void TravelCard::makeSpinner() {
    if (Sprite* spinner = orrin::makeSprite(_background, "img_loading.png")) {
        spinner->setName("spinner");
        Align(spinner).center({0, 50});
        spinner->runAction(repeatForever(rotateBy(2, 360)));
    }
    // Outside the check above, so a missing spinner picture does not hold up the request for the
    // files.
    TravelEventManager::shared()->loadAchievementEvent(_postcard->eventIndex);
}

void TravelCard::makeCaption() {
    // The stored name stays the server's English "Place, Country"; the tables give it in the player's language.
    const std::vector<std::string> parts = orrin::split(orrin::L_STR(_postcard->name), ',');
    if (parts.empty()) return;
    Label* place = addCaptionLine(_background, parts[0], 28, {102, 102, 102, 255}, {32, 52});
    // The second line is a child of the first, so its offset counts from there: 26 further down.
    // Parts after the second comma are not shown.
    if (parts.size() > 1) addCaptionLine(place, parts[1], 22, {166, 166, 166, 255}, {0, -26});
}

void TravelCard::loadPicture() {
    const std::string path = picturePath(_postcard->eventIndex);
    if (!files::exists(path)) return;

    // The background is on screen for only as long as the card shows this postcard in an open diary.
    TextureCache::get().addImageAsync(path, [this, background = WeakPtr(_background)](Texture* texture) {
        if (!texture) return;
        // The order matters. A running background proves that the card, its parent, still exists;
        // only then may _postcard be read through `this`.
        if (background && background->isRunning() && _postcard) {
            showPicture(texture);
        } else {
            // Nobody else would release this texture, as the exit callback is set only in
            // showPicture.
            TextureCache::get().removeTexture(texture);
        }
    });
}

void TravelCard::showPicture(Texture* texture) {
    Node* clip = makeCardClip(kPictureSide);
    _background->addChild(clip);
    Align(clip).centerX().topMargin(0);

    Node* picture = orrin::make<Sprite>(clip, texture);
    picture->setName("picture");
    // Fitted by width: a picture 636 wide is scaled to 0.5. Whatever is then higher than the
    // square is cut off by the clip.
    picture->setScale(kPictureSide / picture->getContentSize().width);
    // Frees the cached picture when it leaves the screen. The weak pointer keeps the callback
    // itself from holding the texture.
    picture->setOnExitCallback([held = WeakPtr(texture)] { TextureCache::get().removeTexture(held); });
    Align(picture).center();

    if (TravelEventManager::shared()->isInProgress(*_postcard)) {
        Node* overlay = orrin::make<Node>(clip);
        overlay->setName("pieces");
        // The overlay covers what is missing: with 4 of 9 pieces found, 5 are laid.
        TravelDiaryDialog::makePieces(overlay, _postcard->totalPieces, _postcard->totalPieces - _postcard->pieces,
                                      true);
        // Comes after makePieces, because the overlay needs its width before it can be scaled by
        // it.
        overlay->setScale(kPictureSide / overlay->getContentSize().width);
        Align(overlay).center();
    }
    orrin::enableCascadeOpacityRecursively(this);
}

void TravelCard::onClicked() {
    Sounds::playEffect(Sounds::EffectType::kClick);
    // The click has already sounded, so a card that is still loading answers a tap but opens
    // nothing.
    if (!_postcard || _postcard->assetMissing) return;
    Stats::onEvent("Travel_diary_postcard_click");

    if (!TravelEventManager::shared()->isInProgress(*_postcard)) {
        orrin::show<TravelCardDetailDialog>(_postcard);
    } else if (auto* dialog = orrin::show<TravelCollectDialogBase>(_postcard)) {
        // The result is ignored: the callback runs however the collect dialog was left.
        dialog->setCallback(guarded(this, [this](int /*result*/) {
            if (_onCollectClosed) _onCollectClosed();
        }));
    }
}
