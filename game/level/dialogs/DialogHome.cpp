/*
 * Builds the home menu from a layout, where each item gets a choice to report, may be hidden and
 * may carry a "new" mark. All items must be set up before the gaps are closed, since that step
 * goes by their visibility. A touch that ends on the dialog itself counts as going back to the
 * level. City pictures requested while the menu is built are released when it leaves the scene.
 */
#include "game/level/dialogs/DialogHome.h"

#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/util/Animations.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/app/LoadingLayer.h"
#include "game/city/BuildingManager.h"
#include "game/level/dialogs/WhiteVeil.h"
#include "game/level/objects/Effects.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "platform/bridge/Velko.h"

using namespace engine;

namespace {

constexpr int kFirstIndexWithCity = 12;

}  // namespace

void DialogHome::makeContent() {
    _content = orrin::makeNodeWithXml(nullptr, "layout/home_dialog.xml");
    const int levelsPassed = UserData::shared()->getClassicIndex();
    const int challenges = PuzzleStore::shared()->getChallengePuzzleCount();

    setUpItem("btn_setting", kSettings, true, false);
    const bool offersCity = levelsPassed >= kFirstIndexWithCity && velko::getIntConfig("building_entry") == 1;
    setUpItem("btn_building", kCity, offersCity,
              Settings::getBool(Settings::kBuildingBtnFirstClick, true) || BuildingManager::shared()->hasNewCity());
    if (offersCity) LoadingLayer::askForPictures(true);  // The cover of the way there.
    // The level after the last one passed is what counts: with an entry level of 10, the item
    // shows from 9 passed levels on. It is marked as new while fewer challenges have been viewed
    // than exist, such as 3 of 5.
    setUpItem("btn_challenge", kChallenges,
              challenges > 0 && levelsPassed + 1 >= velko::getIntConfig("challenge_entry"),
              Settings::getInt(Settings::kChallengeLevelViewd, 0) < challenges);
    closeRanks();
    runBeatAnim(orrin::findChildById(_content, "node_tap"), 1, 3, 2, orrin::kForever);
}

void DialogHome::setUpItem(const char* id, Choice choice, bool offered, bool isNew) {
    auto* item = orrin::findChildById<orrin::FlatButton>(_content, id);
    // A layout may leave an item out.
    if (!item) return;
    item->setCallBack([this, choice] { answer(choice); });
    item->setVisible(offered);
    if (Sprite* mark = isNew ? Sprite::create("common/icon_new.png") : nullptr) {
        mark->setPosition(item->getContentSize().toVec2() - Vec2(26, 29));
        // As a child of the item, the mark moves and hides with it.
        item->addChild(mark, 1);
    }
}

/// Moves the items on offer up into the places of those that are not.
void DialogHome::closeRanks() {
    const Node* menu = orrin::findChildById(_content, "node_items");
    if (!menu) return;
    // Copied before anything moves, because a moved item no longer tells its old place. With the
    // second of three items hidden, the first stays and the third takes the second place. There
    // are never more visible items than places, so the iterator stays in range.
    std::vector<Vec2> places;
    for (const Node* item : menu->getChildren()) places.push_back(item->getPosition());
    auto place = places.begin();
    for (Node* item : menu->getChildren()) {
        if (item->isVisible()) item->setPosition(*place++);
    }
}

void DialogHome::onTouchEnded(const Touch&) {
    answer(kBackToLevel);
}

void DialogHome::showEnterAnimation(float delay) {
    drawWhiteVeil(*this, delay);
}

void DialogHome::showExitAnimation() {
    stopAllActions();
    fadeOutAndRemove(this, 0.1f);
}

void DialogHome::onExit() {
    DialogBase::onExit();
    TextureCache::get().removeTextureForKey("res/logo.png");
    LoadingLayer::releaseCityPictures();
}
