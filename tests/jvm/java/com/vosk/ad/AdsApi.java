package com.vosk.ad;

import com.vosk.test.Phone;

/**
 * Of the ad networks, the first throws, the third has a video, and the rest have none. No network has an interstitial
 * or a native ad.
 */
public final class AdsApi {
    public static volatile boolean hasVideo = true;
    /** How often the UI thread runs each request, as one that stalled and then ran all it was sent, twice, may. */
    public static volatile int runsPerRequest = 1;

    public static void runOnUIMainThread(int id, boolean flag) {
        Phone.reached();
        int runs = runsPerRequest;
        for (int run = 0; run < runs; ++run) Phone.ui.execute(() -> nativeOnMainUIThread(id, flag));
    }

    public static boolean showADSInterstitial_Google() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Facebook() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_unity() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Chartboost() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Vungle() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Applovin() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Google_M() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Google_L() {
        return noInterstitial();
    }

    public static boolean showADSInterstitial_Facebook_H() {
        return noInterstitial();
    }

    public static boolean showADSRewardVideo_googleAds() {
        Phone.reached();
        throw new IllegalStateException("this network is out of order");
    }

    public static boolean showADSRewardVideo_Facebook() {
        Phone.reached();
        return false;
    }

    public static boolean showADSRewardVideo_unity() {
        Phone.reached();
        Phone.called("video on thread", Thread.currentThread().getName());
        if (hasVideo) Phone.services.execute(() -> nativePlayRewardResult(true));
        return hasVideo;
    }

    public static boolean showADSRewardVideo_Chartboost() {
        Phone.reached();
        return false;
    }

    public static boolean showADSRewardVideo_Vungle() {
        Phone.reached();
        return false;
    }

    public static boolean showADSRewardVideo_Applovin() {
        Phone.reached();
        return false;
    }

    public static void showWaitVideo() {
        Phone.reached();
        Phone.called("showWaitVideo");
    }

    public static void hideWaitVideo() {
        Phone.reached();
        Phone.called("hideWaitVideo");
    }

    public static void showAlert(String title, String message, String confirm, String cancel) {
        Phone.reached();
        Phone.called("showAlert");
    }

    public static boolean showADSNative_Google(int x, int y, int width, int height) {
        Phone.reached();
        Phone.called("native ad", x, y, width, height);
        return false;
    }

    public static boolean showADSNative_Google() {
        Phone.reached();
        return false;
    }

    public static void hideADSNative_Google(boolean flag) {
        Phone.reached();
    }

    public static void refreshNative_Google() {
        Phone.reached();
    }

    public static boolean isCanShowNative_Google() {
        Phone.reached();
        return false;
    }

    public static void showBannerAds() {
        Phone.reached();
    }

    public static void hideBannerAds() {
        Phone.reached();
    }

    public static void rateApp() {
        Phone.reached();
    }

    public static void goPolicyWebsite() {
        Phone.reached();
    }

    public static void goTearmsOfService() {
        Phone.reached();
    }

    public static void showMoreGames() {
        Phone.reached();
    }

    public static void sendMail(int stage, int isVip) {
        Phone.reached();
        Phone.called("sendMail", stage, isVip);
    }

    public static void deleteAdsCachedFiles() {
        Phone.reached();
    }

    private static boolean noInterstitial() {
        Phone.reachedBelow(1);
        Phone.called("interstitial on thread", Thread.currentThread().getName());
        return false;
    }

    public static native void nativePlayRewardResult(boolean rewarded);
    public static native void nativeOnMainUIThread(int id, boolean flag);
}
