package org.tinselfit.engine;

/** The renderer of a host that declares one native with another signature than the library's. */
public final class EngineRenderer {
    private EngineRenderer() {}

    /** Before the first nativeInit: where resources are read and where the game writes. */
    public static native void nativeSetFolders(String resourceFolder, String writableFolder);

    /** The drawing surface was created, in pixels. */
    public static native void nativeInit(int width, int height);

    /** One frame that advances the game by the given seconds. */
    public static native void nativeRender(float seconds);

    /** Touch ids and view coordinates (pixels, origin top-left), one entry per finger. */
    public static native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesEnd(int[] ids, float[] xs, float[] ys);

    /** Fingers whose gesture the system took over: they end without a tap. */
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** Declared with an argument the library's native does not take. */
    public static native void nativeKeyBack(int times);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
