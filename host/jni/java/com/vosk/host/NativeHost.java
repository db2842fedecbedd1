package com.vosk.host;

/**
 * How a Java app runs the game in libtressival.so: load the library, configure, launch, then call frame up to 60 times
 * a second. Every call belongs on the one thread that draws. The app also supplies the bridge classes that the game
 * calls: com.vosk.pay.JniApi, com.vosk.ad.AdsApi and com.vosk.analytics.AnalyticsApi.
 *
 * <p>The native methods of those classes may be called from any thread, and their answers may come in any order, in
 * one frame or over several: each reaches the screen that waits for it, and logins and logouts take effect in the order
 * they came. A head picture's address that comes while a login is under way is taken as the picture of that login's
 * user, whichever of the two comes first.
 *
 * <p>Three things the game does on purpose, which the bridge's Java side must know:
 *
 * <ul>
 *   <li>Every successful {@code nativePayResult} grants the good, also one that no purchase of this run asked for. A
 *       store hands over again what it sold to a game that was killed before it could grant it, and the player must
 *       get it. So never repeat a success: report each sale once, and let the store's own hand-over of unfinished
 *       sales be the only second report.
 *   <li>A {@code pay} that the game can't find, or that throws, counts as a sale that never started: the shop is told
 *       at once that it failed and takes presses again. Should the store still sell it, its success grants the good
 *       as above.
 *   <li>The game keeps saving under the user whose saves it loaded, until it loads again. {@code
 *       nativeSetCommonInfoUserId} and a login change the current user at once, but the saves follow only when the
 *       game reloads after a login or logout, so that a change of account never writes one user's progress into
 *       another's record.
 * </ul>
 */
public final class NativeHost {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    /** The other keys are numbered as engine::Key numbers them. */
    public static final int KEY_BACK = 6;

    private NativeHost() {}

    /**
     * @param packagePath the archive that the app was installed from, or null
     * @param settings JSON as in the desktop's settings file, or null
     * @return null, or what is wrong
     */
    public static native String configure(String assetFolder, String dataFolder, String packagePath, String settings);

    /**
     * Lays the game out for a surface of that many pixels, and starts it.
     *
     * @return null, or what is wrong
     */
    public static native String launch(int width, int height);

    /**
     * A new OpenGL ES 2 context is current, with 8 bits a channel, 24 of depth and 8 of stencil. Until then, and after
     * surfaceDestroyed, the game runs without drawing.
     */
    public static native void surfaceCreated();

    public static native void surfaceChanged(int width, int height);

    /**
     * Call it while the old context is still current, on the thread that draws, before the surface goes: what the game
     * drew into textures is read back then, and shown again on the next context. A context lost without this call is
     * also survived, but what was drawn into textures is then drawn again, where it can be: captured pictures keep a
     * copy of their own, taken in the few frames after they are made.
     */
    public static native void surfaceDestroyed();

    /** Runs and draws one frame. The caller swaps the buffers. */
    public static native void frame();

    /** In pixels from the surface's top-left corner. */
    public static native void touch(int action, int pointerId, float x, float y);

    public static native void key(int key, boolean pressed);

    public static native void setInBackground(boolean inBackground);

    /**
     * The bridge methods that the game looked for since the last call and didn't find, one a line, as
     * class.name(signature). The game skips such a call and logs it once; a test of the bridge classes can fail on it.
     */
    public static native String takeMissingMethods();

    /** Saves what is pending and lets go of the sound device, before the process ends. */
    public static native void shutDown();
}
