package jp.dovu.engine;

/**
 * The engine's renderer entries in the game library. The host's GL thread calls them: when the drawing surface is
 * created (the first time this launches the game), once per display frame, for every touch (frame pixels from the
 * top-left corner), for key presses, and when the app is paused and resumed.
 */
public final class EngineRenderer {
    /** The host's key code of the back key. */
    public static final int KEYCODE_BACK = 4;

    private EngineRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int id, float x, float y);

    /** True when the game took the key. */
    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}
