package com.vosk.test;

/** Reaches into the game, in a build of the library that has tests/jvm/Probe.cpp added. */
final class Probe {
    /** Does what a screen of the game would. What comes of it is noted through `heard`. */
    static native void act(String action, String argument);

    static native String read(String what);

    static void heard(String event) {
        Phone.called(event);
    }
}
