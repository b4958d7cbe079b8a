/*
 * Draws the race's standings row by row and, if a prize is waiting, turns the player's gift and
 * the OK button into its claim. makeContent refreshes the race before reading it, then fills each
 * row with showRunner and setUpGift. A claim runs as one chain of actions: flight, unwrapping,
 * payment, and last the answer that closes the dialog. Gifts that can't be claimed only show a tip
 * with their amount.
 */
#include "game/events/champion/ChampionDialog.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Labels.h"
#include "Velko/Classes/text/Plurals.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/actions/Actions.h"
#include "engine/core/Format.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "game/app/Sounds.h"
#include "game/events/EventDisplay.h"
#include "game/events/Prize.h"
#include "game/events/champion/ChampionManager.h"
#include "game/level/objects/Effects.h"
#include "game/player/coins/CoinAnimation.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/ResultStyle.h"

using namespace engine;
using orrin::Align;
using orrin::findChildById;

namespace {

// The layout's nodes are looked up by these row numbers, 0 to 4; further runners are not shown.
constexpr int kRows = 5;
constexpr const char* kLight = "res/bubblecup/img_light_c.png";
constexpr Color3B kRobotNameColor = Color3B::hex(0x565D62);
constexpr Color3B kPlayerRowColor = Color3B::hex(0xFFE9A8);
/// Where the gift opens, from the middle of the screen.
constexpr Vec2 kPrizeOffset{0, 100};

Node* findBar(const Node* content, int row) {
    return findChildById(content, format("progress_bg_%d", row));
}

// Goes through world space, so the two nodes may hang under different parents.
Vec2 centerIn(const Node* space, const Node* node) {
    return space->convertToNodeSpace(node->convertToWorldSpace(orrin::getCenter(node)));
}

// The turns add up to zero: -15, twice +30 and -30, then +15. Each round thus ends upright, after
// 0.6 s of motion and 0.4 s of rest, and repeating it does not drift.
Action* wiggle() {
    return repeatForever(sequence(rotateBy(0.1f, -15), repeat(sequence(rotateBy(0.1f, 30), rotateBy(0.1f, -30)), 2),
                                  rotateBy(0.1f, 15), delay(0.4f)));
}

}  // namespace

ChampionDialog::ChampionDialog()
    : EventDialog(205, {"res/bubblecup/img_title_2.png", kLight, "res/bubblecup/img_bubble_cup.png"}) {}

void ChampionDialog::makeContent() {
    Sounds::playEffect(Sounds::EffectType::kEventBubblePopUp);
    ChampionManager* race = ChampionManager::shared();
    // Has to come before the reads below, or time, goal and standings could come from an outdated
    // state.
    race->updateEventState();
    _content = orrin::makeNodeWithXml(nullptr, "layout/champion/dialog_champion.xml");
    runCountDown(findChildById<Label>(_content, "label_time"), race->getEndTime(), kRacePillTimeWidth);
    if (auto* goal = findChildById<Label>(_content, "label_goal")) {
        goal->setString(race->isEnded() ? orrin::L_STR("CHAMPION_OVER")
                                        : orrin::L_FMT("CHAMPION_GOAL", race->getRewardLevel()));
    }

    // The plain close is set first, because setUpGift may replace it with the claim in the loop
    // below.
    orrin::onClick(_content, "btn_ok", [this] { answer(0); });
    const std::vector<ChampionPlayer> runners = race->getPlayers();
    for (int row = 0; row < kRows && row < std::ssize(runners); ++row) {
        showRunner(row, runners[row]);
        setUpGift(row, runners[row].u && race->haveUnclaimedReward());
    }
}

void ChampionDialog::showRunner(int row, const ChampionPlayer& runner) {
    if (auto* name = findChildById<Label>(findChildById(_content, "node_content"), format("player%d", row))) {
        orrin::setFontSize(name, runner.u ? 32 : 30);
        name->setTextColor(runner.u ? kBlack : kRobotNameColor);
        name->setString(runner.u ? orrin::L_STR("YOU") : format("player_%s\n%s", runner.p.c_str(), runner.id.c_str()));
    }
    if (Node* lane = findChildById(_content, format("lane%d", row)); lane && runner.u) lane->setColor(kPlayerRowColor);
    showProgress(findBar(_content, row), runner.f, ChampionManager::shared()->getRewardLevel(),
                 orrin::formatCount("%d level", "%d levels", runner.f));
}

void ChampionDialog::setUpGift(int row, bool claimable) {
    auto* gift = findChildById<orrin::FlatButton>(findBar(_content, row), "btn_gift");
    if (!gift) return;
    const int amount = ChampionManager::shared()->getRewardAt(row);
    // A place without a prize shows no gift.
    gift->setVisible(amount > 0);
    if (!claimable) return gift->setCallBack([this, gift, amount] { showTips(gift, amount); });

    const auto claim = [this, gift, amount, row] { claimRewards(gift, amount, row); };
    gift->setCallBack(claim);
    gift->runAction(wiggle());
    // The OK button claims as well, so a waiting prize isn't passed over by closing the dialog
    // with it.
    if (auto* button = orrin::onClick(_content, "btn_ok", claim)) button->setText(orrin::L_STR("CLAIM"));
}

void ChampionDialog::claimRewards(Node* gift, int amount, int row) {
    results::shield(*this);
    // The wiggle may stop in mid-swing and leave the gift tilted by up to 15 degrees, so it is set
    // upright before the prize is laid over it.
    gift->stopAllActions();
    gift->setRotation(0);
    CoinHud::ensureHud();

    const char* picture = row == 0 ? "bubblecup/img_gift_box_l.png" : "bubblecup/img_gift_l_b.png";
    // The prize is a child of the dialog and not of _content, so it stays when clearStage fades
    // the content. It starts at the gift's place and size and grows to full scale on its way.
    auto* prize = orrin::make<Prize>(this, picture, kLight, 1.5f);
    const Vec2 start = centerIn(this, gift);
    const Vec2 end = orrin::getCenter(this) + kPrizeOffset;
    prize->setPosition(start);
    prize->setScale(prize->getScaleToMatch(gift));
    prize->getLight()->setOpacity(0);
    Sounds::playEffect(Sounds::EffectType::kEventAward);

    const auto clearStage = [this, prize] {
        fadeOutTree(_content, 0.2f);
        runAction(fadeOut(0.2f));
        prize->getLight()->runAction(fadeIn(0.1f));
    };
    const auto pay = [this, amount] {
        // The race's end is written after the coins are owed, and in another file: the receipt keeps a kill between
        // the two from paying the prize again.
        CoinAnimation::show(amount, kPrizeOffset, "other", ChampionManager::shared()->getPrizeReceipt());
        // Comes after the receipt has been read, since the handler may end the race.
        if (onPaid) onPaid();
    };
    // Both control points lie 300 above the ends, so the gift rises in an arc. The dialog answers
    // 0.1 + 0.3 + 1 = 1.4 s after the payment.
    prize->runAction(
        sequence(spawn(scaleTo(0.6f, 1), bezierTo(0.6f, {end, start + Vec2(-50, 300), end + Vec2(50, 300)})),
                 call(clearStage), delay(0.02f), prize->makeUnwrapping(amount), call(pay), delay(0.1f), fadeOut(0.3f),
                 delay(1), call([this] { answer(0); })));
    // Sent at the tap and not after the flight, so the rank is read before onPaid can end the
    // race.
    Stats::onEvent("Champion_reward_click", {{"rank", ChampionManager::shared()->getCurrentRank()}});
}

void ChampionDialog::showTips(Node* gift, int amount) {
    // One tip serves all gifts. Its old text and its pending fade are cleared and its opacity
    // restored, or a second tap within two seconds would be cut short by the first one's fade.
    if (!_tip) _tip = orrin::makeScale9Sprite(_content, "bubblecup/img_tips_bg.png", {25, 30, 2, 2});
    if (!_tip) return;
    _tip->setLocalZOrder(1);
    _tip->removeAllChildren();
    _tip->stopAllActions();
    _tip->setOpacity(255);

    Label* text = orrin::makeBoldLabel(_tip, format("x%d", amount), 32);
    // A text 50 wide gives a tip 110 wide. The extra room and the shift of 18 to the right make
    // place for the coin on the left.
    _tip->setContentSize({text->getContentSize().width + 60, 52});
    Align(text).center({18, 0});
    Align(orrin::makeSprite(_tip, "bubblecup/img_coin.png")).leftMargin(8).centerY();

    _tip->setCascadeOpacityEnabled(true);
    _tip->setPosition(centerIn(_content, gift) + Vec2(0, 37));
    _tip->runAction(sequence(delay(2), fadeOut(0.3f)));
}

// Leaves without a fade of its own; after a claim the content has already faded.
void ChampionDialog::showExitAnimation() {
    stopAllActions();
    removeFromParent();
}
