/*
 * Starts the whole game against a fake Java side and a local server, and follows it from the
 * splash scene through the loading cover into the game scene. Whatever a launch reads, such as
 * remote settings, server answers or a stored account, has to be prepared before the launch
 * begins. Most tests then run 1.1 seconds, by when sign-in is over and the cover is up. Two plain
 * tests at the start need no launch: one checks design sizes, the other the baked picture levels.
 */
#include "Velko/Classes/layout/Layout.h"
#include "Velko/Classes/net/PageUrls.h"
#include "Velko/Classes/util/Screen.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/BakedLevels.h"
#include "engine/render/GlDevice.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/AppDelegate.h"
#include "game/app/LoadingLayer.h"
#include "game/app/Sounds.h"
#include "game/app/SplashScene.h"
#include "game/app/Startup.h"
#include "game/level/scene/GameScene.h"
#include "game/level/store/PuzzleStore.h"
#include "game/player/Settings.h"
#include "game/player/UserData.h"
#include "game/player/account/AccountStore.h"
#include "game/player/coins/ClaimButton.h"
#include "game/player/coins/CoinHud.h"
#include "tests/support/FakeJava.h"
#include "tests/support/TestServer.h"
#include "tests/support/UiTest.h"

using namespace engine;
using namespace test;

namespace {

class Launch : public UiTest {
protected:
    static Application& app() { return *Application::getCurrent(); }
    static Scene* running() { return Director::get().getRunningScene(); }

    // A failed ASSERT leaves only this helper, so the calling test still goes on. The frame at the
    // end lets the first scene start.
    static void launch() {
        startApplication();
        ASSERT_TRUE(app().applicationDidFinishLaunching());
        runFrames();
    }

    /// Makes the first bonus level the next to be played.
    void reachFirstBonusLevel() {
        java.setConfig("bonus_start_index", 5);
        java.setConfig("bonus_interval", 5);
        // Stops after ten levels at the latest, so a setting that is not taken up fails the check
        // below and does not loop for ever.
        for (int index = 0; index < 10 && !PuzzleStore::isNextGameBossLevel(); ++index)
            UserData::shared()->updateClassicIndex(index);
        ASSERT_TRUE(PuzzleStore::isNextGameBossLevel());
    }

    FakeJava java;
    TestServer server;
};

TEST(DesignSize, CoversTheBaseSizeUpToItsCaps) {
    // The screen is scaled to cover 750 x 1334. Here the height decides: 1080 x 1334 / 1920 =
    // 750.375.
    EXPECT_THAT(AppDelegate::getDesignSizeFor({1080, 1920}), IsAbout(750.375f, 1334));
    EXPECT_THAT(AppDelegate::getDesignSizeFor({1080, 2400}), IsAbout(750, 1666.667f));
    // 2520 x 750 / 1080 would be 1750, which is cut to the cap of 1668. Below, 1000.5 is cut to
    // 1000 in the same way.
    EXPECT_THAT(AppDelegate::getDesignSizeFor({1080, 2520}), IsAbout(750, 1668));
    EXPECT_THAT(AppDelegate::getDesignSizeFor({1536, 2048}), IsAbout(1000, 1334));
}

TEST(SplashPictures, HaveTheLevelsBakedThatDecodingTheirFilesMakes) {
    // The first frame reads them rather than decoding the files, whatever the screen leaves out.
    for (const char* picture : {"res/logo.png", "spine/splash_loading.png"}) {
        Image full;
        ASSERT_TRUE(full.initWithImageFile(picture)) << picture;
        // Alpha has to be multiplied in before halving, because averaging gives other colours if
        // it is done afterwards.
        premultiplyAlpha(full);
        // Level 0 is the full picture and each further level half the one before, up to seven
        // levels or until a single pixel is left.
        std::vector<Image> decoded{full};
        while (decoded.size() < 7 && decoded.back().getData().size() > Image::kBytesPerPixel)
            decoded.push_back(halve(decoded.back()));
        for (int leftOut = 0; leftOut <= 3; ++leftOut) {
            const BakedLevels::Range range = BakedLevels::keep(full.getWidth(), full.getHeight(), leftOut,
                                                               GlDevice::kMipLevels + std::max(leftOut, 1));
            const auto baked = BakedLevels::read(files::fullPath(picture) + BakedLevels::kSuffix, full.getWidth(),
                                                 full.getHeight(), full.getDensity(), range);
            ASSERT_TRUE(baked) << picture << " leaving out " << leftOut;
            ASSERT_EQ(baked->size(), size_t(range.count));
            for (int level = 0; level < range.count; ++level) {
                // The range counts from the full picture, so the first baked level is not level 0
                // when large ones are left out. The bounds check of at() turns a range beyond the
                // decoded levels into a failure.
                const Image& expected = decoded.at(range.first + level);
                const Image& read = baked->at(level);
                EXPECT_EQ(read.getWidth(), expected.getWidth()) << picture << " level " << range.first + level;
                EXPECT_EQ(read.getDensity(), expected.getDensity()) << picture << " level " << range.first + level;
                // The bytes must match exactly, so a change in halving or premultiplying calls for
                // baking the files again.
                EXPECT_TRUE(std::ranges::equal(read.getData(), expected.getData()))
                    << picture << " level " << range.first + level;
            }
        }
    }
}

TEST_F(Launch, TheSplashSignsInAndHandsOverThroughTheIris) {
    launch();
    ASSERT_NE(dynamic_cast<SplashScene*>(running()), nullptr);
    EXPECT_NE(AudioEngine::get().findPlay(Sounds::DEFAULT_MUSIC), kNoAudio);
    // Music and consent are both in place after the first frames, without a tap.
    EXPECT_EQ(java.events("consent_gdpr_yes").size(), 1u);
    EXPECT_TRUE(Settings::getBool(Settings::kPrivacyAccepted, false));
    EXPECT_THAT(takeMissing(), testing::IsEmpty());

    const Vec2 privacyLink(195, 215);
    tapAt(privacyLink);
    ASSERT_EQ(java.count("openLink"), 1);
    EXPECT_EQ(std::get<std::string>(java.calls("openLink")[0].arguments[0]), orrin::kPrivacyUrl);

    runSeconds(1.1f);
    EXPECT_EQ(server.count("user/register"), 1);
    EXPECT_EQ(server.count("checkUpdate"), 1);
    ASSERT_NE(LoadingLayer::getCurrent(), nullptr);
    EXPECT_NE(orrin::findChildById(LoadingLayer::getCurrent(), "content"), nullptr);
    // The same point is tapped again under the cover, which must keep the touch from the link, so
    // the count stays at 1.
    tapAt(privacyLink);
    EXPECT_EQ(java.count("openLink"), 1);

    // A weak pointer does not keep the cover alive, so it shows below that the cover was freed and
    // not merely removed.
    const WeakPtr<LoadingLayer> cover = LoadingLayer::getCurrent();
    runSeconds(2);
    EXPECT_NE(GameScene::getCurrent(), nullptr);
    EXPECT_EQ(cover.get(), nullptr);
}

TEST_F(Launch, AFailedSignInSkipsTheUpdateChecksButNotTheStart) {
    // The server refuses the registration, so there is no account to check for updates with, yet
    // the loading cover must still come.
    server.answer("user/register", 500);
    launch();
    runSeconds(1.1f);
    EXPECT_EQ(server.count("checkUpdate") + server.count("online_release"), 0);
    EXPECT_NE(LoadingLayer::getCurrent(), nullptr);
}

TEST_F(Launch, AStoredTokenThatCannotBeSentMakesWayForOneNewAccount) {
    const std::string record = files::getWritablePath() + "guid";
    // A line break cannot stand in an HTTP header value, so this token cannot be sent. The record
    // is written before the launch because sign-in reads it then.
    files::write(record, toMsgPack({{"id", 7}, {"token", "bad\r\nX-Evil: 1"}, {"type", 0}}));
    launch();
    runSeconds(1.1f);
    ASSERT_EQ(server.count("user/register"), 1);
    const std::string token = AccountStore::shared()->getToken();
    EXPECT_NE(AccountStore::shared()->getAccountId(), 7);
    // The update check of the same launch already carries the new account's token.
    EXPECT_EQ(server.requests("checkUpdate").at(0).header("x-vob-session-token"), token);

    // The launch after that finds the new account on disk and registers nothing.
    AccountStore::shared()->loadData();
    showScene(create<SplashScene>());
    runSeconds(1.1f);
    EXPECT_EQ(server.count("user/register"), 1);
    EXPECT_EQ(AccountStore::shared()->getToken(), token);
    EXPECT_EQ(tryGet<std::string>(tryParseMsgPack(files::read(record)).value_or(Json()), "token"), token);
}

TEST_F(Launch, OnlyABonusLevelThatWasFailedIsSkipped) {
    // The bonus level must be next before the splash runs, since the skip is decided there.
    reachFirstBonusLevel();
    launch();
    runSeconds(1.1f);
    EXPECT_EQ(UserData::shared()->getBossIndex(), 0);
    EXPECT_FALSE(UserData::shared()->isBossSkip());

    // Marks bonus level 0, the one now due, as failed. The next splash then moves on to index 1.
    Settings::set(Settings::kLastBossFailedLevel, 0);
    showScene(create<SplashScene>());
    runSeconds(1.1f);
    EXPECT_EQ(UserData::shared()->getBossIndex(), 1);
    EXPECT_TRUE(UserData::shared()->isBossSkip());
}

TEST_F(Launch, ARealChangeOfScreenSizeRebuildsTheScene) {
    launch();
    // Held by reference so that a new scene cannot take the old one's address and pass for it.
    const RefPtr<Scene> first = running();
    app().applicationScreenSizeChanged(750, 1334);
    runFrames();
    EXPECT_EQ(running(), first);

    app().applicationScreenSizeChanged(1080, 2520);
    // Two changes arrive before a frame runs, and the last one counts: 1536 x 2048 gives the
    // design size 1000 x 1334.
    app().applicationScreenSizeChanged(1536, 2048);
    runFrames();
    EXPECT_NE(dynamic_cast<SplashScene*>(running()), nullptr);
    EXPECT_THAT(running()->getContentSize(), IsAbout(1000, 1334));
    EXPECT_THAT(orrin::getSafeAreaRect().size, IsAbout(1000, 1334));
}

TEST_F(Launch, NothingMovesOrSoundsInTheBackground) {
    launch();
    const AudioId music = AudioEngine::get().findPlay(Sounds::DEFAULT_MUSIC);
    app().applicationDidEnterBackground();
    // Longer than the 1.1 seconds that bring up the cover in the foreground, so its absence shows
    // that time stands still.
    runSeconds(2);
    EXPECT_EQ(LoadingLayer::getCurrent(), nullptr);
    EXPECT_EQ(AudioEngine::get().getState(music), AudioState::kPaused);

    app().applicationWillEnterForeground();
    // The splash goes on from where it stopped and needs its usual time.
    runSeconds(1.1f);
    EXPECT_NE(LoadingLayer::getCurrent(), nullptr);
    EXPECT_EQ(AudioEngine::get().getState(music), AudioState::kPlaying);
}

TEST_F(Launch, LayoutsKnowTheGamesOwnElements) {
    // Set before the layout is built, because the version label takes its text from this answer.
    java.answer("getVersion", std::string("1.2.3"));
    launch();
    writeAsset("own.xml", R"(<Container><CoinHud/><Version id="version" textSize="20"/>
        <ClaimButton id="claim" style="blue" text="250" label2Text="x3" label2Offset="15" icon2="voui/btn/label_ad"/></Container>)");
    const Node* root = orrin::makeNodeWithXml(running(), "own.xml");

    EXPECT_NE(voui::CoinHudProtocol::findCurrent(), nullptr);
    EXPECT_EQ(orrin::findChildById<Label>(root, "version")->getString(), "Version 1.2.3");
    const auto* claim = orrin::findChildById<ClaimButton>(root, "claim");
    // The offset of 15 moves the second label sideways from the button's centre and leaves its
    // height alone.
    EXPECT_THAT(claim->label2->getWorldPosition() - claim->getWorldPosition(), IsAbout(15, 0));
    EXPECT_THAT(claim->getIcon2()->getWorldPosition() - claim->getWorldPosition(), IsAbout(220, 70));
}

}  // namespace
