#pragma once

#include "Velko/Classes/util/Make.h"
#include "engine/text/Label.h"
#include "game/app/TrundleDelegate.h"
#include "game/player/UserData.h"
#include "game/services/AdManager.h"
#include "tests/support/LevelFixture.h"

/// A level scene for the result screens to open on. Videos count as watched, and the lucky draw is out of the way.
class ResultFixture : public test::LevelFixture {
protected:
    ResultFixture() {
        orrin::setGameDelegate(std::make_unique<TrundleDelegate>());
        _java.overlayConfig({{"lucky_draw_start_index", 1000},
                             {"Done_reward_coin", 50},
                             {"Bonus_reward_coin", 100},
                             {"rate_interval", ""}});
        _java.setAdAnswer(host::AdAnswer::kReward);
        open(test::sketch::onePin(1));
    }

    static UserData& user() { return *UserData::shared(); }
    static int coinsWon() { return user().getCoins() - UserData::kStartingCoins; }

    template <class T>
    T* dialog() const {
        for (engine::Node* child : _scene->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) return match;
        }
        return nullptr;
    }

    bool shows(std::string_view id) const {
        const engine::Node* node = find(id);
        return node && node->isVisibleInTree() && node->getDisplayedOpacity() == 255;
    }

    /// Waits for the button, and lets its half second of deafness pass.
    void press(std::string_view id) const {
        ASSERT_TRUE(runUntil([&] { return shows(id); })) << id;
        test::runFrames(2);
        test::tap(find(id));
        test::runSeconds(0.6f);
    }

    /// The texts of the labels in and under a node.
    static std::vector<std::string> textsOf(const engine::Node* node) {
        std::vector<std::string> texts;
        if (!node || !node->isVisible()) return texts;
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) texts.push_back(label->getString());
        for (const engine::Node* child : node->getChildren()) {
            std::ranges::move(textsOf(child), std::back_inserter(texts));
        }
        return texts;
    }

    /// How many level scenes take over in the next seconds. The test goes on in the last of them.
    int countNextLevels() {
        int count = 0;
        runUntil(
            [&] {
                if (GameScene* now = GameScene::getCurrent(); now && now != _scene) {
                    _scene = now;
                    ++count;
                }
                return false;
            },
            5);
        return count;
    }
};
