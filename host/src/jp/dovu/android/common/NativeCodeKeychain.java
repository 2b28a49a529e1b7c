package jp.dovu.android.common;

import jp.dovu.desktop.HostCalls;
import jp.dovu.desktop.KeychainFile;

/** The secure key-value store: the desktop keeps it in a file only its owner can read. */
public final class NativeCodeKeychain {
    private NativeCodeKeychain() {}

    public static boolean existKey(String entry) {
        return HostCalls.answerBoolean("NativeCodeKeychain.existKey", () -> KeychainFile.exists(entry), entry);
    }

    public static String selectData(String entry) {
        return HostCalls.answerText("NativeCodeKeychain.selectData", () -> KeychainFile.select(entry), entry);
    }

    public static void saveData(String value, String entry) {
        HostCalls.perform("NativeCodeKeychain.saveData", () -> KeychainFile.save(value, entry), value, entry);
    }
}
