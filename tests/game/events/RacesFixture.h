#pragma once

#include <gmock/gmock.h>

#include "Velko/Classes/GameDelegate.h"
#include "Velko/Classes/util/JsonUtils.h"
#include "Velko/Classes/util/Make.h"
#include "engine/core/Clock.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/TaskQueue.h"
#include "engine/text/Label.h"
#include "game/app/TrundleDelegate.h"
#include "game/player/UserData.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/LevelSketch.h"

/// A player at level 41 with 50 coins, in Central Europe, with the shipped remote configuration but for the travel
/// event. The scene is empty until a level is opened.
class RacesFixture : public test::LevelFixture {
protected:
    static constexpr int kHour = 3600;

    RacesFixture() {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        orrin::setGameDelegate(std::make_unique<TrundleDelegate>());
        configure({{"Travel_entry", 0}, {"login_guide_interval", ""}, {"first_interstitial", 999}});
        user().updateClassicIndex(40);
        Settings::set(Settings::kLoginDays, 1);
    }

    static UserData& user() { return *UserData::shared(); }
    void configure(const engine::Json& values) { EXPECT_EQ(_java.overlayConfig(values), ""); }

    /// "2027-01-08 08:00", by the local clock.
    static std::time_t at(const char* text) {
        std::tm date = {};
        strptime(text, "%Y-%m-%d %H:%M", &date);
        date.tm_isdst = -1;
        return std::mktime(&date);
    }
    static void setClock(const char* text) { engine::clock::useVirtual(at(text)); }

    /// What the file holds once all writes have been done.
    static engine::Json stored(const std::string& name) {
        engine::TaskQueue::io().drain();
        return orrin::parseMsgPackFile(engine::files::getWritablePath() + name);
    }
    static void store(const std::string& name, const engine::Json& content) {
        engine::files::write(engine::files::getWritablePath() + name, engine::toMsgPack(content));
    }

    /// The frontmost T in the running scene, or null.
    template <class T>
    static T* onScreen(const engine::Node* root = orrin::getTargetScene()) {
        T* found = nullptr;
        for (engine::Node* child : root->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found = match;
            if (T* deeper = onScreen<T>(child)) found = deeper;
        }
        return found;
    }
    template <class T>
    static bool appears() {
        return runUntil([] { return onScreen<T>() != nullptr; });
    }

    template <class T = engine::Node>
    static T* part(std::string_view id, const engine::Node* root = orrin::getTargetScene()) {
        return orrin::findChildById<T>(root, id);
    }

    /// Every visible label's text, in draw order.
    static std::vector<std::string> textsOf(const engine::Node* root) {
        std::vector<std::string> texts;
        if (!root || !root->isVisible()) return texts;
        if (auto* label = dynamic_cast<const engine::Label*>(root)) texts.push_back(label->getString());
        for (const engine::Node* child : root->getChildren())
            std::ranges::move(textsOf(child), std::back_inserter(texts));
        return texts;
    }

    /// Taps the node of that name, and lets the button's half second of deafness pass.
    static void press(std::string_view id, const engine::Node* root = orrin::getTargetScene()) {
        ASSERT_TRUE(part(id, root)) << id;
        test::tap(part(id, root));
        test::runSeconds(0.6f);
    }

    /// Opens a level of one pin, and leaves it to run for as long as its start-up dialogs need to open.
    void openLevel() {
        open(test::sketch::onePin());
        test::runSeconds(1.5f);
    }
    void startWinning() {
        pullShelf(700);
        ASSERT_TRUE(reaches(PlayState::kWinning));
    }
};
