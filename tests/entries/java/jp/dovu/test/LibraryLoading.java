package jp.dovu.test;

/**
 * Loads the game library on behalf of the application class loader, as the phone's host does with
 * System.loadLibrary: from then on the VM finds the host classes' native methods by their exported names.
 */
public final class LibraryLoading {
    private LibraryLoading() {}

    public static void load(String libraryPath) {
        System.load(libraryPath);
    }
}
