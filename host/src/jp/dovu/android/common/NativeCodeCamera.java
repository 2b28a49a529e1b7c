package jp.dovu.android.common;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import jp.dovu.desktop.HostCalls;
import jp.dovu.desktop.HostSettings;

/** Saving pictures: on the desktop the picture collection is the "pictures" folder of the data directory. */
public final class NativeCodeCamera {
    private NativeCodeCamera() {}

    public static boolean checkedPermissionCameraRole() {
        return HostCalls.answerBoolean("NativeCodeCamera.checkedPermissionCameraRole", () -> true);
    }

    public static void checkPermissionCameraRole() {
        HostCalls.perform("NativeCodeCamera.checkPermissionCameraRole", () -> {});
    }

    public static void saveImage(String path) {
        HostCalls.perform("NativeCodeCamera.saveImage", () -> copyToPictures(path), path);
    }

    private static void copyToPictures(String path) {
        Path source = Paths.get(path);
        if (!Files.isRegularFile(source)) return;
        try {
            Path pictures = HostSettings.dataDirectory().resolve("pictures");
            Files.createDirectories(pictures);
            Files.copy(source, pictures.resolve(source.getFileName()), StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException notSaved) {
            // Like a full picture collection on the device: the photo is simply not kept.
        }
    }
}
