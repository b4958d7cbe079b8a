package com.qalmet.ad;

import static com.qalmet.test.Calls.note;

public final class VelkoAds {
    public static native boolean isAdEnabled();
    public static native int canShowOpenAd();
    public static native int getInstalledDays();

    static boolean isAdReady(int placementId) { return placementId == 4; }
    static boolean isSubjectToGDPR() { return true; }
    static int getBannerHeight() { return 100; }
    static double getAdLTV() { return 0.25; }
    static int getAdTop30Count() { return 30; }

    static void showAd(int placementId, String name) { note(placementId, name); }
    static void showGdprDialog(boolean fromSettings) { note(fromSettings); }
    static void enableShowGdpr() { note(); }
    static void showBannerAd() { note(); }
    static void hideBannerAd() { note(); }
    static void setGameLevel(int level) { note(level); }
    static void showAdDebugUI() { note(); }
}
