/*
 * Checks the path of an update message from the server to a dialog. A check fetches the message,
 * and the dialog appears once the message has arrived and the game has allowed dialogs, in
 * whichever order these happen. The game allows them by passing a factory to showUpdateIfAny,
 * whose result tells whether there was a message to show. The tests then press buttons and follow
 * the results and the dialog's lifetime.
 */
#include "Velko/Classes/services/BaseUpdateDialog.h"
#include "Velko/Classes/services/UpdateCheckerImpl.h"
#include "Velko/Classes/widgets/FlatButton.h"
#include "tests/framework/ServicesFixture.h"
#include "tests/support/Frames.h"

using namespace engine;
using namespace orrin;
using testing::ElementsAre;

namespace {

class PlainUpdateDialog : public BaseUpdateDialog {
public:
    FlatButton* getButton(int index) override { return _content->getChildByTag<FlatButton>(index); }

private:
    void makeContent() override {
        _content = Node::create();
        for (int index = 0; index < 3; ++index) {
            auto* button = make<FlatButton>(_content);
            // The tag is how getButton finds the button again, so it has to equal the index.
            button->setTag(index);
            button->setContentSize({100, 100});
            button->setPosition(200.0f * (index + 1), 200);
        }
    }
};

class UpdateCheckerTest : public ServicesFixture {
protected:
    UpdateCheckerTest() {
        test::showScene();
        server.writeOverride("update.json", Json::parse(R"({"en": {"id": 9, "buttons": [
            {"title": "Update", "action": "update"}, {"title": "Read", "action": "openUrl", "url": "https://a.example"},
            {"title": "Skip", "action": "skip"}]}})"));
    }

    bool allowDialogs() {
        return UpdateChecker::showUpdateIfAny([this] {
            // A weak pointer, so it turns null once the dialog is closed and destroyed; the tests
            // use this to see that it is gone.
            dialog = create<PlainUpdateDialog>();
            dialog->setCallback([this](int result) { results.push_back(result); });
            return dialog.get();
        });
    }

    void press(int button) {
        // Time passes before the tap so that the dialog can finish opening, and after it so that
        // the dialog can close.
        test::runSeconds(1);
        test::tap(dialog->getButton(button));
        test::runSeconds(1);
    }

    WeakPtr<PlainUpdateDialog> dialog;
    std::vector<int> results;
};

TEST_F(UpdateCheckerTest, AMessageWaitsForTheGameAndShowsOnce) {
    EXPECT_FALSE(allowDialogs());
    UpdateChecker::startCheck();
    // The first check is still under way, so this one sends no second request.
    UpdateChecker::startCheck();
    settle();
    EXPECT_EQ(server.count("checkUpdate?language=en"), 1);
    EXPECT_FALSE(dialog);
    ASSERT_TRUE(allowDialogs());
    // The message was handed out by the call above, and each is shown once.
    EXPECT_FALSE(allowDialogs());

    EXPECT_EQ(dialog->getButton(1)->getText(), "Read");
    press(0);
    // This press works only because the update button leaves the dialog open; opening the link
    // then closes it.
    press(1);
    EXPECT_THAT(results, ElementsAre(0, 1));
    EXPECT_EQ(java.count("openLink"), 2);
    EXPECT_FALSE(dialog);
}

TEST_F(UpdateCheckerTest, ALateMessageShowsAtOnceAndASkippedOneNeverAgain) {
    for (const bool skipped : {false, true}) {
        UpdateChecker::startCheck();
        // The answer is not here yet, hence false, but the permission stays and the dialog appears
        // during settle.
        EXPECT_FALSE(allowDialogs());
        settle();
        ASSERT_EQ(dialog == nullptr, skipped);
        if (!skipped) press(2);
    }
    // Button 2 reports 3, so results stand for actions and not for button positions. The second
    // pass adds nothing, as the skipped message does not return.
    EXPECT_THAT(results, ElementsAre(3));
}

TEST_F(UpdateCheckerTest, ALaterCheckWaitsUntilTheMessageOnScreenIsClosed) {
    UpdateChecker::startCheck();
    settle();
    ASSERT_TRUE(allowDialogs());
    const PlainUpdateDialog* first = dialog;
    UpdateChecker::startCheck();
    settle();
    // True because a message is waiting, although the factory is not run: `dialog` would otherwise
    // point to a new one.
    EXPECT_TRUE(allowDialogs());
    EXPECT_EQ(dialog.get(), first);

    press(1);
    EXPECT_FALSE(dialog);
    // The waiting message does not open by itself when the first closes; the game has to allow it
    // again.
    EXPECT_TRUE(allowDialogs());
    EXPECT_TRUE(dialog);
}

TEST_F(UpdateCheckerTest, RefusesMalformedMessages) {
    const Json button = {{"title", "OK"}, {"action", "cancel"}};
    const auto accepts = [&](const Json& changes) {
        Json message = {{"buttons", Json::array({button})}};
        // Keys in `changes` replace those of a message that is valid with a single button and
        // nothing else.
        message.update(changes);
        return UpdateCheckerImpl::verifyResponse({{"result", message}});
    };
    EXPECT_TRUE(accepts(Json::object()));
    for (const char* changes : {R"({"id": "9"})", R"({"id": -1})", R"({"title": 3})", R"({"msg": null})",
                                R"({"buttons": []})", R"({"buttons": [{"title": "OK"}]})"}) {
        EXPECT_FALSE(accepts(Json::parse(changes))) << changes;
    }
    // Three buttons are the most a message may have; four are refused.
    EXPECT_FALSE(accepts({{"buttons", std::vector(4, button)}}));
    EXPECT_FALSE(UpdateCheckerImpl::verifyResponse(Json::array()));
}

}  // namespace
