/*
 * Exercises the settings dialog, the language list and the two questions about deleting data by
 * pressing buttons by name, then reads the outcome from stored settings, logged events, device
 * calls and the test server. Small helpers turn what is on screen into plain values, so the tests
 * compare booleans and row numbers. The deletion tests build on each other: cancelling, answering
 * across a scene change, and finally a real deletion that must leave everything alone until the
 * server agrees.
 */
#include "Velko/Classes/net/BaseUrl.h"
#include "Velko/Classes/scenes/TransitionCustom.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "game/app/LoadingLayer.h"
#include "game/app/Sounds.h"
#include "game/app/SplashScene.h"
#include "game/dialogs/DeleteDataDialog.h"
#include "game/dialogs/LanguageItem.h"
#include "game/dialogs/LanguageList.h"
#include "game/dialogs/SettingDialog.h"
#include "tests/game/dialogs/DialogsFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SettingsPage : public DialogsFixture {
protected:
    bool showsOn(const char* button) const {
        // Compares texture pointers, which relies on the cache handing out the same texture for a
        // path it has already loaded.
        return orrin::findChildById<Sprite>(find(button), "ic_switch")->getTexture() ==
               TextureCache::get().addImage("setting/switch_on.png");
    }

    static bool musicPlays() { return AudioEngine::get().findPlay(Sounds::DEFAULT_MUSIC) != kNoAudio; }

    std::vector<int> tickedRows() const {
        std::vector<int> ticked;
        // Rows are counted by hand because a row without a tick must still advance the number. The
        // cast assumes that the list holds nothing but language items.
        for (int row = 0; ui::Widget * item : find<ui::ListView>("list")->getItems()) {
            if (static_cast<LanguageItem*>(item)->isTicked()) ticked.push_back(row);
            ++row;
        }
        return ticked;
    }

    void pressEach(std::initializer_list<const char*> buttons) const {
        for (const char* button : buttons) press(button);
    }
};

TEST_F(SettingsPage, AppearsWholeAfterItsDelay) {
    orrin::show<SettingDialog>(0.5f);
    // Stops at 0.4 s, short of the 0.5 s delay. The next step reaches 0.55 s, where full opacity
    // also rules out a slow fade.
    test::runSeconds(0.4f);
    EXPECT_EQ(find("ic_switch")->getDisplayedOpacity(), 0);
    test::runSeconds(0.15f);
    EXPECT_EQ(find("ic_switch")->getDisplayedOpacity(), 255);
}

TEST_F(SettingsPage, EachSwitchChangesItsSettingItsPictureAndTheDevice) {
    Sounds::playBackgroundMusic();
    showDialog<SettingDialog>();
    for (const std::string name : {"sound", "music", "vibrate"}) {
        SCOPED_TRACE(name);
        const std::string button = "btn_" + name;
        EXPECT_TRUE(showsOn(button.c_str()));
        // Off comes first because each switch starts on. The round ends with the switch on again,
        // so music that was silenced is playing before the next name is tried.
        for (const bool on : {false, true}) {
            press(button);
            // The default is the opposite of what is expected, so a setting that was not written
            // fails here.
            EXPECT_EQ(Settings::getBool(name, !on), on);
            EXPECT_EQ(showsOn(button.c_str()), on);
            EXPECT_EQ(eventCount("Setting_" + name + (on ? "_on" : "_off")), 1u);
            EXPECT_EQ(java.count("vibrate") > 0, name == "vibrate" && on);
            EXPECT_EQ(musicPlays(), name != "music" || on);
        }
    }
}

TEST_F(SettingsPage, ChoosingALanguageMovesTheTickAndReloadsTheTexts) {
    EXPECT_EQ(showDialog<LanguageList>()->getOpacity(), 154);
    const auto* list = find<ui::ListView>("list");
    test::tap(list->getItem(0));
    EXPECT_THAT(tickedRows(), ElementsAre(0));

    test::tap(list->getItem(2));
    EXPECT_THAT(tickedRows(), ElementsAre(2));
    // The event carries the language's own number, 7, and not the tapped row, 2.
    EXPECT_THAT(java.events("Setting_change_lang"), ElementsAre(Json{{"lang", 7}}));
    EXPECT_EQ(orrin::L_STR("Sign in"), "Войти");
}

TEST_F(SettingsPage, CancellingEitherQuestionClosesBothAndAsksNothingOfTheServer) {
    EXPECT_EQ(showDialog<DeleteDataDialog>(DeleteDataDialog::kExplain)->getOpacity(), 226);
    pressEach({"btn_yes", "btn_cancel"});
    EXPECT_THAT(results, ElementsAre(DeleteDataDialog::kCancelled));

    showDialog<SettingDialog>();
    const int requests = server.count("user");
    // Backs out of the first question, then goes through it and backs out of the second.
    pressEach({"btn_delete", "btn_cancel", "btn_delete", "btn_yes", "btn_cancel"});
    EXPECT_THAT(open<DeleteDataDialog>(), IsEmpty());
    EXPECT_EQ(server.count("user"), requests);
}

TEST_F(SettingsPage, TheSecondQuestionStillAnswersAfterTheSceneHasChanged) {
    showDialog<DeleteDataDialog>(DeleteDataDialog::kExplain);
    press("btn_yes");
    scene = create<Scene>();
    Director::get().replaceScene(orrin::TransitionCustom::create(scene, "trans/trans_loading"));
    test::runSeconds(2);

    press("btn_yes");
    EXPECT_THAT(results, ElementsAre(DeleteDataDialog::kConfirmed));
    EXPECT_THAT(open<DeleteDataDialog>(), IsEmpty());
}

TEST_F(SettingsPage, DataGoesOnlyWhenTheServerHasAgreed) {
    const int account = AccountStore::shared()->getAccountId();
    user().updateCoins(999);
    showDialog<SettingDialog>();
    press("btn_music");

    const auto expectNothingDeleted = [&] {
        pressEach({"btn_delete", "btn_yes", "btn_yes"});
        test::runSeconds(1);
        EXPECT_THAT(open<LoadingLayer>(), IsEmpty());
        EXPECT_EQ(Director::get().getRunningScene(), scene);
        EXPECT_EQ(user().getCoins(), 999);
        EXPECT_EQ(AccountStore::shared()->getAccountId(), account);
    };
    server.answer("user", 500);
    expectNothingDeleted();
    server.answerNormally("user");
    // An empty base URL makes the request fail in another way than the 500 above. The old value is
    // kept because later requests need it back.
    const std::string baseUrl = std::exchange(kBaseUrl, "");
    expectNothingDeleted();
    kBaseUrl = baseUrl;

    pressEach({"btn_delete", "btn_yes", "btn_yes"});
    EXPECT_TRUE(dynamic_cast<SplashScene*>(Director::get().getRunningScene()));
    EXPECT_EQ(user().getCoins(), UserData::kStartingCoins);
    // Music was switched off at the start of this test, so finding it on shows that the settings
    // were reset too.
    EXPECT_TRUE(Settings::isMusicOn() && musicPlays());
    // The old row is gone and a new account has taken the next id.
    EXPECT_EQ(server.query("SELECT id FROM accounts"), Json::array({{{"id", account + 1}}}));
    EXPECT_EQ(AccountStore::shared()->getAccountId(), account + 1);
}

}  // namespace
