package com.vosk.pay;

import com.vosk.test.Phone;

/** A store and an account that say yes to everything, from a thread of their own. */
public final class JniApi {
    public static final int WEEK_PLAN = 11;
    public static final long WEEK_MILLIS = 7L * 24 * 60 * 60 * 1000;
    /** Beyond ASCII and beyond 16 bits, where JNI's own encoding differs from UTF-8. */
    public static final String USER = "gärtner-农夫-🍓";

    /** How far apart the three parts of a login come when the user is named late. */
    private static final long LOGIN_PARTS_APART_MILLIS = 500;

    public static volatile boolean subscribed;
    public static volatile boolean knowsUser;
    /**
     * A login that succeeds before the account knows the user, as a phone's may: the success while the common info has
     * no id, the picture's address half a second later, and the id half a second after that. The picture is slow.
     */
    public static volatile boolean namesUserLate;
    /** How often the store answers each sale. */
    public static volatile int answersPerSale = 1;
    public static volatile boolean payThrows;
    public static volatile String cloudRecord = "";
    private static volatile String userId = "";

    public static String getShopInfo() {
        Phone.reached();
        Phone.called("getShopInfo");
        return """
            {"shop": [{"shopId": "3", "price": "1", "des": "EUR €0.99", "goodType": 2},
                      {"shopId": "11", "price": "2", "des": "EUR €1.99", "goodType": 1}]}""";
    }

    public static String getCommonInfo() {
        Phone.reached();
        return "{\"userid\":\"" + userId + "\",\"UserName\":\"\",\"IsDebug\":0,\"SystemLanaguage\":\"en\"}";
    }

    public static void pay(int goodId) {
        Phone.reached();
        Phone.called("pay", goodId);
        if (payThrows) throw new IllegalStateException("the store is out of order");
        Phone.services.execute(() -> {
            subscribed |= goodId == WEEK_PLAN;
            for (int answer = 0; answer < answersPerSale; ++answer) nativePayResult(goodId, true);
        });
    }

    public static void toGoodInfoIsSubs() {
        Phone.reached();
        Phone.called("toGoodInfoIsSubs");
        Phone.services.execute(() -> {
            nativeResetAllShopSubs();
            if (subscribed) nativeSetShopSubs(WEEK_PLAN, true);
            nativeSetSubsExpireReminTime(subscribed ? WEEK_MILLIS : 0);
            nativeSetGoodInfoSubsResult(subscribed);
        });
    }

    public static void loginAuto() {
        Phone.reached();
        if (knowsUser) {
            loginHand();
        } else {
            Phone.services.execute(() -> nativeLoginInResult(false, null));
        }
    }

    public static void loginHand() {
        Phone.reached();
        if (namesUserLate) {
            Phone.services.execute(JniApi::logInNamingUserLate);
            return;
        }
        // The picture before the user's id, which a phone may well do.
        Phone.services.execute(() -> {
            userId = USER;
            nativeLoginInResult(true, "");
            nativeDownLoadHeadUrl(Phone.pictureUrl(false));
            nativeSetCommonInfoUserId(USER);
            nativeToContaingGetNetData(0);
        });
    }

    private static void logInNamingUserLate() {
        try {
            nativeLoginInResult(true, "");
            Thread.sleep(LOGIN_PARTS_APART_MILLIS);
            nativeDownLoadHeadUrl(Phone.pictureUrl(true));
            Thread.sleep(LOGIN_PARTS_APART_MILLIS);
            userId = USER;
            nativeSetCommonInfoUserId(USER);
            nativeToContaingGetNetData(0);
        } catch (InterruptedException stopped) {
            Thread.currentThread().interrupt();
        }
    }

    public static void loginOut() {
        Phone.reached();
        Phone.services.execute(() -> {
            userId = "";
            nativeLoginOutResult(true, "");
        });
    }

    public static String getNetSavaData() {
        Phone.reached();
        Phone.called("getNetSavaData");
        return cloudRecord;
    }

    public static void savaNetData(String record, int version) {
        Phone.reached();
        cloudRecord = record;
        Phone.called("savaNetData", version);
    }

    public static void toGetNetData() {
        Phone.reached();
        Phone.called("toGetNetData");
    }

    public static void gameExit() {
        Phone.reached();
        Phone.called("gameExit");
    }

    public static native void nativePayResult(int goodId, boolean success);
    public static native void nativeSetGoodInfoSubsResult(boolean subscribed);
    public static native void nativeLoginInResult(boolean success, String text);
    public static native void nativeLoginOutResult(boolean success, String text);
    public static native void nativeDownLoadHeadUrl(String url);
    public static native void nativeToContaingGetNetData(float seconds);
    public static native long nativeGetNowTime();
    public static native void nativeSetSubsExpireReminTime(long milliseconds);
    public static native void nativeSetShopSubs(int goodId, boolean subscribed);
    public static native void nativeResetAllShopSubs();
    public static native void nativeSetCommonInfoUserId(String userId);
}
