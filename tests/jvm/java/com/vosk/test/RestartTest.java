package com.vosk.test;

import static com.vosk.test.Phone.check;
import static com.vosk.test.Phone.expect;

import com.vosk.host.NativeHost;
import com.vosk.pay.JniApi;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A store that answers a sale twice, and then the game started again on the same data, as a phone does after a kill
 * or a reboot. The good is granted once in the first run, and nothing of it in the second.
 *
 * With the library and the assets as its arguments, it runs both as two more JVMs of its own; they get the data folder
 * and the run's name after those.
 */
public final class RestartTest {
    private static final String SELL = "sell";
    private static final String RESTART = "restart";
    private static final String COINS_FILE = "coins at the map";
    private static final int SETTLING_FRAMES = 60;

    public static void main(String[] args) throws Exception {
        if (args.length == 2) {
            runBoth(args);
        } else if (args[3].equals(SELL)) {
            sell(args);
        } else {
            restart(args);
        }
    }

    private static void runBoth(String[] args) throws Exception {
        Path data = Files.createTempDirectory("tressival");
        try {
            for (String run : new String[] {SELL, RESTART}) {
                String java = ProcessHandle.current().info().command().orElseThrow();
                Process game = new ProcessBuilder(java, "-Xcheck:jni", "-cp", System.getProperty("java.class.path"),
                        RestartTest.class.getName(), args[0], args[1], data.toString(), run)
                        .inheritIO()
                        .start();
                check(game.waitFor() == 0, "the " + run + " run failed");
            }
        } finally {
            Phone.remove(data);
        }
    }

    private static void sell(String[] args) throws Exception {
        JniApi.answersPerSale = 2;
        Phone.run(args, false, data -> {
            Probe.act("listen", "");
            Phone.reachTheMap();
            Files.writeString(data.resolve(COINS_FILE), Probe.read("coins"));
            Probe.act("pay", "3");
            expect("pay 3", "paid 3");
            settle();
            check(!Phone.take("paid 3"), "the sale is granted once");
            check(Probe.read("owed goods").isEmpty(), "nothing is left owed: " + Probe.read("owed goods"));
        });
    }

    private static void restart(String[] args) throws Exception {
        Phone.run(args, false, data -> {
            Phone.reachTheMap();
            settle();
            String coins = Files.readString(data.resolve(COINS_FILE));
            check(Probe.read("coins").equals(coins), "the next start grants nothing: " + Probe.read("coins"));
        });
    }

    private static void settle() throws InterruptedException {
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
            NativeHost.frame();
            Thread.sleep(1);
        }
    }
}
