package com.qalmet.test;

import com.qalmet.ad.AdProvider;
import com.qalmet.ad.OpenAd;
import com.qalmet.ad.VelkoAds;
import com.qalmet.engine.Helper;
import com.qalmet.velko.Velko;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/** Plays the app's part: loads the library and calls every one of its entry points. */
final class App {
    static void load(String library, String writablePath) {
        Helper.writablePath = writablePath;
        System.load(library);
    }

    /** The symbols that the declared native methods need, separated by blanks. */
    static String listNativeMethods() {
        StringBuilder symbols = new StringBuilder();
        for (Class<?> type : new Class<?>[] {Velko.class, VelkoAds.class, AdProvider.class, OpenAd.class}) {
            for (Method method : type.getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) continue;
                symbols.append(String.format("Java_%s_%s ", type.getName().replace('.', '_'), method.getName()));
            }
        }
        return symbols.toString();
    }

    static String askAboutThePlayer() {
        return list(Velko.isMusicOn(), Velko.getUserToken(), Velko.getUserId(), Velko.isInstallReferrerReported(),
                Velko.getPrivacyUrl().matches("https://.+/privacy\\.html"));
    }

    static String askAboutAds() {
        return list(AdProvider.isRewardAd(2), AdProvider.isRewardAd(3), VelkoAds.isAdEnabled(),
                VelkoAds.canShowOpenAd(), VelkoAds.getInstalledDays());
    }

    static String askForTokens() {
        return list(Velko.getAdjustEventToken("Game_enter"), Velko.getAdjustEventToken("Level_clear_31"),
                Velko.getAdjustEventToken(null));
    }

    static String reportAds() {
        AdProvider.onRewardAdStarted();
        AdProvider.onRewardAdShowing();
        AdProvider.onRewardAdCompleted();
        AdProvider.onRewardAdClosed();
        AdProvider.onRewardAdFailed();
        AdProvider.onInterstitialShowing();
        AdProvider.onInterstitialClosed();
        OpenAd.onOpenAdClosed();
        return "done";
    }

    static String cancelSignIns() {
        Velko.onFacebookSignInRsp(null, null, null, null);
        Velko.onGoogleSignInRsp("uid", null, "name", "avatar");
        return "done";
    }

    static String reportTheRest() {
        Velko.trackFirebaseToken("push-球😀");
        Velko.trackFirebaseAnalyticsId();
        Velko.openUrl(null);
        Velko.onImagePicked(null, 1);
        Velko.onImageSaved(0);
        Velko.reportInstallReferrer(null);
        return "done";
    }

    static String reportEventsFromAThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            Velko.reportVOEvent(null);
            Velko.reportVOEvent("Notification_open");
            Velko.reportVOEventWithParams("Game_malformed", "{");
            Velko.reportVOEventWithParams("Game_share", "{\"text\": \"é😀\"}");
        });
        thread.start();
        thread.join();
        return "done";
    }

    private static String list(Object... values) {
        return Arrays.toString(values);
    }
}
