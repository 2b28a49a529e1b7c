package jp.dovu.android.common;

import jp.dovu.desktop.HostCalls;

/** Network reachability: the desktop counts itself online, with a first answer at once. */
public final class NativeCodeReachability {
    private NativeCodeReachability() {}

    public static void startLogging() {
        HostCalls.perform("NativeCodeReachability.startLogging", () -> {});
    }

    public static boolean isOnline() {
        return HostCalls.answerBoolean("NativeCodeReachability.isOnline", () -> true);
    }

    public static boolean isReady() {
        return HostCalls.answerBoolean("NativeCodeReachability.isReady", () -> true);
    }
}
