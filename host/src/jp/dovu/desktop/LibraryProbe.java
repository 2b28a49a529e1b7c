package jp.dovu.desktop;

/** Implemented by the game library: asks the host a few questions through the library's own host bridge. */
public final class LibraryProbe {
    private LibraryProbe() {}

    /** "online=<answer> app_version=<answer>", as the library heard them from this host. */
    public static native String hostBridgeReport();
}
