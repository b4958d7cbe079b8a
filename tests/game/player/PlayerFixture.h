#pragma once

#include <gmock/gmock.h>

#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/NodeUtils.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/app/TrundleDelegate.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/skins/SkinManager.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Frames.h"

/// A fresh install on an empty scene, with a small skin catalogue of its own so that retuned prices break no test.
class PlayerFixture : public testing::Test {
protected:
    // The catalogue's balls. Every other kind has its default skin, one for sale with the same id, and the bonus skin.
    static constexpr int kSkinByLevel = 1;  ///< Counts from index 3, and is free from index 5.
    static constexpr int kSkinForSale = 2;
    static constexpr int kPrice = 51;

    PlayerFixture() {
        orrin::setGameDelegate(std::make_unique<TrundleDelegate>());
        writeCatalogue();
        orrin::loadStrings();
        for (const char* sheet : {"res/main.plist", "voui/voui.plist"}) {
            engine::SpriteFrameCache::get().addSpriteFramesWithFile(sheet);
        }
    }

    static UserData& user() { return *UserData::shared(); }
    static std::string dataPath(const std::string& name) { return engine::files::getWritablePath() + name; }

    template <class T = engine::Node>
    T* find(std::string_view name) const {
        return orrin::findChildById<T>(scene, name);
    }

    /// Taps the node of that name, and lets the button's half second of deafness pass.
    void press(std::string_view name) const {
        ASSERT_TRUE(find(name)) << name;
        test::tap(find(name));
        test::runSeconds(0.6f);
    }

    /// The dialogs of that class that are open.
    template <class T>
    std::vector<T*> open() const {
        std::vector<T*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        }
        return found;
    }

    /// Puts the files of a postcard's car skin on the device.
    static void unpackEventCar(int eventIndex) {
        const std::string folder = dataPath("event/" + std::to_string(eventIndex) + "/skin/");
        const engine::Bytes picture = engine::files::read("res/theme/theme_car_1.png");
        engine::files::write(folder + "config.json", R"({"id": 30000, "data": {"carOffsetX": "12"}})");
        for (const char* name : {"car.png", "theme_bg.png"}) engine::files::write(folder + name, picture);
    }

    test::FakeJava java;
    engine::RefPtr<engine::Scene> scene = test::showScene();

private:
    static void writeCatalogue() {
        using engine::Json;
        Json pages;
        for (const kSkinType kind : kAllSkinKinds) {
            Json skins = Json::array({{{"id", defaultSkinId(kind)}}});
            if (kind == kSkinType::kBall) skins.push_back({{"id", kSkinByLevel}, {"level", 3}, {"unlockLevel", 5}});
            skins.push_back({{"id", kSkinForSale}, {"price", kPrice}});
            if (kind != kSkinType::kEmoji) skins.push_back({{"id", kBonusSkinId}});
            pages.push_back({{"type", kind}, {"data", skins}});
        }
        engine::files::write(dataPath("assets/config/skins.json"), Json{{"page", pages}}.dump());
        engine::files::addSearchPath(dataPath("assets"), true);
    }
};
