package com.vosk.test;

import static com.vosk.test.Phone.check;
import static com.vosk.test.Phone.runFor;
import static com.vosk.test.Phone.runUntil;
import static com.vosk.test.Phone.tap;

import com.vosk.host.NativeHost;

/**
 * A phone takes the graphics context away on most pauses. Playing to the map, its level dialog and a level, the game
 * shows on each new context the very frame that it showed on the one before.
 */
public final class ContextTest {
    private static final int CHANGES = 3;
    /** Long enough for a dialog to slide in. */
    private static final long DIALOG_MILLIS = 1500;
    /** Enough for the pictures under and over the wipe to be copied, a band of rows a frame, yet short of its end. */
    private static final int COPY_FRAMES = 20;

    public static void main(String[] args) throws Exception {
        Phone.run(args, false, data -> {
            newContext();
            runUntil(() -> ContextProbe.isIn("map"), "the map");
            expectSameFrames("the map");

            tap("Button_Level1");
            runFor(DIALOG_MILLIS);
            check(ContextProbe.isIn("GameUI_GameReady"), "the level's dialog is open");
            expectSameFrames("the level's dialog");

            tap("GameUI_GameReady/Button_Retry");
            runUntil(() -> ContextProbe.isIn("Cover"), "the wipe");
            for (int frame = 0; frame < COPY_FRAMES; ++frame) NativeHost.frame();
            expectSameFrameUnannounced("the wipe");
            runUntil(() -> ContextProbe.isIn("level"), "the level");
            expectSameFrames("the level");
            expectSameFrameUnannounced("the level");
        });
    }

    /** An app that misses the end of its surface tells only of the next. */
    private static void expectSameFrameUnannounced(String where) {
        ContextProbe.keepFrame();
        newContext();
        int differing = ContextProbe.differingPixels();
        check(differing == 0, differing + " pixels differ on " + where + " after a change unannounced");
    }

    /** As an app's surface: the game hears of it once the context is current. */
    private static void newContext() {
        Probe.act("make context", "");
        NativeHost.surfaceCreated();
    }

    private static void expectSameFrames(String where) {
        ContextProbe.keepFrame();
        for (int change = 1; change <= CHANGES; ++change) {
            NativeHost.surfaceDestroyed();
            newContext();
            int differing = ContextProbe.differingPixels();
            check(differing == 0, differing + " pixels differ on " + where + " after change " + change);
        }
    }
}
