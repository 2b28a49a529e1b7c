package jp.dovu.android.common;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import jp.dovu.desktop.HostCalls;
import jp.dovu.desktop.HostSettings;

/** Download directories for sprite-sheet pictures: "download/fish" and "download/item" in the data directory. */
public final class NativeCodeDownload {
    private NativeCodeDownload() {}

    public static boolean existsFile(String name) {
        return HostCalls.answerBoolean("NativeCodeDownload.existsFile", () -> exists(fishDirectory(), name), name);
    }

    public static String getSavePath() {
        return HostCalls.answerText("NativeCodeDownload.getSavePath", () -> fishDirectory().toString());
    }

    public static boolean enabledSDCard() {
        return HostCalls.answerBoolean("NativeCodeDownload.enabledSDCard", () -> true);
    }

    public static boolean createResourceDownloadDir() {
        return HostCalls.answerBoolean("NativeCodeDownload.createResourceDownloadDir", () -> {
            try {
                Files.createDirectories(fishDirectory());
                Files.createDirectories(itemDirectory());
                return true;
            } catch (IOException cannotCreate) {
                return false;
            }
        });
    }

    public static boolean existsItemFile(String name) {
        return HostCalls.answerBoolean("NativeCodeDownload.existsItemFile", () -> exists(itemDirectory(), name), name);
    }

    public static String getItemSavePath() {
        return HostCalls.answerText("NativeCodeDownload.getItemSavePath", () -> itemDirectory().toString());
    }

    private static Path fishDirectory() {
        return HostSettings.dataDirectory().resolve("download").resolve("fish");
    }

    private static Path itemDirectory() {
        return HostSettings.dataDirectory().resolve("download").resolve("item");
    }

    // Only plain file names count: a name that climbs out of the directory is never present.
    private static boolean exists(Path directory, String name) {
        if (name.isEmpty() || name.contains("/") || name.equals("..") || name.equals(".")) return false;
        return Files.isRegularFile(directory.resolve(name));
    }
}
