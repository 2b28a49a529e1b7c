package jp.dovu.desktop;

/** Implemented by the game library: what it heard from this host, and what a player would see of the game. */
public final class LibraryProbe {
    private LibraryProbe() {}

    /** "online=<answer> app_version=<answer>", as the library heard them from this host. */
    public static native String hostBridgeReport();

    /** The scene that runs, in words. */
    public static native String runningScene();

    /** The surface, the design resolution and the part of the surface it is shown in. */
    public static native String screen();

    /** The records kept on the device, one "key = value" line each; texts by their length only. */
    public static native String records();

    /** Draws the screen as it stands and saves it at the path (PNG or JPEG by the extension); false on failure. */
    public static native boolean savePicture(String path);

    /** Whether the game's timers and actions stand still. */
    public static native boolean isPaused();
}
