package com.qalmet.ad;

public final class AdProvider {
    public static native boolean isRewardAd(int placementId);
    public static native void onRewardAdStarted();
    public static native void onRewardAdShowing();
    public static native void onRewardAdCompleted();
    public static native void onRewardAdClosed();
    public static native void onRewardAdFailed();
    public static native void onInterstitialShowing();
    public static native void onInterstitialClosed();
}
