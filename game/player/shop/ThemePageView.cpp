/*
 * Fills one page of the shop with a table of three-card rows for one kind of skin. The table asks
 * for row counts, heights and cells, and rows that scroll away are reused: cellAtIndex() binds
 * their cards to other skins. _cards gathers each card as makeRow() creates it, so a change of
 * state reaches the whole page.
 */
#include "game/player/shop/ThemePageView.h"

#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/TableViewRow.h"
#include "game/player/shop/ThemeCard.h"
#include "game/player/shop/ThemePageButton.h"
#include "game/player/skins/SkinManager.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr Size kCardSize{250, 290};
/// Above the first row and below the last.
constexpr float kEndMargin = 16;

}  // namespace

bool ThemePageView::init(kSkinType kind, Size size, ThemePageButton* tab) {
    _kind = kind;
    _tab = tab;
    setContentSize(size);
    setCascadeOpacityEnabled(true);
    return true;
}

void ThemePageView::initPageContent() {
    _table = orrin::make<orrin::TableView>(this, getContentSize());
    _table->setScrollBarEnabled(false);
    _table->setDataSource(this);
    orrin::enableCascadeOpacityRecursively(_table);
}

void ThemePageView::updateAllSkinState() {
    for (ThemeCard* card : _cards) card->updateSkinState();
    _tab->updateNewIcon();
}

void ThemePageView::rebindSkin(int skinId) {
    for (ThemeCard* card : _cards) {
        if (Skin* skin = card->getSkin(); skin && skin->getId() == skinId) card->bindSkin(skin);
    }
}

void ThemePageView::reload() {
    if (_table) _table->reloadAndKeepPosition();
}

std::vector<std::string> ThemePageView::getPicturesInView() {
    const auto& skins = SkinManager::getSkinType(_kind)->getSkins();
    const int rows = numOfCellsInSection(0);
    std::vector<std::string> pictures;
    float top = 0;
    // Counts rows that are at least partly in view. In a page 900 high, rows start at 0, 306, 596
    // and 886, so four are included.
    for (int row = 0; row < rows && top < getContentSize().height; top += heightOfCell(0, row++)) {
        for (int index = row * kColumns; index < std::min((row + 1) * kColumns, countShownSkins()); ++index) {
            std::ranges::move(ThemeCard::getPictures(_kind, *skins[index]), std::back_inserter(pictures));
        }
    }
    return pictures;
}

int ThemePageView::countShownSkins() const {
    // The bonus skin, which ends every list but the emoji's, is not for the player to choose.
    const auto skins = static_cast<int>(SkinManager::getSkinType(_kind)->getSkins().size());
    return _kind == kSkinType::kEmoji ? skins : skins - 1;
}

// The extra card is the "coming soon" one: 8 skins make 9 cards in 3 rows, and 9 skins make 10
// cards in 4.
int ThemePageView::numOfCellsInSection(int /*section*/) {
    const int cards = countShownSkins() + 1;
    return (cards + kColumns - 1) / kColumns;
}

ui::Margin ThemePageView::getRowMargin(int row) {
    // Each side takes a third of the spare width, which leaves the last third for the space
    // between the cards.
    const float side = (orrin::getVisibleSize().width - kColumns * kCardSize.width) / 3;
    const bool isLast = row == numOfCellsInSection(0) - 1;
    return {.left = side, .top = row == 0 ? kEndMargin : 0, .right = side, .bottom = isLast ? kEndMargin : 0};
}

float ThemePageView::heightOfCell(int /*section*/, int row) {
    return kCardSize.height + (row == 0 ? kEndMargin : getRowMargin(row).bottom);
}

orrin::TableViewCell* ThemePageView::cellAtIndex(int /*section*/, int row) {
    auto* cell = _table->dequeueCell<orrin::TableViewRow>();
    if (!cell) cell = makeRow();
    // A reused row still has the margins and skins of its former place, so both are set each time.
    cell->setMargin(getRowMargin(row));
    bindSkin(*cell, row * kColumns);
    return cell;
}

orrin::TableViewRow* ThemePageView::makeRow() {
    orrin::TableViewRow::Widgets cards;
    for (int column = 0; column < kColumns; ++column) {
        auto* card = engine::create<ThemeCard>(_kind, kCardSize);
        // Wearing one skin takes off another, whose card has to change as well.
        card->setChangeCallback([this] { updateAllSkinState(); });
        cards.push_back(card);
        _cards.push_back(card);
    }
    auto* row = engine::create<orrin::TableViewRow>(cards);
    row->setCascadeOpacityEnabled(true);
    return row;
}

void ThemePageView::bindSkin(const orrin::TableViewRow& row, int first) const {
    const auto& skins = SkinManager::getSkinType(_kind)->getSkins();
    const int shown = countShownSkins();
    int index = first;
    for (ui::Widget* widget : row.getWidgets()) {
        // With 10 skins shown, the row that starts at 9 holds the last skin, then "coming soon" at
        // 10, and hides its third card.
        widget->setVisible(index <= shown);
        static_cast<ThemeCard*>(widget)->bindSkin(index < shown ? skins[index].get() : nullptr);
        ++index;
    }
}
