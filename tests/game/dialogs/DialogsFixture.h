#pragma once

#include "Velko/Classes/dialogs/DialogBase.h"
#include "Velko/Classes/feedback/FeedbackService.h"
#include "Velko/Classes/text/Language.h"
#include "Velko/Classes/util/Make.h"
#include "Velko/Classes/widgets/Toast.h"
#include "engine/core/MainThread.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "game/player/account/AccountStore.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TestServer.h"

/// A guest with an account at the local server, which is the feedback service too.
class DialogsFixture : public PlayerFixture {
protected:
    DialogsFixture() {
        using namespace orrin;
        setSupportedLangs({kEnglish, kFrench, kRussian, kJapanese, kTraditionalChinese});
        setDefaultDialogAnimation(DialogBase::AnimationStyle::kSoftScale);
        setFeedbackSites(server.getOrigin(), server.getOrigin());
        AccountStore::shared()->signInAnonymously(nullptr);
        test::runFrames(2);
    }

    ~DialogsFixture() override {
        server.stop();
        EXPECT_TRUE(engine::settle(20));
    }

    /// Opens a dialog, notes what it reports in `results`, and lets it come to rest.
    template <class T, class... Args>
    engine::RefPtr<T> showDialog(Args&&... args) {
        const engine::RefPtr<T> dialog = orrin::show<T>(std::forward<Args>(args)...);
        dialog->setCallback([this](int result) { results.push_back(result); });
        test::runSeconds(0.6f);
        return dialog;
    }

    /// Presses without running a frame, for when the request that follows is held or must not be answered yet.
    static void click(const engine::Node* button) {
        const engine::Touch touch{.location = button->convertToWorldSpace(orrin::getCenter(button))};
        for (const auto phase : {engine::TouchPhase::kBegan, engine::TouchPhase::kEnded}) {
            engine::EventDispatcher::get().dispatchTouches(phase, {touch});
        }
    }

    void fill(std::string_view box, const std::string& text) const { find<engine::ui::EditBox>(box)->setText(text); }
    std::string textOf(std::string_view label) const { return find<engine::Label>(label)->getString(); }
    std::size_t eventCount(const std::string& name) const { return java.events(name).size(); }

    /// The text of the newest toast; empty when none shows.
    std::string toast() const {
        const auto toasts = open<orrin::Toast>();
        if (toasts.empty()) return {};
        return static_cast<engine::Label&>(*toasts.back()->getChildren()[0]->getChildren()[0]).getString();
    }

    test::TestServer server;
    std::vector<int> results;
};
