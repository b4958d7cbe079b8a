/*
 * Lists the supported languages and applies a choice at once. makeContent adds one row per
 * language, in the order of getSupportedLangs, and updateSelectBox walks the same order to tick
 * the current one. A choice stores the language, moves the tick and restarts a running level.
 */
#include "game/dialogs/LanguageList.h"

#include "Velko/Classes/analytics/Stats.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Language.h"
#include "engine/io/Json.h"
#include "engine/ui/ListView.h"
#include "game/dialogs/Backdrops.h"
#include "game/dialogs/LanguageItem.h"
#include "game/level/scene/GameScene.h"

using namespace engine;

LanguageList::LanguageList() {
    _bgOpacity = backdrop::kDim;
}

void LanguageList::makeContent() {
    Node* panel = orrin::makeNodeWithXml(nullptr, "layout/language_list.xml");
    _listView = orrin::findChildById<ui::ListView>(panel, "list");
    // Leaves _content unset when the layout has no list, as nothing below could work without it.
    if (!_listView) return;
    _content = panel;
    orrin::onClick(panel, "btn_close", [this] { dismiss(); });
    _listView->setScrollBarColor(kWhite);
    _listView->setScrollBarOpacity(51);

    for (const int language : orrin::getSupportedLangs()) {
        auto* row = orrin::make<LanguageItem>(_listView, orrin::getLangName(language));
        if (row) row->setCallBack([this, language] { choose(language); });
    }
    updateSelectBox();
    Stats::onEvent("Setting_lang_show");
}

void LanguageList::updateSelectBox() {
    const int current = orrin::getLang();
    for (int index = 0; const int language : orrin::getSupportedLangs()) {
        // The index moves on even when an item is not a LanguageItem, so rows and languages stay
        // in step.
        if (auto* row = dynamic_cast<LanguageItem*>(_listView->getItem(index++))) row->setSelected(language == current);
    }
}

void LanguageList::choose(int language) {
    // Tapping the current language must not restart the level.
    if (language == orrin::getLang()) return;
    Stats::onEvent("Setting_change_lang", {{"lang", language}});
    // Comes before the update, which reads the current language to place the tick.
    orrin::setLang(language);
    updateSelectBox();
    if (GameScene* level = GameScene::getCurrent()) level->restartGame(false);
}
