#pragma once

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/text/Strings.h"
#include "Velko/Classes/util/Make.h"
#include "engine/core/Missing.h"
#include "engine/text/Label.h"
#include "tests/support/FakeJava.h"
#include "tests/support/UiTest.h"

namespace test {

/// A scene with the widget library's real pictures and texts. No screen of the game shows most of them, so every test
/// also fails if it asked for one that is missing.
class LibraryTest : public UiTest {
protected:
    struct Game : orrin::GameDelegate {
        void playClickSound() override { sounds.push_back("click"); }
        void playEffect(const std::string& path) override { sounds.push_back(path); }
        float getBannerAdHeight() const override { return bannerHeight; }

        std::vector<std::string> sounds;
        float bannerHeight = 0;
    };

    LibraryTest() {
        auto delegate = std::make_unique<Game>();
        game = delegate.get();
        orrin::setGameDelegate(std::move(delegate));
        orrin::setSupportedLangs({orrin::kEnglish, orrin::kGerman, orrin::kHebrew});
        orrin::loadStrings();
        engine::SpriteFrameCache::get().addSpriteFramesWithFile("voui/voui.plist");
    }
    ~LibraryTest() override { EXPECT_THAT(engine::takeMissing(), testing::IsEmpty()); }

    /// All nodes of a class under `root`, in draw order.
    template <class T>
    static std::vector<T*> findAll(const engine::Node* root) {
        std::vector<T*> found;
        for (engine::Node* child : root->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
            for (T* deeper : findAll<T>(child)) found.push_back(deeper);
        }
        return found;
    }

    engine::Label* findLabel(const std::string& text) const {
        const auto labels = findAll<engine::Label>(scene);
        const auto match = std::ranges::find(labels, text, &engine::Label::getString);
        return match != labels.end() ? *match : nullptr;
    }

    void tapLabel(const std::string& text) const {
        const engine::Label* label = findLabel(text);
        ASSERT_TRUE(label) << text;
        tap(label);
    }

    template <class T>
    T* build(const std::string& xml) const {
        writeAsset("element.xml", xml);
        return dynamic_cast<T*>(orrin::makeNodeWithXml(scene, "element.xml"));
    }

    FakeJava java;
    Game* game;
};

}  // namespace test
