/*
 * Constructs a DesktopJava, calls the bridge's free functions and checks what comes back: a return
 * value, an event, a log line or a file. The fixture shows a scene, listens there for the picker
 * and save events and collects their payloads in order of arrival. Those two answers come while
 * frames run, not inside the call, so the tests let time pass before they look. Programs that a
 * real desktop would supply are replaced by shell scripts in the writable folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "host/java/DesktopJava.h"
#include "platform/bridge/Velko.h"
#include "tests/support/Frames.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestServer.h"

using namespace engine;
using namespace velko;
using host::DesktopJava;
using testing::ElementsAre;

namespace {

class DesktopJavaTest : public testing::Test {
protected:
    DesktopJavaTest() {
        Scene* scene = test::showScene();
        // any_cast throws std::bad_any_cast unless the payload is exactly a PickedImage here, and
        // exactly an int for the save event below.
        listenFor(kImagePickerEvent, scene,
                  [this](const std::any& payload) { picked.push_back(std::any_cast<PickedImage>(payload)); });
        listenFor(kImageSaveEvent, scene,
                  [this](const std::any& payload) { saved.push_back(std::any_cast<int>(payload)); });
        files::write(picture, "pixels");
    }

    static std::string stored(const std::string& name) { return files::getWritablePath() + name; }

    /// Puts a shell script of that name first on the PATH.
    static void installProgram(const std::string& name, const std::string& script) {
        files::write(stored("bin/" + name), "#!/bin/sh\n" + script + '\n');
        // A search of the PATH passes over files without the execute bit.
        chmod(stored("bin/" + name).c_str(), 0700);
        // With a writable path of "/t/" the PATH becomes "/t/bin:" and then its former value. The
        // change lasts beyond the test that made it, for the rest of the process.
        setenv("PATH", (stored("bin:") + std::getenv("PATH")).c_str(), 1);
    }

    // The space would split the path in two wherever a shell got it unquoted.
    const std::string picture = stored("my photo.PNG");
    std::vector<PickedImage> picked;
    std::vector<int> saved;
};

TEST_F(DesktopJavaTest, HasAMethodForEveryCallOfTheBridge) {
    DesktopJava java;
    std::string errors;
    log::setSink([&](log::Level level, const std::string& line) { errors += level == log::Level::kError ? line : ""; });

    // The functions in one list must share a type, so the questions that return a text and the
    // actions that return nothing have a loop each. Answers are dropped, as the logged errors
    // alone decide.
    for (const auto ask : {getNetworkStatus, getPackage, getModel, getOsVersion, getVersion, getBuild, getCountry,
                           getFirebaseAnalyticsID, getTimeZone, getChannel, getAdjustId, getGoogleAdId}) {
        ask();
    }
    for (const auto act : {vibrate, performHapticFeedback, openSetting, requestAndroidNotificationPermission,
                           showFirebaseInstallationToken, openMarket, rateApp, rateInApp, pickImage, enableShowGdpr,
                           showBanner, hideBanner, showAdDebugUI}) {
        act();
    }
    for (const auto platform : {kSocialPlatform::kFacebook, kSocialPlatform::kGoogle}) {
        signIn(platform), signOut(platform), share(platform, "", "", "", "");
    }
    getScaledTouchSlop(), getLongPressTimeOut(), getFreeDiskSpaceInBytes(), getDisplayCutout(), vibrateOneShot(1, 1);
    isAppInstalled(""), copyAssetToCache("", ""), readZipEntry("", "");
    openFbPage("", ""), openFbGroup("", ""), openInstagram("");
    scheduleNotification(0, 0, "", "", false), cancelNotification(0);
    onFirebaseEvent(""), onFirebaseEvent("", {}), onThinkingEvent(""), onThinkingEvent("", {}), onAdjustEvent("", {});
    setFirebaseUserProperty("", ""), setThinkingUserProperty("", 0), setThinkingUserProperty("", "");
    isAdReady(0), showAd(0, ""), isSubjectToGDPR(), showGdprDialog(true), setGameLevelForAd(0);
    getBannerHeight(), getAdLTV(), getAdTop30Count();

    // The sink refers to the local `errors`, which is destroyed before `java`; a line logged after
    // that would be written to a dead string.
    log::setSink(nullptr);
    EXPECT_EQ(errors, "");
}

TEST_F(DesktopJavaTest, ConfigurationIsOverlaidWhollyOrNotAtAll) {
    DesktopJava java;
    EXPECT_EQ(java.overlayConfig({{"ad_interval", "15"}, {"rate_interval", 5}}), "");
    // An array in place of an object, a fraction, a nested object and a number above the largest
    // int, 2147483647. The second puts a good key before the bad one, so `bonus_interval` still
    // reading 10 below shows that nothing of a refused overlay stays.
    for (const char* faulty : {"[]", R"({"bonus_interval": 1, "x": 1.5})", R"({"x": {}})", R"({"x": 3000000000})"}) {
        EXPECT_NE(java.overlayConfig(Json::parse(faulty)), "") << faulty;
    }
    EXPECT_EQ(getIntConfig("ad_interval"), 15);
    // Text "15" is read as an int and the number 5 as text, so the type in the overlay does not
    // bind the reader.
    EXPECT_EQ(getStringConfig("rate_interval"), "5");
    EXPECT_EQ(getIntConfig("bonus_interval"), 10);
    EXPECT_EQ(getStringConfig("unknown"), "");
}

TEST_F(DesktopJavaTest, AnIntThatIsNoWholeNumberWhichFitsIsItsDefaultWithOneLine) {
    DesktopJava java;
    constexpr int kDefault = 21;  // The game's own value of "Travel_start_index".
    const struct {
        const char* text;
        int read;
    } cases[] = {
        {"15", 15},
        {"-15", -15},
        {"12.0", 12},
        {"2147483647", 2'147'483'647},
        {"2147483648", kDefault},
        {"1.5", kDefault},
        {"abc", kDefault},
        {"15abc", kDefault},
        {"", kDefault},
        {"1e300", kDefault},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        test::LogLines log;
        // The overlay takes even "abc" without complaint, as a text is judged when it is read as
        // an int.
        ASSERT_EQ(java.overlayConfig({{"Travel_start_index", expected.text}, {"none", expected.text}}), "");
        // For "abc" there are three failed reads of this key and one of "none", yet two log lines
        // are expected. The next case uses the same keys on the same object and must log afresh.
        for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(getIntConfig("Travel_start_index"), expected.read);
        EXPECT_EQ(getIntConfig("none"), expected.read == kDefault ? 0 : expected.read) << "a key with no default";
        EXPECT_THAT(log.lines, testing::SizeIs(expected.read == kDefault ? 2 : 0)) << "one line for each key";
    }
}

TEST_F(DesktopJavaTest, ThePickerHandsOverACopy) {
    DesktopJava java;
    pickImage();
    java.setPickedPicture(picture);
    pickImage();
    // Even the cancelled pick, made with no picture set, is not answered inside the call.
    EXPECT_TRUE(picked.empty());
    test::runSeconds(0.2f);

    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].code, PickedImage::kCancelled);
    EXPECT_EQ(files::readText(picked[1].path), "pixels");
    // Removing what was handed over must leave the original in place, which proves that the two
    // are different files.
    files::remove(picked[1].path);
    EXPECT_TRUE(files::exists(picture));
}

TEST_F(DesktopJavaTest, APersonPicksInTheDesktopsDialog) {
    installProgram("zenity", "echo '" + picture + "'");
    DesktopJava java({.interactive = true});
    pickImage();
    // The dialog is a program of its own and may take any time, so this waits for the event and
    // not for a fixed number of frames.
    test::pumpUntil([&] {
        test::runFrames();
        return !picked.empty();
    });
    EXPECT_EQ(files::readText(picked.at(0).path), "pixels");
}

TEST_F(DesktopJavaTest, TheGalleryIsTheUsersOnlyForAPerson) {
    setenv("HOME", stored("home").c_str(), 1);
    // Without this variable the configuration folder is $HOME/.config, where the next line puts
    // the file that names the pictures folder.
    unsetenv("XDG_CONFIG_HOME");
    files::write(stored("home/.config/user-dirs.dirs"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // The order matters: after an interactive round the file would already be in the home folder,
    // and the check that the other round leaves it alone would fail.
    for (const bool interactive : {false, true}) {
        DesktopJava java({.interactive = interactive});
        saveImageToGallery(picture, "Trip", "a.jpg");
        // As an album, ".." would lead out of the pictures folder. It is refused with code 1,
        // after the 0 of the good save, which gives 0, 1 for each of the two rounds.
        saveImageToGallery(picture, "..", "a.jpg");
        test::runSeconds(0.2f);
        EXPECT_EQ(files::exists(stored("home/Bilder/Trip/a.jpg")), interactive);
    }
    EXPECT_EQ(files::readText(stored("Pictures/Trip/a.jpg")), "pixels");
    EXPECT_THAT(saved, ElementsAre(0, 1, 0, 1));
}

TEST_F(DesktopJavaTest, OnlyWebLinksReachTheBrowserAndNoShellSeesThem) {
    // The script appends its first argument as a line of its own, so a refused link that got
    // through would show up beside the good one in the final comparison.
    installProgram("xdg-open", "printf '%s\\n' \"$1\" >> '" + stored("opened") + "'");
    DesktopJava java({.interactive = true});
    // A shell would run what is in $(...) and end the command at the semicolon, so the text
    // arrives unchanged only if it is passed as a plain argument.
    const std::string link = "https://a.example/$(reboot);'x'";
    for (const char* refused : {"file:///etc/passwd", "market://details?id=a", "--help", "https://a b"})
        openLink(refused);
    openLink(link);
    test::pumpUntil([&] { return files::readText(stored("opened")).find(link) != std::string::npos; });
    EXPECT_EQ(files::readText(stored("opened")), link + '\n');
}

}  // namespace
