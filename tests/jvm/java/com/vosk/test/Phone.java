package com.vosk.test;

import com.vosk.host.NativeHost;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.lang.invoke.MethodType;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Instant;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.Arrays;
import java.util.Comparator;
import java.util.Queue;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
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
    /** How long the site takes to answer at its slow address, as a phone's network may. */
    private static final long SLOW_ANSWER_MILLIS = 2_000;
    private static final String SLOW_PATH = "slow";
    /** The time site's clock runs this far ahead of the real one, so that a game that ignores it shows. */
    private static final long SITE_AHEAD_MILLIS = 17L * 365 * 24 * 60 * 60 * 1000;
    private static final Queue<String> calls = new ConcurrentLinkedQueue<>();
    private static final Set<String> reachedMethods = ConcurrentHashMap.newKeySet();
    private static final StackWalker stack = StackWalker.getInstance();
    private static volatile String site;

    interface Test {
        void run(Path dataFolder) throws Exception;
    }

    /**
     * Loads the library `args[0]`, launches the game with the assets in `args[1]`, runs the test and exits. The game
     * keeps its data in `args[2]` when that is given, as a phone does from one run to the next, and otherwise in a
     * folder of its own that goes with the test.
     */
    static void run(String[] args, boolean offersLogin, Test test) throws Exception {
        Thread.setDefaultUncaughtExceptionHandler((thread, fault) -> {
            fault.printStackTrace();
            System.exit(1);
        });
        Path data = args.length > 2 ? Path.of(args[2]) : Files.createTempDirectory("tressival");
        if (args.length <= 2) Runtime.getRuntime().addShutdownHook(new Thread(() -> remove(data)));
        site = serve();

        System.load(args[0]);
        check(NativeHost.configure(args[1], data.toString(), null, "{\"login\": 1}") != null, "bad settings are refused");
        String settings = String.format("{\"timeSite\": \"%s\", \"fallbackTimeSite\": \"%s\", \"login\": %b}", site, site, offersLogin);
        String error = NativeHost.configure(args[1], data.toString(), null, settings);
        if (error == null) error = NativeHost.launch(1136, 852);
        check(error == null, error);

        test.run(data);
        String missing = NativeHost.takeMissingMethods();
        check(missing.isEmpty(), "the game looked for methods that the app lacks:\n" + missing);
        NativeHost.shutDown();
        System.exit(0);
    }

    /** Runs frames, pressing the back key, until the game has loaded its way to the map, where that key quits. */
    static void reachTheMap() throws InterruptedException {
        runUntil(() -> {
            NativeHost.key(NativeHost.KEY_BACK, true);
            NativeHost.key(NativeHost.KEY_BACK, false);
            return take("gameExit");
        }, "the map, where the back key quits");
    }

    /** Touches the centre of the topmost node in sight on that path as a finger would, a frame after each part. */
    static void tap(String path) throws InterruptedException {
        float[] point = ContextProbe.where(path);
        check(point != null, path + " is in sight");
        NativeHost.touch(NativeHost.TOUCH_DOWN, 0, point[0], point[1]);
        NativeHost.frame();
        NativeHost.touch(NativeHost.TOUCH_UP, 0, point[0], point[1]);
        NativeHost.frame();
    }

    static void runFor(long millis) throws InterruptedException {
        long end = System.currentTimeMillis() + millis;
        runUntil(() -> System.currentTimeMillis() >= end, "the time to pass");
    }

    /** Lets every task that the UI thread has been given so far run. */
    static void waitForTheUIThread() throws InterruptedException {
        ui.execute(() -> called("ui idle"));
        expect("ui idle");
    }

    /** Removes a folder and all that it holds. */
    static void remove(Path folder) {
        try (var paths = Files.walk(folder)) {
            paths.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        } catch (IOException fault) {
            fault.printStackTrace();
        }
    }

    /** Where the site serves the user's picture; the slow one comes SLOW_ANSWER_MILLIS late. */
    public static String pictureUrl(boolean slow) {
        return slow ? site + SLOW_PATH : site;
    }

    /** What the game's clock should read, in milliseconds since 1970, once it has heard from the time site. */
    public static long siteTimeMillis() {
        return System.currentTimeMillis() + SITE_AHEAD_MILLIS;
    }

    /** Notes that the game found and called the bridge method that calls this. */
    public static void reached() {
        noteCaller(0);
    }

    /** The same, from a method that several bridge methods share, that many calls below them. */
    public static void reachedBelow(int depth) {
        noteCaller(depth);
    }

    private static void noteCaller(int depth) {
        // This method and the one that called it come first.
        StackWalker.StackFrame caller = stack.walk(frames -> frames.skip(2 + depth).findFirst()).orElseThrow();
        reachedMethods.add(caller.getClassName() + "." + caller.getMethodName() + caller.getDescriptor());
    }

    /**
     * Fails unless the game calls every public method of these classes, but their native ones. Some are called from
     * the UI thread, one after another, so each is waited for.
     */
    static void checkEveryMethodReached(Class<?>... types) throws InterruptedException {
        for (Class<?> type : types) {
            for (Method method : type.getDeclaredMethods()) {
                int modifiers = method.getModifiers();
                if (!Modifier.isPublic(modifiers) || Modifier.isNative(modifiers)) continue;
                String descriptor = MethodType.methodType(method.getReturnType(), method.getParameterTypes())
                        .toMethodDescriptorString();
                String name = type.getName() + "." + method.getName() + descriptor;
                runUntil(() -> reachedMethods.contains(name), "a call of " + name);
            }
        }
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

    /**
     * Serves the time of siteTimeMillis, in the header of every answer, and a few bytes for the user's picture; at
     * SLOW_PATH, only after SLOW_ANSWER_MILLIS. A server of its own, since the JDK's sets every answer's date to the
     * real one. Each request has a thread of its own, so that a slow answer holds up no other.
     */
    private static String serve() throws IOException {
        ServerSocket server = new ServerSocket(0, 0, InetAddress.getLoopbackAddress());
        Thread site = new Thread(() -> {
            while (!server.isClosed()) {
                try {
                    Socket client = server.accept();
                    Thread answering = new Thread(() -> answer(client), "site answer");
                    answering.setDaemon(true);
                    answering.start();
                } catch (IOException fault) {
                    fault.printStackTrace();
                }
            }
        }, "site");
        site.setDaemon(true);
        site.start();
        return "http://127.0.0.1:" + server.getLocalPort() + "/";
    }

    private static void answer(Socket client) {
        try (client) {
            reply(client);
        } catch (IOException | InterruptedException fault) {
            fault.printStackTrace();
        }
    }

    private static void reply(Socket client) throws IOException, InterruptedException {
        var request = new BufferedReader(new InputStreamReader(client.getInputStream(), StandardCharsets.ISO_8859_1));
        String requestLine = request.readLine();
        for (String line = requestLine; line != null && !line.isEmpty(); line = request.readLine()) {}
        if (requestLine != null && requestLine.startsWith("GET /" + SLOW_PATH + " ")) Thread.sleep(SLOW_ANSWER_MILLIS);
        Instant now = Instant.ofEpochMilli(siteTimeMillis());
        String date = DateTimeFormatter.RFC_1123_DATE_TIME.format(now.atZone(ZoneOffset.UTC));
        String reply = "HTTP/1.1 200 OK\r\nDate: " + date + "\r\nContent-Length: 1\r\nConnection: close\r\n\r\nx";
        client.getOutputStream().write(reply.getBytes(StandardCharsets.ISO_8859_1));
        called("http");
    }
}
