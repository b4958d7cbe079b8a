#pragma once

#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "game/app/TrundleDelegate.h"
#include "game/city/BuildingManager.h"
#include "game/city/City.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "tests/support/LevelFixture.h"

namespace test {

/// The running game, with a way into its cities.
class CityTest : public LevelFixture {
protected:
    CityTest() { orrin::setGameDelegate(std::make_unique<TrundleDelegate>()); }

    static BuildingManager& manager() { return *BuildingManager::shared(); }
    static City& city() { return *manager().getCity(); }
    static Building& building(int block, int id) { return *city().getBlocks().get(block).at(id); }
    static int coins() { return UserData::shared()->getCoins(); }

    template <class T = engine::Node>
    static T* find(const char* id) {
        return orrin::findChildById<T>(&city(), id);
    }

    /// Those that are open.
    template <class Dialog>
    static int count() {
        return std::ranges::count_if(city().getChildren(),
                                     [](engine::Node* node) { return dynamic_cast<Dialog*>(node); });
    }

    /// Hides a built-in file. The list of cities must be replaced before the manager's first use.
    static void replaceAsset(const std::string& name, const std::string& content) {
        const std::string folder = engine::files::getWritablePath() + "assets/";
        engine::files::write(folder + name, content);
        engine::files::addSearchPath(folder, true);
    }

    /// In long frames: building four cities takes minutes of the game's time.
    static void fastForward(float seconds) {
        constexpr float kStep = 0.05f;
        for (float passed = 0; passed < seconds; passed += kStep) engine::Director::get().tick(kStep);
    }

    /// Shows the current city and waits out its opening zoom.
    static void visit() {
        showScene(engine::create<City>(manager().getCurrentCityInfo()));
        runSeconds(1);
    }

    /// Stores levels for the first buildings of a block of the first city.
    static void store(int block, std::initializer_list<int> levels) {
        int id = 0;
        for (const int level : levels) UserData::shared()->updateBuildingLevel(0, block, id++, level);
    }

    static std::vector<int> levels(int block) {
        std::vector<int> levels;
        for (const Building* each : city().getBlocks().get(block)) levels.push_back(each->getLevel());
        return levels;
    }

    /// Pans to a building and taps the middle of its picture, where its sign or arrow is.
    static void tapBuilding(const Building& target) {
        const auto middle = [&] { return target.getSurface()->getWorldBoundingBox().center(); };
        city().move(city().getContentSize().center() - middle());
        tapAt(middle());
        fastForward(0.2f);
    }

    static void pressBuy() {
        tap(find("btn_buy"));
        fastForward(0.6f);
    }

    /// Buys every level that is left, and waits for the building to show the last.
    static void topOut(const Building& target) {
        tapBuilding(target);
        ASSERT_TRUE(find("btn_buy")) << engine::Json(target);
        for (int left = target.getMaxLevel() - target.getLevel(); left > 0; --left) pressBuy();
        fastForward(0.7f);
    }

    static void claimReward() {
        fastForward(6.5f);
        ASSERT_TRUE(find("FlatButton1"));
        tap(find("FlatButton1"));
        runSeconds(0.6f);
        tap(find("FlatButton1"));  // An impatient second tap.
        runSeconds(1.2f);
    }
};

}  // namespace test
