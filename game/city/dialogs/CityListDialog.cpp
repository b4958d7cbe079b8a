/*
 * Lays the cities out as a table of cards, three to a row, and turns a tap on a card into a
 * journey. makeContent copies the city records and works out how many are open, and the table's
 * callbacks then read those copies. Cells are reused, so cellAtIndex sets every card afresh.
 * choose decides what a tap does, since a card reports each click whatever it shows.
 */
#include "game/city/dialogs/CityListDialog.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/util/PicturesAhead.h"
#include "Velko/Classes/util/Screen.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "Velko/Classes/widgets/TableViewRow.h"
#include "engine/render/TextureCache.h"
#include "game/app/LoadingLayer.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/city/dialogs/CityListItem.h"
#include "game/level/objects/Effects.h"
#include "game/player/Settings.h"

using namespace engine;

namespace {

constexpr int kCardsPerRow = 3;
constexpr float kFooterHeight = 140;
constexpr float kHeaderHeight = 230;

orrin::TableViewRow* makeRow() {
    orrin::TableViewRow::Widgets cards(kCardsPerRow);
    // Called once per slot, so that a row gets three separate cards and not the same one three
    // times.
    std::ranges::generate(cards, [] { return create<CityListItem>(); });
    auto* row = create<orrin::TableViewRow>(cards);
    row->setMargin({5, 5, 5, 5});
    return row;
}

}  // namespace

void CityListDialog::askForPictures() {
    std::vector<std::string> pictures{"layout/build/city_list_dialog.xml",
                                      "city/img_city_click.png",
                                      "city/img_city_frame.png",
                                      "city/img_lock_bg.png",
                                      "city/icon_lock_city.png",
                                      "city/img_continue_bg.png",
                                      "city/img_coming_bg.png",
                                      "city/icon_coming_soon.png"};
    for (const CityInfo& city : BuildingManager::shared()->getCitiesInfo()) {
        if (std::string picture = city.getPath("img_city.png"); !picture.empty()) pictures.push_back(picture);
    }
    orrin::askForPictures(pictures);
}

void CityListDialog::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/build/city_list_dialog.xml");
    orrin::onClick(_content, "btn_back", [this] { dismiss(); });
    _cities = BuildingManager::shared()->getCitiesInfo();
    // The setting holds the index of the last open city: 0 leaves one city open, and 2 opens
    // positions 0 to 2.
    _unlockedCount = Settings::getInt(Settings::kCityUnlocked, 0) + 1;

    const float height = orrin::getSafeAreaRect().maxY() - kFooterHeight - kHeaderHeight;
    _table = orrin::make<orrin::TableView>(_content, Size(orrin::getVisibleSize().width, height));
    _table->setAnchorPoint({0, 0});
    _table->setPosition(0, kFooterHeight);
    _table->setDataSource(this);
    LoadingLayer::askForPictures(true);  // The cover of the way to another city.
}

int CityListDialog::numOfCellsInSection(int /*section*/) {
    // Rounds up so that a part-filled row counts: 7 cities give (7 + 2) / 3 = 3 rows, 6 give 2,
    // and none give 0.
    return (static_cast<int>(_cities.size()) + kCardsPerRow - 1) / kCardsPerRow;
}

orrin::TableViewCell* CityListDialog::cellAtIndex(int /*section*/, int row) {
    auto* cell = _table->dequeueCell<orrin::TableViewRow>();
    if (!cell) cell = makeRow();
    int position = row * kCardsPerRow;
    for (ui::Widget* widget : cell->getWidgets()) {
        auto* card = static_cast<CityListItem*>(widget);
        const bool locked = position >= _unlockedCount;
        // The last row may have cards to spare. With 7 cities, row 2 covers positions 6 to 8, so
        // the cards for 7 and 8 are hidden and must not read past the end of the list.
        card->setVisible(position < std::ssize(_cities));
        if (card->isVisible()) card->setInfo(_cities[position], locked);
        // Replaced on each reuse, because the lock captured here belongs to the position that the
        // card showed before.
        card->callback = [this, locked](const CityInfo& city) { choose(city, locked); };
        ++position;
    }
    return cell;
}

void CityListDialog::choose(const CityInfo& city, bool locked) {
    // An entry without a name is a city yet to come and leads nowhere.
    if (city.name.empty() || locked) return;
    if (city.name == BuildingManager::getCurrentCityName()) {
        dismiss();
    } else if (City* scene = BuildingManager::shared()->getCity()) {
        scene->travelTo(city);
    }
}

void CityListDialog::showExitAnimation() {
    stopAllActions();
    fadeOutAndRemove(this, 0.1f);
}

void CityListDialog::onExit() {
    DialogBase::onExit();
    for (const CityInfo& city : _cities) TextureCache::get().removeTextureForKey(city.getPath("img_city.png"));
    LoadingLayer::releaseCityPictures();
}
