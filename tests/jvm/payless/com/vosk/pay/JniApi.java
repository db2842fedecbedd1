package com.vosk.pay;

import com.vosk.test.Phone;

/**
 * The store bridge of an app built without a way to pay: all that the game asks of it but `pay`. It takes the place
 * of the full one when its folder comes first on the class path.
 */
public final class JniApi {
    public static String getShopInfo() {
        return "{\"shop\": [{\"shopId\": \"3\", \"price\": \"1\", \"des\": \"EUR €0.99\", \"goodType\": 2}]}";
    }

    public static String getCommonInfo() {
        return "{\"userid\":\"\",\"UserName\":\"\",\"IsDebug\":0,\"SystemLanaguage\":\"en\"}";
    }

    public static void toGoodInfoIsSubs() {}

    public static void gameExit() {
        Phone.called("gameExit");
    }
}
