package com.qalmet.ad;

public final class OpenAd {
    public static native void onOpenAdClosed();
}
