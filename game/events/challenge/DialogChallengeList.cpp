/*
 * Lists the challenge levels in a table of reusable rows, starts the one that is tapped, and
 * settles the level just played. _states holds one state per level, and its size serves as the
 * level count, so loadStates has to run before the table asks for rows. A tap is paid for by
 * video, by coins or not at all, and each way ends in startChallenge. After a win or a loss the
 * entrance opens the result dialog, whose answer comes back to a callback here. Indices count from
 * 0, while cards and _pendingLevel count levels from 1.
 */
#include "game/events/challenge/DialogChallengeList.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/TableViewRow.h"
#include "engine/actions/Actions.h"
#include "engine/io/Json.h"
#include "engine/render/Scale9Sprite.h"
#include "game/app/Sounds.h"
#include "game/events/challenge/ChallengeItem.h"
#include "game/events/challenge/DialogChallengeDone.h"
#include "game/level/model/Puzzle.h"
#include "game/level/objects/Effects.h"
#include "game/level/scene/GameScene.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/UncachedSprite.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/coins/CoinHud.h"
#include "game/results/Festivities.h"
#include "game/services/AdManager.h"
#include "game/services/AdPlacement.h"

using namespace engine;
using orrin::Align;

namespace {

constexpr int kCardsPerRow = 3;
constexpr Size kCardSize{225, 295};
// Cards are 295 high, which leaves 17 between rows.
constexpr float kRowHeight = 312;
constexpr float kHeaderHeight = 280;
constexpr float kFooterHeight = 172;
// Two rows of three hold the indices 0 to 5. Change it together with kCardsPerRow.
constexpr int kLastIndexInView = 5;
constexpr Color3B kPageColor = Color3B::hex(0xE3EAF8);
constexpr const char* kRingName = "spine_circle";

// The trophy starts invisible and at scale 0; runTrophyClaimAnimation brings it up. Its light
// turns behind it and removes itself after 2.5 s.
Sprite* makeTrophy(Node* dialog) {
    Sprite* trophy = orrin::make<Sprite>(dialog);
    trophy->setSpriteFrame(ChallengeItem::kGoldMedal);
    Align(trophy).center({0, 100});
    trophy->setOpacity(0);
    trophy->setScale(0);

    if (Sprite* light = makeUncachedSprite(trophy, "res/challenge/img_gift_light.png")) {
        light->setLocalZOrder(-10);
        Align(light).center();
        light->runAction(repeatForever(rotateBy(0.2f, 30)));
        light->runAction(sequence(delay(2.5f), removeSelf()));
    }
    return trophy;
}

// The name lets the end of the flight find the ring again and move it to the card.
void addRing(Node* trophy) {
    if (Node* ring = results::flashRing(trophy, orrin::getCenter(trophy), 0.6f, 1)) ring->setName(kRingName);
}

}  // namespace

bool DialogChallengeList::init(int level, int mode, bool firstWin) {
    _level = level;
    _mode = mode;
    _firstWin = firstWin;
    return DialogBase::init(0);
}

// The page

void DialogChallengeList::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/challenge_list_dialog.xml");
    if (!_content) return;
    setColor(kPageColor);
    loadStates();
    makeTable();

    const float width = orrin::getVisibleSize().width;
    // The shade sits at the table's upper edge and reads the table's height, so makeTable has to
    // come first.
    if (Node* shade = orrin::makeScale9Sprite(_content, "challenge/img_mask.png", {1, 1, 6, 6})) {
        shade->setContentSize({width + 10, 8});
        shade->setPosition(width / 2 + 5, kFooterHeight + _table->getContentSize().height - 3);
    }
    if (Node* footer = orrin::makeScale9Sprite(_content, "challenge/img_bottom_c.png", {12, 18, 34, 172})) {
        // At 194 high and 8 below the screen's edge, the footer reaches up to 186 and covers the
        // lowest 14 of the table, which starts at 172.
        footer->setContentSize({width + 40, 194});
        Align(footer).centerX().bottomMargin(-8);
    }

    orrin::onClick(_content, "btn_back", [this] {
        notifyCallback(_mode == kFromMenu ? kClosed : kLeaveChallenges);
        if (_mode == kFromMenu) dismiss();
    });
    // Index 7, for example, is in row 7 / 3 = 2, so the table jumps there to bring the level just
    // played into view.
    if (_level > kLastIndexInView) _table->jumpToItem(0, _level / kCardsPerRow);
    Stats::onEvent("Challenge_list_show");
}

void DialogChallengeList::loadStates() {
    // Levels without a stored state stay never entered. Stored entries are checked before use,
    // because an index past the current count would write outside the vector.
    _states.assign(PuzzleStore::shared()->getChallengePuzzleCount(), ChallengeItem::kNeverEntered);
    for (const auto& [index, state] : UserData::shared()->getChallengeStats()) {
        const bool known = index >= 0 && index < getLevelCount() && state >= 0 && state <= UserData::kChallengeWon;
        if (known) _states[index] = state;
    }
}

void DialogChallengeList::makeTable() {
    // The table fills what header and footer leave: a safe area ending at 1334 gives 1334 - 172 -
    // 280 = 882.
    const Size size{orrin::getVisibleSize().width, orrin::getSafeAreaRect().maxY() - kFooterHeight - kHeaderHeight};
    _table = orrin::make<orrin::TableView>(_content, size);
    _table->setAnchorPoint({0, 0});
    _table->setPosition(0, kFooterHeight);
    _table->setScrollBarPositionFromCornerForVertical({13, 13});
    _table->setPadding(12, 20);
    _table->setDataSource(this);
}

void DialogChallengeList::showEnterAnimation(float wait) {
    orrin::enableCascadeOpacityRecursively(this);
    setOpacity(0);
    // Runs after the wait but before the list fades in. The counter is moved before the result
    // dialog opens, so it is in place when coins are paid.
    const auto arrive = [this] {
        // The counter has to stay in front of the result dialog, whose coins fly to it.
        if (CoinHud* hud = CoinHud::findCurrent()) {
            orrin::resetParent(hud, hud->getScene());
            hud->setLocalZOrder(CoinHud::kAboveDialogsZ);
            hud->setOpacity(0);
            hud->runAction(fadeIn(kFadeSeconds));
        }
        checkIfShowDoneDialog();
    };
    runAction(sequence(delay(wait), call(arrive), fadeIn(kFadeSeconds)));
}

void DialogChallengeList::showExitAnimation() {
    // The entrance hung the counter on the scene, so it would outlive the list if it were not
    // removed here.
    if (CoinHud* hud = CoinHud::findCurrent()) hud->removeFromParent();
    // Also cancels an entrance still waiting, which would otherwise open a result over a closing
    // list.
    stopAllActions();
    fadeOutAndRemove(this);
}

void DialogChallengeList::onExit() {
    // Saved on leaving, so the marks for new levels last as long as the list is up. If 12 were
    // seen and there are 15 next time, indices 12 to 14 count as new until entered.
    Settings::set(Settings::kChallengeLevelViewd, getLevelCount());
    ListensToAds::onExit();
}

// The cards

int DialogChallengeList::numOfCellsInSection(int) {
    return getLevelCount() / kCardsPerRow + 1;  // The coming-soon card follows the last level.
}

float DialogChallengeList::heightOfCell(int, int) {
    return kRowHeight;
}

orrin::TableViewCell* DialogChallengeList::makeRow() {
    orrin::TableViewRow::Widgets cards;
    for (int i = 0; i < kCardsPerRow; ++i) {
        auto* card = engine::create<ChallengeItem>(kCardSize);
        card->callback = std::bind_front(&DialogChallengeList::onCardClicked, this);
        cards.push_back(card);
    }
    auto* row = engine::create<orrin::TableViewRow>(cards);
    // A screen 750 wide gets margins of 30, and one 1050 wide gets 300 / 3 + 30 = 130.
    const float side = (orrin::getVisibleSize().width - 750) / 3 + 30;
    row->setMargin({side, 30, side, 30});
    return row;
}

// Rows are reused, so each card is bound afresh: row 2 takes the indices 6, 7 and 8. The casts
// hold because rows come only from makeRow, which fills them with ChallengeItem cards.
orrin::TableViewCell* DialogChallengeList::cellAtIndex(int, int row) {
    orrin::TableViewCell* cell = _table->dequeueCell();
    if (!cell) cell = makeRow();
    int index = row * kCardsPerRow;
    for (ui::Widget* card : static_cast<orrin::TableViewRow*>(cell)->getWidgets()) {
        bindCard(static_cast<ChallengeItem*>(card), index++);
    }
    return cell;
}

void DialogChallengeList::bindCard(ChallengeItem* card, int index) const {
    // With 7 levels the last row shows level 7, the coming-soon card at index 7, and a hidden
    // card. Visibility is set both ways because a reused card may have been hidden before.
    card->setVisible(index <= getLevelCount());
    if (index >= getLevelCount()) return card->bindData(ChallengeItem::kComingSoon, 0, 0, false, false);

    const int state = _states[index];
    const bool isNew =
        state == ChallengeItem::kNeverEntered && index >= Settings::getInt(Settings::kChallengeLevelViewd, 0);
    card->bindData(index + 1, state, PuzzleStore::getChallengeLevelPrice(index), isNew,
                   _mode == kWon && index == _level && _firstWin);
}

// Entering a level

void DialogChallengeList::onCardClicked(int level, int state, int price) {
    const int index = level - 1;
    // Asked before anything is paid or any video shown.
    if (!canStartChallenge(index)) return;
    // A level already won costs a video. It is remembered here and starts only when
    // onRewardReceived reports the reward.
    if (state == UserData::kChallengeWon) {
        _pendingLevel = level;
        return AdManager::shared()->show(AdPlacement::kChallengeReplay);
    }

    const bool free = ChallengeItem::isFree(level, state);
    bool opened = false;
    // Writes to a local by reference, so it must not be kept and run after this method returns.
    // Passing it to useCoin ties opening the level to the payment.
    const auto open = [index, &opened] {
        opened = UserData::shared()->setChallengeState(index, UserData::kChallengeOpened);
    };
    if (free) {
        open();
    } else if (!UserData::shared()->useCoin(price, "challenge", open)) {
        return CoinHud::runCoinNotEnoughAnimation();
    }
    if (opened) AccountStore::shared()->uploadDataToServer();
    startChallenge(index, free ? "free" : "coin");
}

void DialogChallengeList::onRewardReceived(int placementId) {
    if (placementId != AdPlacement::kChallengeReplay || _pendingLevel == kNoLevel) return;
    // Clearing the pending level in the same step keeps a repeated reward from starting it again.
    // Card 4 starts index 3.
    startChallenge(std::exchange(_pendingLevel, kNoLevel) - 1, "rv");
}

bool DialogChallengeList::canStartChallenge(int index) {
    return GameScene::getCurrent() && PuzzleStore::shared()->loadChallengePuzzle(index);
}

void DialogChallengeList::startChallenge(int index, const std::string& type) {
    Puzzle* puzzle = PuzzleStore::shared()->loadChallengePuzzle(index);
    GameScene* scene = GameScene::getCurrent();
    // Checked again although callers ask canStartChallenge, since a video or a dialog may have
    // come between.
    if (!puzzle || !scene) return;
    Stats::onEvent("Challenge_game_enter",
                   {{"lv", puzzle->index + 1}, {"pid", std::to_string(puzzle->id)}, {"type", type}});
    scene->startChallenge(puzzle);
    UserData::shared()->addChallengeEnterCount();
}

// After a level

void DialogChallengeList::checkIfShowDoneDialog() {
    // Only a loss or a win has a result to show; coming from the menu or after quitting, the list
    // stays as it is.
    if (_level == kNoLevel || (_mode != kFailed && _mode != kWon)) return;
    const bool failed = _mode == kFailed;
    const int amount =
        failed ? PuzzleStore::getChallengeLevelPrice(_level) : PuzzleStore::getChallengeLevelReward(_level);
    auto* dialog = orrin::show<DialogChallengeDone>(failed, amount, !_firstWin, 0.f);
    if (!dialog) return;

    // Captures the level by value, because the callback below clears _level.
    dialog->canRetry = [level = _level] { return canStartChallenge(level); };
    dialog->setCallback(guarded(this, [this, dialog](int result) {
        if (result == DialogChallengeDone::kCollected) onCoinsCollected(dialog);
        if (result == DialogChallengeDone::kRetryPaid) startChallenge(_level, "coin");
        // Cleared last, since both branches above still need it. From then on a rebound card is no
        // longer treated as the one just won.
        _level = kNoLevel;
    }));
}

void DialogChallengeList::onCoinsCollected(DialogBase* dialog) {
    // The card may be missing, and then the dialog simply closes. A first win with a medal gets
    // the trophy flight, which removes the dialog itself; otherwise the card's icon is updated
    // half a second later.
    auto* card = orrin::findChildById<ChallengeItem>(_table, ChallengeItem::getNameOf(_level + 1));
    if (card && card->getMedal() && _firstWin) return runTrophyClaimAnimation(dialog, card);
    if (card) card->runAction(sequence(delay(0.5f), call([card] { card->updateDoneIcon(); })));
    dialog->dismiss();
}

void DialogChallengeList::runTrophyClaimAnimation(DialogBase* dialog, ChallengeItem* item) {
    Sounds::playEffect(Sounds::EffectType::kChestFirstShow);
    Sprite* trophy = makeTrophy(dialog);
    const Vec2 home = dialog->convertToNodeSpace(item->getMedal()->getWorldPosition());
    // Points away from the medal: with the medal 300 straight above, this is 150 straight down.
    // The trophy backs off that far before it flies, and the later moveTo is absolute, so the
    // landing point is not affected.
    const Vec2 windUp = (trophy->getPosition() - home).normalized() * 150;

    Action* chime = sequence(delay(0.2f), call([] { Sounds::playEffect(Sounds::EffectType::kCollect); }));
    trophy->runAction(sequence(delay(1), callWithNode(addRing)));
    // Appearing takes 0.2 s, the hold 0.5, the wind-up 0.3, the pause 0.05 and the flight 0.4, so
    // the trophy lands at 1.45 s.
    trophy->runAction(sequence(spawn(fadeIn(0.2f), scaleTo(0.2f, 1.3f)), delay(0.5f),
                               eased(moveBy(0.3f, windUp), ease::sineOut), delay(0.05f),
                               eased(spawn(scaleTo(0.4f, 1), moveTo(0.4f, home), chime), ease::sineIn)));

    const auto handOver = guarded(item, [item, trophy] {
        // The trophy goes with the dialog, so the ring is moved to the card's medal to live on
        // there.
        item->updateDoneIcon();
        orrin::resetParent(trophy->getChildByName(kRingName), item->getMedal());
    });
    // 0.9 + 0.4 + 0.2 puts the handover at 1.5 s, just after the landing at 1.45. Keep the two
    // timelines in step when changing either.
    dialog->runAction(sequence(delay(0.9f), fadeOut(0.4f), delay(0.2f), call(handOver), removeSelf()));
}
