#pragma once

#include "tests/support/LevelFixture.h"

/// For following a level through its dialogs and into the next scene.
class FlowFixture : public test::LevelFixture {
protected:
    using LevelFixture::LevelFixture;

    template <class Dialog>
    bool shows() const {
        return std::ranges::any_of(_scene->getChildren(),
                                   [](engine::Node* child) { return dynamic_cast<Dialog*>(child); });
    }

    void press(std::string_view id) const {
        test::runSeconds(1);
        test::tap(find(id));
    }

    /// Runs until another level scene has taken over, and goes on with that one.
    bool followToNextScene() {
        if (!runUntil([&] { return GameScene::getCurrent() && GameScene::getCurrent() != _scene; })) return false;
        _scene = GameScene::getCurrent();
        return true;
    }

    static engine::RefPtr<Puzzle> ofKind(PuzzleType kind, int index = 5) {
        const auto puzzle = test::sketch::onePin();
        puzzle->kind = kind;
        puzzle->index = index;
        puzzle->stageCount = 3;
        return puzzle;
    }
};
