package com.vosk.test;

import com.sun.net.httpserver.HttpServer;
import com.vosk.host.NativeHost;
import com.vosk.pay.JniApi;
import java.io.IOException;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.function.BooleanSupplier;
import java.util.stream.Collectors;

/** What a phone gives the app: its threads, a data folder and a network. The test's own thread draws the frames. */
public final class Phone {
    public static final Executor ui = thread("ui");
    public static final Executor services = thread("services");

    private static final long PATIENCE_NANOS = 120_000_000_000L;
    private static final Queue<String> calls = new ConcurrentLinkedQueue<>();

    interface Test {
        void run(Path dataFolder) throws Exception;
    }

    /** Loads the library `args[0]`, launches the game with the assets in `args[1]`, runs the test and exits. */
    static void run(String[] args, boolean offersLogin, Test test) throws Exception {
        Thread.setDefaultUncaughtExceptionHandler((thread, fault) -> {
            fault.printStackTrace();
            System.exit(1);
        });
        Path data = Files.createTempDirectory("tressival");
        Runtime.getRuntime().addShutdownHook(new Thread(() -> remove(data)));
        String site = serve();
        JniApi.headUrl = site;

        System.load(args[0]);
        check(NativeHost.configure(args[1], data.toString(), null, "{\"login\": 1}") != null, "bad settings are refused");
        String settings = String.format("{\"timeSite\": \"%s\", \"fallbackTimeSite\": \"%s\", \"login\": %b}", site, site, offersLogin);
        String error = NativeHost.configure(args[1], data.toString(), null, settings);
        if (error == null) error = NativeHost.launch(1136, 852);
        check(error == null, error);

        test.run(data);
        NativeHost.shutDown();
        System.exit(0);
    }

    /** Notes something that happened, as its parts with blanks between. */
    public static void called(Object... parts) {
        calls.add(Arrays.stream(parts).map(String::valueOf).collect(Collectors.joining(" ")));
    }

    /** Crosses one such note off, if there is one. */
    static boolean take(String call) {
        return calls.remove(call);
    }

    static void forgetCalls() {
        calls.clear();
    }

    /** Runs frames until each of these has happened once. */
    static void expect(String... expected) throws InterruptedException {
        for (String call : expected) runUntil(() -> take(call), call);
    }

    static void runUntil(BooleanSupplier condition, String what) throws InterruptedException {
        long start = System.nanoTime();
        while (!condition.getAsBoolean()) {
            check(System.nanoTime() - start < PATIENCE_NANOS, "waited in vain for " + what);
            NativeHost.frame();
            Thread.sleep(1);
        }
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what + "; so far: " + calls.stream().distinct().toList());
    }

    private static Executor thread(String name) {
        return Executors.newSingleThreadExecutor(task -> new Thread(task, name));
    }

    /** Serves the time, in the header of every answer, and a few bytes for the user's picture. */
    private static String serve() throws IOException {
        HttpServer server = HttpServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
        server.createContext("/", exchange -> {
            exchange.sendResponseHeaders(200, 1);
            exchange.getResponseBody().write('x');
            exchange.close();
            called("http");
        });
        server.start();
        return "http://127.0.0.1:" + server.getAddress().getPort() + "/";
    }

    private static void remove(Path folder) {
        try (var paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        } catch (IOException fault) {
            fault.printStackTrace();
        }
    }
}
