package jp.dovu.android.common;

import jp.dovu.desktop.HostCalls;

/**
 * An older host's launcher, for tests of the library's defaults: it has no getAppVersion, and its getOSVersion
 * answers a double where the library asks for a float.
 */
public final class NativeCodeLauncher {
    private NativeCodeLauncher() {}

    public static double getOSVersion() {
        return HostCalls.answerFloat("NativeCodeLauncher.getOSVersion", () -> 14.0);
    }

    public static boolean isSettingJapanese() {
        return HostCalls.answerBoolean("NativeCodeLauncher.isSettingJapanese", () -> true);
    }
}
