package com.qalmet.velko;

import static com.qalmet.test.Calls.note;

public final class Velko {
    public static native boolean isMusicOn();
    public static native String getUserToken();
    public static native int getUserId();
    public static native String getPrivacyUrl();
    public static native void openUrl(String url);
    public static native void onFacebookSignInRsp(String uid, String accessToken, String name, String avatar);
    public static native void onGoogleSignInRsp(String uid, String idToken, String name, String avatar);
    public static native void trackFirebaseToken(String token);
    public static native void trackFirebaseAnalyticsId();
    public static native String getAdjustEventToken(String eventName);
    public static native void reportVOEvent(String name);
    public static native void reportVOEventWithParams(String name, String params);
    public static native boolean isInstallReferrerReported();
    public static native void reportInstallReferrer(String details);
    public static native void onImagePicked(String path, int code);
    public static native void onImageSaved(int code);

    static String getNetworkStatus() { return "wifi"; }
    static String getPackage() { return "a.b"; }
    static String getModel() { return "model"; }
    static String getOsVersion() { return "os"; }
    static String getVersion() { return "1.2.3"; }
    static String getBuild() { return "45"; }
    static String getCountry() { return "DE"; }
    static String getFirebaseAnalyticsID() { return "analytics"; }
    static String getTimeZone() { return "zone"; }
    static String getChannel() { return "channel"; }
    static String getAdjustId() { return "attribution"; }
    static String getGoogleAdId() { return "advertising"; }
    static float getScaledTouchSlop() { return 8.5f; }
    static int getLongPressTimeOut() { return 400; }
    static long getFreeDiskSpaceInBytes() { return 1L << 40; }
    static boolean isAppInstalled(String name) { return name.equals("a.b"); }
    static boolean copyAssetToCache(String asset, String path) { return asset.equals("first") && path.equals("second"); }
    static byte[] readZipEntry(String zip, String entry) { return entry.equals("index") ? new byte[] {0, -1, 7} : null; }
    static int getIntConfig(String key) { return key.codePointCount(0, key.length()); }

    static String getStringConfig(String key) {
        if (key.equals("throw")) throw new IllegalStateException("thrown on purpose");
        return key.equals("null") ? null : key;
    }

    static void vibrate() { note(); }
    static void vibrateOneShot(long milliseconds, int strength) { note(milliseconds, strength); }
    static void performHapticFeedback() { note(); }
    static void openSetting() { note(); }
    static void requestNotificationPermission() { note(); }
    static void showFirebaseInstallationToken() { note(); }
    static void openLink(String url) { note(url); }
    static void rateApp() { note(); }
    static void rateInApp() { note(); }
    static void openFbPage(String id, String name) { note(id, name); }
    static void openFbGroup(String id, String name) { note(id, name); }
    static void openInstagram(String page) { note(page); }
    static void share(int platform, String a, String b, String c, String d) { note(platform, a, b, c, d); }
    static void signInFacebook() { note(); }
    static void signInGoogle() { note(); }
    static void signOutFacebook() { note(); }
    static void signOutGoogle() { note(); }
    static void scheduleNotification(int id, int delay, String a, String b, boolean again) { note(id, delay, a, b, again); }
    static void cancelNotification(int id) { note(id); }
    static void pickImage() { note(); }
    static void saveImageToGallery(String path, String album, String name) { note(path, album, name); }
    static void onFirebaseEvent(String name) { note(name); }
    static void onFirebaseEvent(String name, String params) { note(name, params); }
    static void setFirebaseUserProperty(String name, String value) { note(name, value); }
    static void onThinkingEvent(String name) { note(name); }
    static void onThinkingEvent(String name, String params) { note(name, params); }
    static void setThinkingUserProperty(String name, int value) { note(name, "#" + value); }
    static void setThinkingUserProperty(String name, String value) { note(name, value); }
    static void onAdjustEvent(String token, String params) { note(token, params); }
}
