package com.vosk.test;

import static com.vosk.test.Phone.check;
import static com.vosk.test.Phone.expect;

import com.vosk.host.NativeHost;
import com.vosk.pay.JniApi;

/** The library as it ships, seen from outside: it logs in, loads its way to the map, and quits on the back key. */
public final class LibraryTest {
    private static final long MINUTE_MILLIS = 60_000;

    public static void main(String[] args) throws Exception {
        JniApi.knowsUser = true;
        Phone.run(args, true, data -> {
            check(NativeHost.launch(640, 480) != null, "a second launch is refused");
            expect("http", "getShopInfo", "toGoodInfoIsSubs", "getNetSavaData");
            check(Math.abs(JniApi.nativeGetNowTime() - Phone.siteTimeMillis()) < MINUTE_MILLIS, "the clock is the site's");

            NativeHost.surfaceChanged(1920, 1080);
            NativeHost.touch(NativeHost.TOUCH_DOWN, 0, 1, 1);
            NativeHost.setInBackground(true);
            Phone.forgetCalls();
            NativeHost.setInBackground(false);
            expect("http");

            Phone.reachTheMap();
        });
    }
}
