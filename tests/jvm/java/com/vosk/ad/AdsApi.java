package com.vosk.ad;

import com.vosk.test.Phone;

/** Of the ad networks, the first throws, the second has a video, and the rest are missing. */
public final class AdsApi {
    public static volatile boolean hasVideo = true;

    public static void runOnUIMainThread(int id, boolean flag) {
        Phone.ui.execute(() -> nativeOnMainUIThread(id, flag));
    }

    public static boolean showADSRewardVideo_googleAds() {
        throw new IllegalStateException("this network is out of order");
    }

    public static boolean showADSRewardVideo_unity() {
        Phone.called("video on thread", Thread.currentThread().getName());
        if (hasVideo) Phone.services.execute(() -> nativePlayRewardResult(true));
        return hasVideo;
    }

    public static void showWaitVideo() {
        Phone.called("showWaitVideo");
    }

    public static void hideWaitVideo() {
        Phone.called("hideWaitVideo");
    }

    public static void showAlert(String title, String message, String confirm, String cancel) {
        Phone.called("showAlert");
    }

    public static native void nativePlayRewardResult(boolean rewarded);
    public static native void nativeOnMainUIThread(int id, boolean flag);
}
