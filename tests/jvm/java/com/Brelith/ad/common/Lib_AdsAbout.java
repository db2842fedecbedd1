package com.Brelith.ad.common;

import com.vosk.ad.common.AdsAbout;
import com.vosk.test.Phone;

/** The Java half of the framework's ad layer. */
public final class Lib_AdsAbout {
    private static final int REWARD_VIDEO = 5;

    public static Lib_AdsAbout getInstance() {
        return new Lib_AdsAbout();
    }

    public void showAD(int type) {
        Phone.called("showAD", type);
        if (type == REWARD_VIDEO) Phone.services.execute(() -> AdsAbout.nativePlayRewardResult(1));
    }

    public void hideAD(int type) {
        Phone.called("hideAD", type);
    }

    public boolean getHasAD(int type) {
        return true;
    }

    public float VELDRIM_getKjhgfdAdViewHeight(int type) {
        return 100;
    }

    public void setViewInfo(int type, int x, int y, int width, int height) {
        Phone.called("setViewInfo", type, x, width, height);
    }

    public void VELDRIM_sendKjhgfdMail(String address, String subject, String body) {
        Phone.called("mail", address, subject, body);
    }

    public void showRateGame() {
        Phone.services.execute(AdsAbout::nativeRateGameResult);
    }
}
