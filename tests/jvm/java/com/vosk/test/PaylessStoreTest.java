package com.vosk.test;

import static com.vosk.test.Phone.check;

import com.vosk.host.NativeHost;

/**
 * An app whose store bridge has no `pay`. Each press of an offer in the shop is refused at once, so that the shop
 * takes the next press, and nothing is granted or left owed. Run with the bridge of tests/jvm/payless first on the
 * class path.
 */
public final class PaylessStoreTest {
    private static final String OFFER = "GameUI_Shop/Panel_Item3/Panel_1/Button_Buy";
    private static final String PAY = "com/vosk/pay/JniApi.pay(I)V\n";
    /** Long enough for a sale that was granted after all to show in the profile. */
    private static final long SETTLING_MILLIS = 500;
    private static final int PRESSES = 3;

    public static void main(String[] args) throws Exception {
        Phone.run(args, false, data -> {
            Phone.reachTheMap();
            Phone.runUntil(() -> ContextProbe.isIn("map"), "the map, waiting for the player");
            String coins = Probe.read("coins");
            Phone.tap("Button_BuyCoin");
            // The first press that reaches the store is the first that the shop, once it has popped in, takes.
            StringBuilder missed = new StringBuilder();
            Phone.runUntil(() -> {
                try {
                    if (ContextProbe.where(OFFER) != null) Phone.tap(OFFER);
                } catch (InterruptedException stop) {
                    Thread.currentThread().interrupt();
                }
                missed.append(NativeHost.takeMissingMethods());
                return missed.length() > 0;
            }, "a press of the offer in the shop that reaches the store");
            check(missed.toString().equals(PAY), "press 1 went to the store's missing pay alone: " + missed);
            for (int press = 2; press <= PRESSES; ++press) {
                Phone.tap(OFFER);
                String missing = NativeHost.takeMissingMethods();
                check(missing.equals(PAY), "press " + press + " went to the store's missing pay alone: " + missing);
            }
            Phone.runFor(SETTLING_MILLIS);
            check(Probe.read("coins").equals(coins), "nothing is granted: " + Probe.read("coins") + " coins");
            check(Probe.read("owed goods").isEmpty(), "nothing is owed: " + Probe.read("owed goods"));
        });
    }
}
