/*
 * Draws one cell of the skin shop and answers the tap on it. bindSkin() drops the old face with
 * all that hangs on it and builds a new one holding a spinner, an icon or the coming-soon picture.
 * updateSkinState() then redoes just what depends on the skin being worn or owned, so it can run
 * again and again between binds. The pointers in _parts and _strip do not own their nodes and are
 * cleared or replaced as those nodes go. onClick() pays if it must, wears the skin and lets the
 * page refresh its cards through _onChange.
 */
#include "game/player/shop/ThemeCard.h"

#include <array>

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Files.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/player/UncachedSprite.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinHud.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;
using orrin::Align;

namespace {

/// A nine-slice picture at the size that the card shows it.
struct Panel {
    // Not owned: makeStripBackground() passes the buffer of a local string, so such a Panel must
    // not be kept beyond the call.
    const char* picture;
    Rect capInsets;
    Size size;
};

constexpr Panel kFace{"theme/skin_list_unselected.png", {27, 27, 2, 2}, {232, 262}};
constexpr Panel kActiveFace{"theme/skin_list_selected.png", {32, 32, 2, 2}, {242, 272}};
constexpr Panel kFrame{"theme/img_bg_color.png", {6, 6, 1, 1}, {202, 164}};
// Leaves room for the strip. The frame, 164 high, spans from 47 below the face's middle to 117
// above it; the strip, 62 high and centred 86 below, spans from 55 to 117 below.
constexpr Vec2 kFrameOffset{0, 35};
constexpr const char* kEventMark = "theme/img_event_mark.png";
constexpr const char* kSpinner = "img_loading.png";

constexpr Size kStripSize{200, 62};
/// The strip's lettering stands this far above its middle, and as far below it while pressed.
constexpr float kLetteringRise = 3;

/// The icon's scale, by kind. A background fills the frame instead.
constexpr std::array<float, kAllSkinKinds.size()> kScale{0.43f, 0.5f, 0.52f, 0.5f, 0.5f, 0.5f};

constexpr Color3B kQuietText = Color3B::hex(0x666666);

// Also restyles a sprite in place: updateSkinState() changes the face this way, so the frame and
// the icon on it stay.
void showPanel(Scale9Sprite& sprite, const Panel& panel) {
    sprite.setSpriteFrame(panel.picture);
    sprite.setCapInsets(panel.capInsets);
    sprite.setContentSize(panel.size);
}

Scale9Sprite* makePanel(Node* parent, const Panel& panel) {
    auto* sprite = orrin::make<Scale9Sprite>(parent);
    showPanel(*sprite, panel);
    Align(sprite).center();
    return sprite;
}

Label* makeFittedLabel(Node* parent, const char* key, float fontSize, Color3B color, Size box) {
    Label* label = orrin::makeBoldLabel(parent, orrin::L_STR(key), fontSize, color);
    label->setDimensions(box.width, box.height);
    label->setAlignment(TextHAlignment::kCenter, TextVAlignment::kCenter);
    label->setOverflow(Label::Overflow::kShrink);
    return label;
}

/// Puts a picture before a label's text; `offset` is from the middle of the label's left edge.
void addLeadingIcon(Label* label, const char* picture, Vec2 offset) {
    Align(orrin::makeSprite(label, picture)).leftTop(offset.x, 0).centerY(offset.y);
}

}  // namespace

bool ThemeCard::init(kSkinType kind, Size size) {
    _kind = kind;
    setContentSize(size);
    // Lets the opacity that showPressed() sets on the card reach its contents; nodes made later
    // get the same from the recursive calls below.
    setCascadeOpacityEnabled(true);
    setTouchEnabled(true);
    setClickCallback([this] { onClick(); });
    return true;
}

// Look

void ThemeCard::bindSkin(Skin* skin) {
    // The frame, icon, strip and mark all go with the face, so both structs are emptied along with
    // it; otherwise updateSkinState() would use nodes that are gone.
    removeChild(_parts.face);
    _parts = {};
    _strip = {};
    _skin = skin;
    setName(skin ? format("%s_%d", skinKindName(_kind), skin->getId()) : "");

    // The face has a window, through which the frame shows from behind.
    _parts.face = makePanel(this, kFace);
    _parts.frame = makePanel(_parts.face, kFrame);
    _parts.frame->setLocalZOrder(-1);
    Align(_parts.frame).center(kFrameOffset);

    if (!skin) {
        makeComingSoon();
        // updateSkinState() returns early without a skin, so the cascade that it would enable is
        // enabled here.
        orrin::enableCascadeOpacityRecursively(this);
        return;
    }
    _parts.frame->setColor({233, 233, 233});
    // Comes before updateSkinState(), whose recursive cascade has to reach the new picture too.
    skin->isLoading() ? makeSpinner() : makeIcon();
    updateSkinState();
}

void ThemeCard::makeComingSoon() const {
    Align(orrin::makeSprite(_parts.face, "theme/icon_coming.png")).center({0, 44});
    Align(makeFittedLabel(_parts.face, "COMING SOON", 36, kQuietText, {200, 80})).center({0, -60});
}

void ThemeCard::makeSpinner() const {
    if (Sprite* spinner = orrin::makeSprite(_parts.face, kSpinner)) {
        Align(spinner).center({0, 28});
        spinner->runAction(repeatForever(rotateBy(2, 360)));
    }
    // Showing the card is what asks for the event's theme. The dialog listens to the same manager
    // and has the card bound anew when the theme arrives.
    TravelEventManager::shared()->loadAchievementEvent(_skin->getEventId());
}

std::string ThemeCard::getSkinIcon(kSkinType kind, const Skin& skin) {
    if (!skin.isEventSkin()) return format("res/theme/theme_%s_%d.png", skinKindName(kind), skin.getId());
    const std::string webp = skin.getEventDir() + "/theme_bg.webp";
    // The png is returned without a check that it exists; makeIcon() copes with a picture that
    // cannot be made.
    return files::exists(webp) ? webp : skin.getEventDir() + "/theme_bg.png";
}

std::vector<std::string> ThemeCard::getPictures(kSkinType kind, const Skin& skin) {
    // The faces and the strips come from the shop's sheets, which its first page brings.
    std::vector<std::string> pictures;
    if (skin.isEventSkin()) pictures.emplace_back(kEventMark);
    pictures.push_back(skin.isLoading() ? kSpinner : getSkinIcon(kind, skin));
    return pictures;
}

void ThemeCard::makeIcon() {
    const std::string path = getSkinIcon();
    Node* icon = _parts.icon = makeUncachedSprite(_parts.frame, path);
    if (!icon) return;
    Align(icon).center();
    if (_kind != kSkinType::kBg) return icon->setScale(kScale[static_cast<size_t>(_kind)]);

    // A postcard's picture comes with a border, which is cropped away.
    const Size picture = icon->getContentSize() - (path.ends_with("webp") ? Size(70, 80) : Size());
    // The larger ratio covers the whole frame and the clip cuts off the rest. A 404 by 656 picture
    // gives 0.5 and 0.25, so 0.5 is used: the width fits at 202, and the height of 328 overhangs
    // the frame's 164.
    icon->setScale(std::max(kFrame.size.width / picture.width, kFrame.size.height / picture.height));
    Node* stencil = makePanel(nullptr, kFrame);
    stencil->setPosition(kFrame.size.center());
    auto* clip = orrin::make<ClippingNode>(_parts.frame, stencil);
    clip->setContentSize(kFrame.size);
    clip->setAlphaThreshold(0.5f);
    clip->addChild(icon);
}

void ThemeCard::updateSkinState() {
    if (!_skin) return;
    const bool active = SkinManager::isSkinActive(_kind, _skin);
    showPanel(*_parts.face, active ? kActiveFace : kFace);
    // The face may just have changed size, so the frame is centred in it again.
    Align(_parts.frame).center(kFrameOffset);
    makeStrip(active, SkinManager::isSkinUnlocked(_kind, _skin));
    if (_skin->isEventSkin()) makeEventMark(active);
    orrin::enableCascadeOpacityRecursively(this);
}

// Ownership is tested first, then the level, which outranks the price: level 0 with price 300
// shows "300", while level 12 shows "LV 12" whatever the price. A skin that is worn but not owned
// is drawn as locked or for sale.
void ThemeCard::makeStrip(bool active, bool owned) {
    _parts.face->removeChild(_strip.node);
    // The background stays null for locked skins, and the price for skins that are not for sale.
    _strip = {};
    Node* strip = _strip.node = orrin::make<Node>(_parts.face);
    strip->setContentSize(kStripSize);
    strip->setAnchorPoint(kAnchorMiddle);
    Align(strip).center({0, -86});

    if (owned && active) {
        makeStripBackground("voui/btn/bg_s_", {53, 171, 9});
        Align(orrin::makeSprite(strip, "theme/icon_selected_nor.png")).center();
    } else if (owned) {
        makeStripBackground("theme/btn_skin_unuse_", kWhite);
        Align(orrin::makeSprite(strip, "theme/icon_unselected_nor.png")).center();
    } else if (_skin->getUnlockLevel() < 1 && _skin->getPrice() < 0) {
        // A price below zero would pay the player, so such a skin is never sold.
        Align(orrin::makeSprite(strip, "theme/icon_lock.png")).center();
    } else if (_skin->getUnlockLevel() < 1) {
        makeStripBackground("voui/btn/bg_s_", {24, 119, 242});
        _strip.price = orrin::makeBoldLabel(strip, std::to_string(_skin->getPrice()), 36);
        Align(_strip.price).center({25, kLetteringRise});
        addLeadingIcon(_strip.price, "theme/icon_coin_blue_s.png", {-25, 0});
    } else {
        Label* level = orrin::makeBoldLabel(strip, format("LV %d", _skin->getUnlockLevel()), 34, kQuietText);
        Align(level).center({16, 0});
        addLeadingIcon(level, "theme/icon_lock.png", {-16, 4});
    }
}

void ThemeCard::makeStripBackground(const char* picturePrefix, Color3B tint) {
    // Kept so that showPressed() can swap the ending; both pictures are drawn with the same insets
    // and size.
    _strip.picturePrefix = picturePrefix;
    const std::string picture = _strip.picturePrefix + "nor.png";
    _strip.background = makePanel(_strip.node, {picture.c_str(), {16, 25, 1, 1}, kStripSize});
    _strip.background->setColor(tint);
}

void ThemeCard::makeEventMark(bool active) {
    _parts.face->removeChild(_parts.eventMark);
    // The worn face is 10 larger each way, so its ribbon is longer and starts lower to cross the
    // corner. This is why the mark is remade with each state.
    const Panel ribbon{kEventMark, {45, 20, 1, 1}, {active ? 162.0f : 150.0f, 45}};
    Node* mark = _parts.eventMark = makePanel(_parts.face, ribbon);
    mark->setAnchorPoint({0, 1});
    mark->setRotation(-45);
    Align(mark).leftTop(-32, active ? 82 : 72);
    Align(makeFittedLabel(mark, "EVENT", 22, kWhite, {92, 34})).center({0, 3});
}

void ThemeCard::showPressed(bool pressed) {
    setOpacity(pressed ? 153 : 255);
    if (!_strip.background) return;
    _strip.background->setSpriteFrame(_strip.picturePrefix + (pressed ? "click.png" : "nor.png"));
    Align(_strip.price).centerY(pressed ? -kLetteringRise : kLetteringRise);
}

// Choosing and buying

void ThemeCard::onClick() {
    if (!_skin || _skin->isLoading() || SkinManager::isSkinActive(_kind, _skin)) return;

    if (!SkinManager::isSkinUnlocked(_kind, _skin)) {
        // A tap does nothing on a skin that waits for a level or has no price, matching the lock
        // that makeStrip() shows.
        if (_skin->getUnlockLevel() >= 1 || _skin->getPrice() < 0) return;
        const int id = _skin->getId();
        // Handed to useCoin() along with the payment instead of being run here.
        const auto record = [this, id] { UserData::shared()->recordSkinPurchase(static_cast<int>(_kind), id); };
        // Short of coins, or unable to store their payment: either way the player is shown the coins' tip.
        if (!UserData::shared()->useCoin(_skin->getPrice(), "theme", record))
            return CoinHud::runCoinNotEnoughAnimation();
        SkinManager::unlockSkin(_kind, id);
        // The light hangs on the icon and the sparks on the face. Both outlive the refresh that
        // _onChange starts below, since updateSkinState() keeps those two nodes.
        runUnlockAnimation();
    }
    SkinManager::activeSkin(_kind, _skin->getId());
    if (_onChange) _onChange();
}

void ThemeCard::runUnlockAnimation() const {
    if (!_parts.icon) return;
    if (Sprite* light = _kind == kSkinType::kBg ? nullptr : makeUncachedSprite(_parts.icon, "res/img_light.png")) {
        light->setLocalZOrder(-1);
        // The light is a child of the icon and inherits its scale, which the division cancels: at
        // 0.5 it gets 1.62, which shows as 0.81.
        light->setScale(0.81f / _parts.icon->getScale());
        Align(light).center();
        light->runAction(sequence(rotateBy(1, 250), removeSelf()));
    }
    if (auto* sparks = orrin::make<ParticleSystem>(_parts.face, "particle/new_light.plist")) {
        sparks->setAutoRemoveOnFinish(true);
        Align(sparks).center({0, 40});
    }
    Sounds::playEffect(Sounds::EffectType::kBuy);
}
