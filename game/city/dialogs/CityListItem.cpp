#include "game/city/dialogs/CityListItem.h"

#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/ColorUtils.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/city/BuildingManager.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::Align;
using results::makePanel;

namespace {

/// The frame has a hole, and all that fills it lies behind.
constexpr int kPictureZ = -2;
constexpr int kCoverZ = -1;
constexpr Vec2 kHoleOffset{0, 10};
/// The locked cover is 212 wide; its tip keeps clear of the cover's rounded edges.
constexpr float kTipWidth = 190;

Label* makeCaption(Node* parent, const char* key, float fontSize, float y) {
    Label* label = orrin::makeBoldLabel(parent, orrin::L_STR(key), fontSize);
    label->setHorizontalAlignment(TextHAlignment::kCenter);
    Align(label).center({0, y});
    return label;
}

Node* makeCover(Node* frame, const char* picture, float corner, Size size) {
    Node* cover = makePanel(frame, picture, {corner, corner, 1, 1}, size);
    cover->setLocalZOrder(kCoverZ);
    Align(cover).center(kHoleOffset);
    return cover;
}

}  // namespace

bool CityListItem::init() {
    setContentSize({240, 388});
    setTouchEnabled(true);
    setClickCallback([this] {
        if (callback) callback(_info);
    });
    return true;
}

void CityListItem::setInfo(const CityInfo& info, bool locked) {
    _info = info;
    removeChild(_frame);
    const bool current = info.name == BuildingManager::getCurrentCityName();
    _frame =
        makePanel(this, current ? "city/img_city_click.png" : "city/img_city_frame.png", {57, 57, 1, 1}, {253, 293});
    Align(_frame).centerY(-36);
    if (info.name.empty()) return showComingSoon();
    showCity();
    if (locked) {
        showLock();
    } else {
        showContinue();
    }
}

void CityListItem::showCity() {
    Label* title =
        orrin::makeBoldLabel(_frame, orrin::L_STR("CITY") + " " + _info.name, 32, orrin::toColor4B("#FF565D62"));
    Align(title).centerX().topMargin(-46);
    Sprite* picture = Sprite::create(_info.getPath("img_city.png"));
    _frame->addChild(picture, kPictureZ);
    Align(picture).center(kHoleOffset);
}

void CityListItem::showLock() {
    Node* cover = makeCover(_frame, "city/img_lock_bg.png", 50, {212, 244});
    Align(orrin::makeSprite(cover, "city/icon_lock_city.png")).center({0, 44});

    // Each language's tip carries its own line break and is drawn as large as its longer line lets it stay on the
    // cover, which is busy behind it: English and Chinese at full size, the longer ones a little smaller.
    orrin::shrinkToWidth(makeCaption(cover, "CITY_UNLOCK_TIP", 28, -47), kTipWidth);
}

void CityListItem::showContinue() {
    Node* strip = makePanel(_frame, "city/img_continue_bg.png", {30, 24, 1, 1}, {209, 66});
    Align(strip).bottomMargin(34);
    orrin::shrinkToWidth(makeCaption(strip, "CONTINUE", 29, -3), 150);
}

void CityListItem::showComingSoon() {
    makeCover(_frame, "city/img_coming_bg.png", 30, {211, 242});
    Align(orrin::makeSprite(_frame, "city/icon_coming_soon.png")).centerX().topMargin(62);
    orrin::shrinkToWidth(makeCaption(_frame, "CITY_COMING_SOON", 29, -48), 140);
}
