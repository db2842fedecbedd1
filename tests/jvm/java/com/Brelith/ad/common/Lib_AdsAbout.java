package com.Brelith.ad.common;

import com.vosk.ad.common.AdsAbout;
import com.vosk.test.Phone;

/** The Java half of the framework's ad layer. */
public final class Lib_AdsAbout {
    private static final int REWARD_VIDEO = 5;

    public static Lib_AdsAbout getInstance() {
        Phone.reached();
        return new Lib_AdsAbout();
    }

    public void showAD(int type) {
        Phone.reached();
        Phone.called("showAD", type);
        if (type == REWARD_VIDEO) Phone.services.execute(() -> AdsAbout.nativePlayRewardResult(1));
    }

    public void hideAD(int type) {
        Phone.reached();
        Phone.called("hideAD", type);
    }

    public boolean getHasAD(int type) {
        Phone.reached();
        return true;
    }

    public boolean VELDRIM_getKjhgfdAdIsShow(int type) {
        Phone.reached();
        return false;
    }

    public float VELDRIM_getKjhgfdAdViewHeight(int type) {
        Phone.reached();
        return 100;
    }

    public void setViewInfo(int type, int x, int y, int width, int height) {
        Phone.reached();
        Phone.called("setViewInfo", type, x, width, height);
    }

    public void VELDRIM_openKjhgfdUrlWithWebView(String url) {
        Phone.reached();
        Phone.called("web view", url);
    }

    public void VELDRIM_sendKjhgfdMail(String address, String subject, String body) {
        Phone.reached();
        Phone.called("mail", address, subject, body);
    }

    public void showRateGame() {
        Phone.reached();
        Phone.services.execute(AdsAbout::nativeRateGameResult);
    }
}
