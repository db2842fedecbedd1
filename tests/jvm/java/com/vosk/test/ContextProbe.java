package com.vosk.test;

/** Looks at the game's screen, in a build of the library that has tests/jvm/ContextProbe.cpp added. */
final class ContextProbe {
    /** "map" while it waits for the player, "level" while the board does, or a path of nodes in sight. */
    static native boolean isIn(String place);

    /** The pixel at the centre of the topmost node in sight on that path, or null. */
    static native float[] where(String path);

    /** Draws the frame and keeps it. */
    static native void keepFrame();

    /** Draws the frame again and compares it with the kept one. */
    static native int differingPixels();
}
