/*
 * Draws a challenge card from the data bound to it and hands that same data back when it is
 * clicked. bindData rebuilds the children from scratch, so one card can be bound again to another
 * level. The level's state picks the medal, the wording and the price shown, while updateDoneIcon
 * changes just the medal of a card already built.
 */
#include "game/events/challenge/ChallengeItem.h"

#include "Velko/Classes/text/Fonts.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/player/UserData.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr const char* kGreyMedal = "challenge/icon_medal_s_2.png";
constexpr float kWidestText = 160;
/// The video icon and its gap take 54 of the card's 225; the pair keeps clear of the frame's rounded edge.
constexpr float kWidestTextBesideIcon = 150;

Label* makeText(Node* frame, const std::string& text, float size) {
    Label* label = orrin::makeBoldLabel(frame, text, size);
    label->enableOutline(Color3B{22, 100, 31}, 3);
    return label;
}

/// Puts an icon before the label, and centres the two on the card.
void pairWithIcon(Label* label, const char* picture, float y) {
    // Each of the two is moved by half the other's width plus 4, which centres the pair and leaves
    // a gap of 8. A label 100 wide with an icon 46 wide puts the icon at -54 and the label at 27,
    // so together they span -77 to 77. Without the picture the label is centred alone.
    Sprite* icon = orrin::makeSprite(label->getParent(), picture);
    Align(icon).center({-orrin::getScaledSize(label).width / 2 - 4, y + 2});
    Align(label).center({icon ? icon->getContentSize().width / 2 + 4 : 0, y});
}

void shine(Node* medal) {
    Sounds::playEffect(Sounds::EffectType::kLight);
    // The medal's own shape is the stencil, with its transparent parts cut away by the threshold,
    // so the gleam shows on the medal and not around it.
    ClippingNode* face = ClippingNode::create(Sprite::create(kGreyMedal));
    face->setAlphaThreshold(0.5f);
    medal->addChild(face);
    Align(face).center();
    // Lasts exactly as long as the gleam takes to cross from -100 to 100.
    face->runAction(sequence(delay(0.5f), removeSelf()));
    if (Sprite* gleam = orrin::makeSprite(face, "challenge/img_medal_light.png")) {
        gleam->setRotation(30);
        gleam->setPosition(-100, 0);
        gleam->runAction(moveBy(0.5f, {200, 0}));
    }
}

}  // namespace

bool ChallengeItem::init(Size size) {
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

void ChallengeItem::onClicked() {
    if (_level == kComingSoon) return;
    Sounds::playEffect(Sounds::EffectType::kClick);
    if (callback) callback(_level, _state, _price);
}

void ChallengeItem::bindData(int level, int state, int price, bool isNew, bool claimPending) {
    _level = level;
    _state = state;
    _price = price;
    // The medal is destroyed with the other children. A coming-soon card makes no new one, and
    // updateDoneIcon relies on finding null there.
    _medal = nullptr;
    removeAllChildren();
    setName(getNameOf(level));
    level == kComingSoon ? showComingSoon() : showLevel(isNew, claimPending);
    // Has to follow the building, as it reaches the children that exist now. It makes the pressed
    // state's opacity dim the whole card.
    orrin::enableCascadeOpacityRecursively(this);
}

Node* ChallengeItem::makeFrame(const char* picture) {
    Node* frame = orrin::makeScale9Sprite(this, picture, {50, 75, 2, 2});
    // Falls back to the card itself, so the callers have a parent to put their content on.
    if (!frame) return this;
    frame->setContentSize(getContentSize());
    Align(frame).center();
    return frame;
}

void ChallengeItem::showComingSoon() {
    Node* frame = makeFrame("challenge/img_challenge_frame_2.png");
    Align(orrin::makeSprite(frame, "challenge/icon_cs_c.png")).center({0, 50});

    Label* text = orrin::makeBoldLabel(frame, orrin::L_STR("SKIN_COMING_SOON"), 40);
    text->setHorizontalAlignment(TextHAlignment::kCenter);
    if (shouldUseTTF()) text->setLineSpacing(-14);
    text->enableOutline(Color3B{115, 126, 144}, 2);
    orrin::shrinkToWidth(text, kWidestText);
    Align(text).center({0, -40});
}

void ChallengeItem::showLevel(bool isNew, bool claimPending) {
    Node* frame = makeFrame("challenge/img_challenge_frame.png");
    // A won level whose claim is pending still gets the grey medal; updateDoneIcon turns it gold
    // later.
    _medal = orrin::makeSprite(frame, _state == UserData::kChallengeWon && !claimPending ? kGoldMedal : kGreyMedal);
    Align(_medal).center({0, 22});
    Align(makeText(frame, std::to_string(_level), 40)).center({0, 104});
    showTerms(frame);
    if (Sprite* badge = isNew ? Sprite::create("common/icon_new.png") : nullptr) {
        badge->setPosition(getContentSize().toVec2() - Vec2(14, 16));
        frame->addChild(badge, 1);
    }
}

// Three layouts come out of this. A won level shows the verb beside a video icon and no price. The
// free first challenge shows the verb alone at -70. Any other level has the verb lower, at -92,
// with the price and coin above it at -56.
void ChallengeItem::showTerms(Node* frame) {
    const bool retry = _state == UserData::kChallengeOpened;
    Label* verb = makeText(frame, orrin::L_STR(retry ? "RETRY" : "PLAY"), retry ? 31 : 35);
    if (_state == UserData::kChallengeWon) {
        // Shrinking comes before pairing, because pairWithIcon places the icon by the label's
        // scaled width.
        orrin::shrinkToWidth(verb, kWidestTextBesideIcon);
        return pairWithIcon(verb, "challenge/icon_ad_c.png", -70);
    }
    orrin::shrinkToWidth(verb, kWidestText);
    Align(verb).center({0, isFree(_level, _state) ? -70.f : -92.f});
    if (!isFree(_level, _state))
        pairWithIcon(makeText(frame, std::to_string(_price), 32), "challenge/icon_coin_c.png", -56);
}

void ChallengeItem::updateDoneIcon() {
    if (!_medal) return;
    _medal->setSpriteFrame(kGoldMedal);
    // Each rock swings out, across and back: -12, 24, -12 add up to zero, so the medal ends
    // upright after 0.28 seconds.
    const auto rock = [](float angle) {
        return sequence(rotateBy(0.07f, -angle), rotateBy(0.14f, 2 * angle), rotateBy(0.07f, -angle));
    };
    // The shine starts 0.86 seconds in, after the wait and both rocks, and receives the medal as
    // its node.
    _medal->runAction(sequence(delay(0.3f), rock(12), rock(9), callWithNode(shine)));
}
