package com.vosk.test;

import static com.vosk.test.Phone.check;
import static com.vosk.test.Phone.expect;
import static com.vosk.test.Phone.runUntil;

import com.Brelith.ad.common.Lib_AdsAbout;
import com.Brelith.common.Lib_GameAbout;
import com.Brelith.view.PlayVideo;
import com.vosk.ad.AdsApi;
import com.vosk.analytics.AnalyticsApi;
import com.vosk.host.NativeHost;
import com.vosk.pay.JniApi;
import java.nio.file.Files;
import java.nio.file.Path;

/** Every service, from the game's request to Java and back from Java's own threads. */
public final class ServicesTest {
    private static final long MINUTE_MILLIS = 60_000;
    private static final String MISSING_CLASS = "no/such/Class.get()Ljava/lang/String;\n";

    public static void main(String[] args) throws Exception {
        Phone.run(args, false, data -> {
            expect("http", "getShopInfo", "toGoodInfoIsSubs");
            check(Math.abs(JniApi.nativeGetNowTime() - Phone.siteTimeMillis()) < MINUTE_MILLIS, "the clock is the site's");
            Probe.act("listen", "");
            purchase();
            subscription();
            rewardVideo();
            extraUIThreadRuns();
            login(data);
            videoLayer();
            frameworkAds();
            surfaceAndInput();
            check(Probe.read("missing class, from a thread of its own").isEmpty(), "a missing class gives no text");
            check(NativeHost.takeMissingMethods().equals(MISSING_CLASS), "only the missing class is missed");
            callTheRest();
        });
    }

    /** Every bridge method must be found under its signature: the two sides spelling one differently shows here. */
    private static void callTheRest() throws Exception {
        Probe.act("call the rest", "");
        expect("interstitial on thread ui", "native ad 0 426 50 50", "sendMail 30 1", "milestone 15", "gameExit");
        Phone.checkEveryMethodReached(AdsApi.class, JniApi.class, AnalyticsApi.class, Lib_AdsAbout.class,
                Lib_GameAbout.class, PlayVideo.class);
    }

    private static void purchase() throws Exception {
        check(Probe.read("price").equals("EUR €0.99"), "the catalogue arrives as UTF-8");
        JniApi.payThrows = true;
        Probe.act("pay", "3");
        expect("pay 3", "refused 3");
        JniApi.payThrows = false;
        Probe.act("pay", "3");
        expect("pay 3", "paid 3");
    }

    private static void subscription() throws Exception {
        check(Probe.read("subscription").equals("0 0 0"), "nobody is a VIP at first");
        Probe.act("pay", "11");
        expect("pay 11", "paid 11");
        NativeHost.setInBackground(true);
        NativeHost.setInBackground(false);
        expect("http");
        runUntil(() -> Probe.read("subscription").equals("1 1 " + JniApi.WEEK_MILLIS), "the subscription");
    }

    private static void rewardVideo() throws Exception {
        Probe.act("reward video", "");
        expect("showWaitVideo", "video on thread ui", "hideWaitVideo", "MESSAGE_ADVERTISE_WATCH_COMPLETE 1");
        AdsApi.hasVideo = false;
        Probe.act("reward video", "");
        expect("hideWaitVideo", "MESSAGE_ADVERTISE_WATCH_COMPLETE -1", "showAlert");
    }

    /** Two videos asked for, whose requests the UI thread runs many times over: two are shown, and two counted. */
    private static void extraUIThreadRuns() throws Exception {
        final int runsPerRequest = 20;
        AdsApi.hasVideo = true;
        AdsApi.runsPerRequest = runsPerRequest;
        Phone.forgetCalls();
        Probe.act("reward video", "");
        Probe.act("reward video", "");
        Phone.waitForTheUIThread();
        expect("video on thread ui", "video on thread ui");
        expect("MESSAGE_ADVERTISE_WATCH_COMPLETE 1", "MESSAGE_ADVERTISE_WATCH_COMPLETE 1");
        for (int frame = 0; frame < runsPerRequest; ++frame) NativeHost.frame();
        check(!Phone.take("video on thread ui"), "each request runs once");
        check(!Phone.take("MESSAGE_ADVERTISE_WATCH_COMPLETE 1"), "each video is counted once");
        AdsApi.runsPerRequest = 1;
    }

    private static void login(Path data) throws Exception {
        JniApi.cloudRecord = "{\"Lib_Data\":\"{\\\"m_nActiveStage\\\":1,\\\"m_nCurrentCoin\\\":4321}\",\"version\":7}";
        Probe.act("log in", "");
        expect("MESSAGE_LOGIN_RESULT", "MESSAGE_DOWNLOAD_HEAD_OVER", "toGetNetData");
        check(Probe.read("user").equals(JniApi.USER), "the user id crosses both ways");
        try (var files = Files.list(data)) {
            check(files.anyMatch(file -> file.getFileName().toString().startsWith("head_")), "the picture is stored");
        }

        Probe.act("reload profile", "");
        check(Probe.read("coins").equals("4321"), "the cloud record is taken");
        Probe.act("save purchase", "");
        check(Phone.take("savaNetData 207") && JniApi.cloudRecord.contains("4321"), "a purchase is uploaded");
        Probe.act("log out", "");
        expect("MESSAGE_LOGIN_OUT_RESULT");
    }

    private static void videoLayer() throws Exception {
        Probe.act("play film", "while there is no player");
        NativeHost.frame();
        PlayVideo.instance = new PlayVideo();
        Probe.act("play film", "intro\0🎬.mp4");
        expect("playVideo intro\0🎬.mp4", "playNetVideo intro\0🎬.mp4");
        NativeHost.frame();
        check(!Phone.take("film over"), "the film is still running");
        PlayVideo.instance.finished = true;
        expect("film over", "skipVideo");
    }

    private static void surfaceAndInput() throws Exception {
        Probe.act("show pane", "");
        NativeHost.surfaceChanged(568, 426);
        for (int context = 0; context < 2; ++context) {
            Probe.act("make context", "");
            NativeHost.surfaceCreated();
            NativeHost.frame();
            check(Probe.read("corner pixel").equals("0 255 0"), "the frame is drawn");
            NativeHost.surfaceDestroyed();
        }
        NativeHost.touch(NativeHost.TOUCH_DOWN, 3, 10, 10);
        NativeHost.touch(NativeHost.TOUCH_UP, 3, 50, 26);
        NativeHost.key(NativeHost.KEY_BACK, false);
        expect("touch 100 800", "key 6");
    }

    private static void frameworkAds() throws Exception {
        Probe.act("framework ads", "é");
        expect("setViewInfo 1 0 1136 150", "mail a é c", "showAD 5", "ShowRewardComplete 1", "hideAD 1", "framework exit");
        check(Probe.read("banner height").equals("100"), "a float comes back");
    }
}
