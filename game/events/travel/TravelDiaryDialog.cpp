/*
 * Lists the postcards in a table whose rows are reused, and binds cards to postcards as rows are
 * asked for. The list is copied once, as pointers, when the content is made; after that a row's
 * number alone decides which postcards it shows. While the diary is on stage it listens for
 * finished loads and binds the matching cards again. Leaving goes through `close`, which sets how
 * long the exit fade lasts.
 */
#include "game/events/travel/TravelDiaryDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Align.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/TableViewRow.h"
#include "engine/render/Sprite.h"
#include "game/app/Sounds.h"
#include "game/events/travel/PostcardParts.h"
#include "game/events/travel/TravelCard.h"
#include "game/events/travel/TravelEventManager.h"
#include "game/level/objects/Effects.h"
#include "game/player/Settings.h"
#include "game/player/UncachedSprite.h"

using namespace engine;

namespace {

constexpr int kCardsInRow = 2;
/// Below the top of the safe area.
constexpr float kHeaderHeight = 172;
constexpr Color4B kPageColor{242, 246, 248, 255};

}  // namespace

void TravelDiaryDialog::makeContent() {
    _bgOpacity = 127;
    _content = orrin::makeNodeWithXml(this, "layout/travel/travel_diary_dialog.xml");
    if (!_content) return;
    // This and the music come after the layout check, so a diary without content neither clears
    // the flag nor changes the music.
    Settings::set(Settings::kEventNewAchiFlag, false);
    Sounds::playBackgroundMusic("sfx/travel_bg.mp3");
    orrin::onClick(_content, "btn_back", [this] { close(0); });

    for (EventAchievement& postcard : TravelEventManager::shared()->getAchievements()) {
        // Inserting at the front turns the manager's order round. Addresses are kept, so the
        // elements must not move while the diary is open.
        _postcards.insert(_postcards.begin(), &postcard);
    }

    const float width = orrin::getVisibleSize().width;
    const float top = orrin::getSafeAreaRect().maxY() - kHeaderHeight;
    const float bottom = getUsableBottom();
    orrin::make<LayerColor>(_content, kPageColor)->setContentSize({width, top});
    orrin::Align(makeUncachedSprite(_content, "res/travel/img_diary_page.png")).centerX().bottomMargin(0);

    _table = orrin::make<orrin::TableView>(_content, Size{width, top - bottom});
    _table->setAnchorPoint({});
    _table->setPosition(0, bottom);
    _table->setScrollBarPositionFromCornerForVertical({13, 0});
    // Set after the list is filled and the table placed, since the rows are worked out from
    // `_postcards`.
    _table->setDataSource(this);

    if (_postcards.empty())
        orrin::Align(makeUncachedSprite(_content, "res/travel/icon_no_network.png")).center({0, 30});
}

void TravelDiaryDialog::close(float fadeSeconds) {
    // The back button and a card's callback can both lead here; only the first may set the fade
    // and restart the default music.
    if (isDismissed()) return;
    Sounds::playBackgroundMusic(Sounds::DEFAULT_MUSIC);
    // Stored before `answer`, because `showExitAnimation` reads it. The back button passes 0 and a
    // card passes `kFadeSeconds`.
    _exitSeconds = fadeSeconds;
    answer(0);
}

void TravelDiaryDialog::showEnterAnimation(float delay) {
    fadeInWithContent(delay, 0);
}

void TravelDiaryDialog::showExitAnimation() {
    stopAllActions();
    // The content hides the backdrop, whose opacity would otherwise reach it as the fade begins.
    setColor(kPageColor.rgb());
    setOpacity(255);
    fadeOutAndRemove(this, _exitSeconds);
}

void TravelDiaryDialog::onEnter() {
    DialogBase::onEnter();
    TravelEventManager::shared()->addListener(this);
}

void TravelDiaryDialog::onExit() {
    DialogBase::onExit();
    // Undoes the registration in `onEnter`, so that the manager keeps no pointer to a diary that
    // has left the stage.
    TravelEventManager::shared()->removeListener(this);
    piece_overlay::releaseTextures();
}

void TravelDiaryDialog::onEventAchievementLoadFinished(int eventIndex) {
    for (TravelCard* card : _cards) {
        // Cards that are gone or in spare rows are skipped; a spare one is bound anew in
        // `cellAtIndex` when its row is used again.
        EventAchievement* postcard = card && card->isRunning() ? card->getPostcard() : nullptr;
        if (postcard && postcard->eventIndex == eventIndex) card->bindCard(postcard);
    }
}

// The table

EventAchievement* TravelDiaryDialog::getCellData(int position) const {
    return position >= 0 && position < std::ssize(_postcards) ? _postcards[position] : nullptr;
}

int TravelDiaryDialog::numOfCellsInSection(int /*section*/) {
    // Rounds up, so that an odd postcard gets a row: 5 give (5 + 2 - 1) / 2 = 3, and none give 0.
    return (static_cast<int>(_postcards.size()) + kCardsInRow - 1) / kCardsInRow;
}

ui::Margin TravelDiaryDialog::getRowMargin(int row) {
    // A screen 750 wide gives 31 on each side, and one 1050 wide gives 100 + 31 = 131.
    const float side = (orrin::getVisibleSize().width - 750) / 3 + 31;
    const bool isLast = row == numOfCellsInSection(0) - 1;
    return {.left = side, .top = row == 0 ? 30.f : 15.f, .right = side, .bottom = isLast ? 30.f : 15.f};
}

float TravelDiaryDialog::heightOfCell(int /*section*/, int row) {
    // The same margin that `cellAtIndex` sets on the row; if the two differed, the height would
    // not fit the row.
    const ui::Margin margin = getRowMargin(row);
    return margin.top + TravelCard::kSize.height + margin.bottom;
}

TravelCard* TravelDiaryDialog::makeCard() {
    auto* card = engine::create<TravelCard>();
    // Leaving the postcard in progress leads straight back to the level, where its pieces are won.
    card->setOnCollectClosed([this] { close(kFadeSeconds); });
    _cards.emplace_back(card);
    return card;
}

orrin::TableViewCell* TravelDiaryDialog::cellAtIndex(int /*section*/, int row) {
    auto* cell = _table->dequeueCell<orrin::TableViewRow>();
    // The number of cards made here must match `kCardsInRow`, and all must be `TravelCard`, as the
    // cast below relies on it.
    if (!cell) cell = engine::create<orrin::TableViewRow>(orrin::TableViewRow::Widgets{makeCard(), makeCard()});

    int position = row * kCardsInRow;
    for (ui::Widget* widget : cell->getWidgets()) {
        EventAchievement* postcard = getCellData(position++);
        // With 5 postcards, row 2 asks for positions 4 and 5; the second has none, so its card is
        // hidden.
        widget->setVisible(postcard != nullptr);
        static_cast<TravelCard*>(widget)->bindCard(postcard);
    }
    // Set on reused rows too, since the row may have been the first or last before and have a
    // wider margin.
    cell->setMargin(getRowMargin(row));
    return cell;
}
