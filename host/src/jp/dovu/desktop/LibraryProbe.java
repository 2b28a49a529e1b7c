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

    // What a played session sees and steers (see SessionPlayer).

    /** The screen mode of the aquarium scene ("normal", "food", "shop", ...), or "" in the start-up scenes. */
    public static native String screenMode();

    /** The panels and pop-ups shown, bottom first, ", " between; "" when none is. */
    public static native String panels();

    /** The tutorial tour's step number, or -1 when no tour runs. */
    public static native int tutorialStep();

    /** The texts of the message dialog's board in front, " / " between; "" when no message shows. */
    public static native String message();

    /** "level L, experience E, coins C, diamonds D, gold tickets G" in an aquarium scene, else "". */
    public static native String player();

    /**
     * Where a control is drawn, in frame pixels from the top-left corner: "left top width height", or "" when
     * nothing shown matches. Queries: "frame NAME [N]" (the N-th front-most shown sprite of that frame that takes
     * touches, if it is a button), "picture FILE" (a sprite showing a whole picture file), "fish N", "item N",
     * "moss N" (of the current aquarium), "edit N" (an edit box), "tank ID" (the edit modes' tank board's button of
     * the aquarium), "coins" (the status bar's), "tutorial N" (the N-th place the tutorial's tour lets touches
     * through).
     */
    public static native String controlRect(String query);

    /** Types the text into the edit box in focus; false when none edits. */
    public static native boolean typeText(String text);

    /** The return key of the keyboard; false when no edit box edits. */
    public static native boolean pressReturn();

    /** Requests sent whose answers the game has not taken yet. */
    public static native int answersAwaited();

    /** Blocks until every awaited answer has arrived (the next frame hands them over); false on time-out. */
    public static native boolean awaitAnswers(int milliseconds);

    /** Whether the server client's queue is empty: no command waits or is in flight. */
    public static native boolean serverQueueEmpty();

    /** Seeds the game's random sources. */
    public static native void seedRandom(int seed);

    /** The player's aquariums, one line each: "aquarium ID: fish COUNTxTYPE ...; items COUNTxTYPE ...". */
    public static native String aquariums();
}
