/*
 * Calls the bridge's functions with a real Java VM behind them. Actions are checked by the record
 * that the Java test class keeps of its calls, questions by the values that come back. The
 * remaining tests cover texts that are hard to convert, calls that fail, and a second thread.
 * takeCalls empties the record, so a comparison covers just the calls made since the one before.
 */
#include <thread>

#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "platform/bridge/Velko.h"
#include "tests/jni/JvmFixture.h"

using namespace velko;
using engine::Json;
using CallsToJava = JvmFixture;

// Some expected texts hold a rule. 5000000000 does not fit in 32 bits, so the duration must cross
// as a long. kApple leaves no call when signing in or out. A null Json arrives as "null" with
// Firebase but as an empty text with Adjust. "#7" is a number and "7" a text, which the user
// properties keep apart.
TEST_F(CallsToJava, EveryActionReachesItsMethod) {
    using enum kSocialPlatform;
    // Lambdas that capture nothing turn into plain function pointers, so they can share a table
    // with the bridge's own functions.
    const std::pair<void (*)(), const char*> actions[] = {
        {vibrate, "vibrate[]"},
        {[] { vibrateOneShot(5'000'000'000, 200); }, "vibrateOneShot[5000000000, 200]"},
        {performHapticFeedback, "performHapticFeedback[]"},
        {openSetting, "openSetting[]"},
        {requestAndroidNotificationPermission, "requestNotificationPermission[]"},
        {showFirebaseInstallationToken, "showFirebaseInstallationToken[]"},
        {openMarket, "openLink[market://details?id=a.b]"},
        {rateApp, "rateApp[]"},
        {rateInApp, "rateInApp[]"},
        {[] { openFbPage("a", "b"); }, "openFbPage[a, b]"},
        {[] { openFbGroup("a", "b"); }, "openFbGroup[a, b]"},
        {[] { openInstagram("a"); }, "openInstagram[a]"},
        {[] { share(kGoogle, "a", "b", "c", "d"); }, "share[51, a, b, c, d]"},
        {[] { signIn(kFacebook), signIn(kApple), signIn(kGoogle); }, "signInFacebook[]signInGoogle[]"},
        {[] { signOut(kFacebook), signOut(kApple), signOut(kGoogle); }, "signOutFacebook[]signOutGoogle[]"},
        {[] { scheduleNotification(1, 2, "a", "b", true); }, "scheduleNotification[1, 2, a, b, true]"},
        {[] { cancelNotification(1); }, "cancelNotification[1]"},
        {pickImage, "pickImage[]"},
        {[] { saveImageToGallery("a", "b", "c"); }, "saveImageToGallery[a, b, c]"},
        {[] { onFirebaseEvent("e"), onFirebaseEvent("e", Json()); }, "onFirebaseEvent[e]onFirebaseEvent[e, null]"},
        {[] {
             // The braces make a JSON object, which reaches Java as the compact text {"a":1}.
             onThinkingEvent("e"), onThinkingEvent("e", {{"a", 1}});
         },
         R"(onThinkingEvent[e]onThinkingEvent[e, {"a":1}])"},
        {[] { setFirebaseUserProperty("p", "v"); }, "setFirebaseUserProperty[p, v]"},
        {[] { setThinkingUserProperty("p", 7); }, "setThinkingUserProperty[p, #7]"},
        {[] { setThinkingUserProperty("p", "7"); }, "setThinkingUserProperty[p, 7]"},
        {[] { onAdjustEvent("t", Json()); }, "onAdjustEvent[t, ]"},
        {[] { showAd(12, "lucky_draw"); }, "showAd[12, lucky_draw]"},
        {[] { showGdprDialog(true); }, "showGdprDialog[true]"},
        {enableShowGdpr, "enableShowGdpr[]"},
        {showBanner, "showBannerAd[]"},
        {hideBanner, "hideBannerAd[]"},
        {[] { setGameLevelForAd(3); }, "setGameLevel[3]"},
        {showAdDebugUI, "showAdDebugUI[]"},
    };
    for (const auto& [action, calls] : actions) {
        action();
        // The whole record is compared, so a surplus call fails as surely as a missing one.
        EXPECT_EQ(takeCalls(), calls);
    }
}

TEST_F(CallsToJava, EveryQuestionBringsItsAnswer) {
    const std::pair<std::string (*)(), const char*> texts[] = {
        {getNetworkStatus, "wifi"},   {getPackage, "a.b"},
        {getModel, "model"},          {getOsVersion, "os"},
        {getVersion, "1.2.3"},        {getBuild, "45"},
        {getCountry, "DE"},           {getFirebaseAnalyticsID, "analytics"},
        {getTimeZone, "zone"},        {getChannel, "channel"},
        {getAdjustId, "attribution"}, {getGoogleAdId, "advertising"},
    };
    for (const auto& [question, answer] : texts) EXPECT_EQ(question(), answer);

    // 8.5, like 0.25 below, has an exact binary form, so plain equality is enough.
    EXPECT_EQ(getScaledTouchSlop(), 8.5f);
    EXPECT_EQ(getLongPressTimeOut(), 400);
    // 2 to the power of 40 would be lost in a 32-bit int.
    EXPECT_EQ(getFreeDiskSpaceInBytes(), 1LL << 40);
    EXPECT_TRUE(isAppInstalled("a.b"));
    EXPECT_TRUE(copyAssetToCache("first", "second"));
    // The 0 shows that a zero byte does not end the data, and the 255 that Java's signed bytes
    // come back unsigned.
    EXPECT_EQ(readZipEntry("a.zip", "index"), (engine::Bytes{0, 255, 7}));
    EXPECT_TRUE(readZipEntry("a.zip", "absent").empty());
    EXPECT_TRUE(isAdReady(4));
    EXPECT_FALSE(isAdReady(5));
    EXPECT_TRUE(isSubjectToGDPR());
    EXPECT_EQ(getAdLTV(), 0.25);
    EXPECT_EQ(getAdTop30Count(), 30);

    // 1500 / 750 and 2668 / 1334 are both 2, so the banner height and the cutout are asked for
    // with two pixels to a design unit.
    engine::View view({1500, 2668});
    view.setDesignSize({750, 1334});
    engine::Director::get().setView(view);
    EXPECT_EQ(getBannerHeight(), 50);
    // Asked twice, yet the record below holds one getSafeInsets: the first answer is kept. The
    // other questions of this test leave nothing in the record.
    for (int time = 0; time < 2; ++time) EXPECT_THAT(getDisplayCutout(), testing::ElementsAre(5, 10, 15, 20));
    EXPECT_EQ(takeCalls(), "getSafeInsets[]");
}

TEST_F(CallsToJava, TextsCrossWhole) {
    // The length is given because a constructor from a bare literal would stop at the zero. In
    // UTF-8 the five characters take 2 + 3 + 4 + 1 + 1 = 11 bytes.
    const std::string text("é球😀\0!", 11);
    // The emoji is two units in a Java string, so a count of units would give 6.
    EXPECT_EQ(getIntConfig(text), 5) << "the Java side counts the characters";
    EXPECT_EQ(getStringConfig(text), text);
    // 0xff cannot occur in UTF-8; it comes back as U+FFFD, the replacement character, which is EF
    // BF BD.
    EXPECT_EQ(getStringConfig("a\xff"), "a\xEF\xBF\xBD");
    EXPECT_EQ(getStringConfig("null"), "");
}

TEST_F(CallsToJava, AFailedCallAnswersZeroAndLeavesTheVmUsable) {
    EXPECT_EQ(callStatic<int>(kVelkoClass, "absent"), 0);
    // This method exists, but JNI looks a method up by its return type too, and it returns a text.
    EXPECT_EQ(callStatic<int>(kVelkoClass, "getVersion"), 0);
    EXPECT_EQ(callStatic<std::string>("com/qalmet/Absent", "getVersion"), "");
    EXPECT_EQ(getStringConfig("throw"), "");
    // JNI permits few calls while an exception is pending, so this works only if the failures
    // above have cleared theirs.
    EXPECT_EQ(getVersion(), "1.2.3");
}

TEST_F(CallsToJava, ASecondThreadIsAttachedWhileItLivesAndLeaksNoReferences) {
    const int threadsBefore = callStatic<int>(kCalls, "countThreads");
    std::thread([] {
        // Together far more than the VM's heap, were they kept.
        const std::string large(1 << 20, 'x');
        // 100 texts of 1 MiB exceed the 64 MB that startVm allows the heap, so references kept
        // until the thread ends would exhaust it.
        for (int call = 0; call < 100; ++call) ASSERT_EQ(getStringConfig(large).size(), large.size());
    }).join();
    // Counted after the join, when the thread has ended and must be gone from the VM's list as
    // well.
    EXPECT_EQ(callStatic<int>(kCalls, "countThreads"), threadsBefore);
}
