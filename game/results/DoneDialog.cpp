// What the result dialog shows. Its buttons and its rewards have files of their own.
#include "game/results/DoneDialog.h"

#include <span>

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/services/ABTestingManager.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/PicturesAhead.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/GameScene.h"
#include "game/player/UserData.h"
#include "game/player/coins/CoinHud.h"
#include "game/player/skins/SkinManager.h"
#include "game/results/DialogLuckyDraw.h"
#include "game/results/ProgressCard.h"
#include "game/results/ResultStyle.h"
#include "game/results/WinFlags.h"

using namespace engine;
using namespace results;
using orrin::Align;
using orrin::L_STR;

namespace {

constexpr float kSecondsBeforeAskingForDraw = 0.5f;

constexpr const char* kBonusTitles[] = {"GENIUS!", "UNBELIEVABLE!", "MARVELOUS!", "STUNNING!", "SPLENDID!"};
constexpr const char* kClassicTitles[] = {"EXCELLENT!", "AWESOME!", "LOVELY!", "PERFECT!", "BRILLIANT!", "WONDERFUL!"};
constexpr const char* kFailedTitles[] = {"ALMOST THERE!", "SO CLOSE!", "PRETTY CLOSE!"};

/// The levels before it teach the game, and count towards no coin gift.
constexpr int kFirstCoinCardLevel = 4;
constexpr float kCardY = 18;
constexpr float kCardPairX = 165;
constexpr float kMaxTipWidth = 590;

std::string pickTitle(std::span<const char* const> titles) {
    // Both bounds are meant to be reached, so six titles give 0 to 5. The list must not be empty,
    // or the upper bound would be -1.
    return L_STR(titles[random::integer(0, static_cast<int>(titles.size()) - 1)]);
}

void makeCryingFace(Node* parent) {
    Sprite* face = makeEmoji(parent, "done_pic_cry_2.png");
    if (!face) return;
    face->setLocalZOrder(-1);
    Align(face).center({0, 330});
    face->setOpacity(0);
    // The turns add up to -5 + 10 - 5 = 0, so the face is upright after each round and repeating
    // it does not tilt it further.
    Action* wobble = sequence(rotateBy(0.1f, -5), rotateBy(0.2f, 10), rotateBy(0.1f, -5));
    face->runAction(spawn(sequence(delay(0.5f), repeat(wobble, 2)), sequence(delay(0.3f), fadeIn(kFadeSeconds))));
}

}  // namespace

// Fails without a current level scene, before anything is set. The rest is stored ahead of the
// base class's `init`, because `makeContent` and `showEnterAnimation` read it.
bool DoneDialog::init(int level, Type type, bool isBonus, FailReason failReason, float delay) {
    if (!GameScene::getCurrent()) return false;
    _level = level;
    _type = type;
    _isBonus = isBonus;
    _failReason = failReason;
    // A copy, so the cards and the gift go by the progress as it stood when the dialog was made.
    _levelMessage = UserData::shared()->getLevelMessage();
    _bgOpacity = kVeilOpacity;
    if (!isFailed()) {
        orrin::ABTestingManager::shared()->preloadTests(UserData::shared()->getGlobalIndex() + 1);
        initDialogState();
    }
    return DialogBase::init(delay);
}

void DoneDialog::initDialogState() {
    _dialogState.coins = readGiftCoins();
    // Needs `coins` from the line above. A gift is due for coins or for a skin whose last step has
    // been reached, such as step 5 of 5; with no skin ahead the steps are not compared.
    _dialogState.gift = _dialogState.coins > 0 || (hasSkinAhead() && _levelMessage.skinStep == _levelMessage.skinSpan);
    _dialogState.luckyDraw = DialogLuckyDraw::isReady(_level);
    // It follows the gift, whose offer leaves time enough to decode it; asked for once this dialog's own busy first
    // frames are over.
    if (_dialogState.luckyDraw)
        runAction(sequence(delay(kSecondsBeforeAskingForDraw), call(DialogLuckyDraw::askForPictures)));
}

void DoneDialog::askForPictures() {
    orrin::askForPictures({"layout/done_dialog.xml", "layout/done_trophy.xml", "spine/bonus_coin_light.json",
                           "spine/light_blue.json", "spine/finger_click.json", "spine/2345.json", "spine/circle.json",
                           "particle/gift_star.plist", "particle/diary_gift_star_2.plist"});
}

std::string DoneDialog::levelText() const {
    // Comes first, so a failed bonus level gets this text too.
    if (_isBonus) return L_STR("BONUS LEVEL");
    // One text with a place for the number: two glued together read "NIVEL 12 ¡COMPLETADO!".
    if (isClassicWin()) return orrin::L_FMT("LEVEL %d COMPLETED!", _level);
    return orrin::L_FMT("LEVEL %d", _level);
}

Node* DoneDialog::find(std::string_view name) const {
    return orrin::findChildById(_content, name);
}

// The wait is an action of the dialog, so stopping the dialog's actions drops the step as well.
void DoneDialog::after(float seconds, std::function<void()> step) {
    runAction(sequence(delay(seconds), call(std::move(step))));
}

void DoneDialog::makeContent() {
    const Json texts{
        {"title", isFailed() ? pickTitle(kFailedTitles)
                  : _isBonus ? pickTitle(kBonusTitles)
                             : pickTitle(kClassicTitles)},
        {"levelText", levelText()},
        {"completeText", isClassicWin() ? "" : L_STR(isFailed() ? "FAILED!" : "COMPLETED!")},
        {"titleTextSize", isFailed() ? "64" : "86"},
    };
    _content = orrin::makeNodeWithXml(nullptr, "layout/done_dialog.xml", texts);
    if (!_content) return;

    if (isFailed()) {
        makeFailedContent();
    } else {
        // A bonus win goes straight to its gift and gets no progress cards, which is why
        // `_coinCard` and `_skinCard` may be null later on.
        _isBonus ? showBonusGift() : makeProgress();
        makeWinFlags();
    }
    // On a failure or a bonus win both labels stay hidden, whatever text they were given.
    for (const char* name : {"label_level_text", "label_complete"}) {
        if (Node* label = find(name)) label->setVisible(isClassicWin());
    }
}

// The two kinds of level charge for opposite things: a bonus level asks a video for the retry and
// lets the player skip freely, a classic one retries freely and asks a video for the skip.
void DoneDialog::makeFailedContent() {
    if (_isBonus) {
        Stats::onEvent("Bonus_failed_show");
        showBossFailedButton();
    } else {
        showTapToContinue();
        showClassicFailedSkipButton();
    }
    // Moved relative to its place in the layout, which leaves the space above it to the crying
    // face.
    if (Node* title = find("label_title")) title->setPositionY(title->getPositionY() - 230);
    makeCryingFace(_content);
    makeTip();
}

void DoneDialog::makeTip() {
    // The key is built from the enum's value, so value 0 reads `FAILED_REASON_1`. Reordering
    // `FailReason` would change which tip is shown.
    const std::string key = format("FAILED_REASON_%d", static_cast<int>(_failReason) + 1);
    Label* tip = orrin::makeBoldLabel(nullptr, L_STR(key), 36, kBlack);
    tip->setName("label_tip");
    tip->setHorizontalAlignment(TextHAlignment::kCenter);
    orrin::shrinkToWidth(tip, kMaxTipWidth);

    // Measured after the shrinking, so the box fits the text as it is seen: a tip at the full 590
    // gets a box 690 wide.
    const Size text = orrin::getScaledSize(tip);
    Node* box = makePanel(_content, "done/img_tips_bg_2.png", {30, 30, 2, 2}, {text.width + 100, text.height + 40});
    box->addChild(tip);
    Align(tip).center();
    if (Sprite* bulb = orrin::makeSprite(box, "done/label_tips.png")) {
        // The bulb's own top right corner is pinned to that of the box, so it stays there for a
        // tip of any size.
        bulb->setAnchorPoint({1, 1});
        bulb->setPosition(box->getContentSize().toVec2());
    }
    Align(box).center({0, 60});
    appear(box);
}

void DoneDialog::makeProgress() {
    const LevelMessage& progress = _levelMessage;
    // On level 3 with no skin ahead neither card is made, and the trophy takes their place.
    if (_level >= kFirstCoinCardLevel) {
        _coinCard = orrin::make<ProgressCard>(_content, progress.groupPos, progress.groupSize);
        _coinCard->setName("coin_card");
    }
    if (hasSkinAhead()) {
        _skinCard = orrin::make<ProgressCard>(_content, progress.skinStep, progress.skinSpan, progress.skinKind,
                                              progress.skinId);
        _skinCard->setName("skin_card");
    }
    // Two cards stand 165 to either side of the middle, 330 apart; a single one gets 0 and stands
    // in the centre.
    const float x = _coinCard && _skinCard ? kCardPairX : 0;
    Align(_coinCard).center({-x, kCardY});
    Align(_skinCard).center({x, kCardY});
    if (!_coinCard && !_skinCard) orrin::makeNodeWithXml(_content, "layout/done_trophy.xml");
}

void DoneDialog::makeWinFlags() {
    orrin::make<WinFlags>(_content)->setLocalZOrder(-1);
    Sounds::playEffect(Sounds::EffectType::kDoneFlag);
}

void DoneDialog::showEnterAnimation(float wait) {
    using Effect = Sounds::EffectType;
    const Effect jingle = isFailed() ? Effect::kFail : _isBonus ? Effect::kBossDone : Effect::kDone;
    drawVeil(*this, wait);
    // Lets the fade of the content carry its children along.
    _content->setCascadeOpacityEnabled(true);
    _content->setOpacity(0);
    // On a failure the jingle and the content come 0.2 s later than on a win.
    _content->runAction(sequence(delay(isFailed() ? wait + 0.2f : wait), call([jingle] { Sounds::playEffect(jingle); }),
                                 fadeIn(kFadeSeconds)));

    if (isClassicWin()) {
        if (Node* title = find("node_title")) {
            title->setOpacity(0);
            title->runAction(sequence(delay(wait + 0.2f), fadeIn(0.2f)));
        }
        // Counted from `wait`, the cards pop in at 0.2 s, they advance at 0.5 s, and the buttons
        // or the rewards follow at 0.8 s. Bonus wins and failures have no part in this chain, as
        // their buttons or gift are set up in `makeContent`.
        after(wait + 0.2f, [this] {
            for (ProgressCard* card : {_coinCard, _skinCard}) {
                if (card) card->popIn();
            }
            after(0.3f, [this] { showProgressTo(); });
        });
    }
    CoinHud::ensureHud(this);
}

void DoneDialog::showProgressTo() {
    Sounds::playEffect(Sounds::EffectType::kPowerUp);
    for (ProgressCard* card : {_coinCard, _skinCard}) {
        if (card) card->advance();
    }
    // Rewards that are due go first and take over from here, so the button to continue and the
    // request for a rating come at this point only when there are none.
    after(0.3f, [this] {
        if (canShowDialog()) return showDialogs();
        showTapToContinue();
        checkRateUsDialog();
    });
}

void DoneDialog::onExit() {
    // The base class leaves first, and then the large textures that belong to this dialog's
    // effects are let go.
    ListensToAds::onExit();
    releaseTextures({"spine/bonus_coin_light.png", "res/bonus/bonus_coin_circle.png", "spine/light_blue.png",
                     "spine/done_trophy.png"});
}
