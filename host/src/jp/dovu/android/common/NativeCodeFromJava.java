package jp.dovu.android.common;

/** The library's entry points: the host calls these to report events to the game and to ask it questions. */
public final class NativeCodeFromJava {
    private NativeCodeFromJava() {}

    public static native int getInAppWindowSizeWidth();

    public static native int getInAppWindowSizeHeight();

    public static native float getAspectRatio();

    public static native boolean existOpenGLView();

    public static native String localizeMessage(int messageId);

    public static native void reviewYes();

    public static native void postedTweet();

    public static native void setRegistrationId(String registrationId);

    public static native void notificationFriendRequest(String type, String message);

    public static native void checkReceipt(String purchaseData, String signature);

    public static native void buyCancel();

    public static native void changeStatusToInvalidForegroundRequest();

    public static native void backPressedBridgeCpp();

    public static native void end();
}
