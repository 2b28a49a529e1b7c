package jp.dovu.android.common;

import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import jp.dovu.desktop.DesktopState;
import jp.dovu.desktop.DesktopStore;
import jp.dovu.desktop.HostCalls;
import jp.dovu.desktop.HostSettings;

/**
 * Store, sharing, review, web views, versions, uptime, badges, text utilities and device probes. The desktop has
 * no store or social services: those calls are only recorded.
 */
public final class NativeCodeLauncher {
    // The uptime clock's origin: the desktop host's start.
    private static final long STARTED_NANOS = System.nanoTime();

    private NativeCodeLauncher() {}

    public static void showReviewAlert() {
        HostCalls.perform("NativeCodeLauncher.showReviewAlert", () -> {});
    }

    public static void showPelnaAppsAlert() {
        HostCalls.perform("NativeCodeLauncher.showPelnaAppsAlert", () -> {});
    }

    public static void showApps() {
        HostCalls.perform("NativeCodeLauncher.showApps", () -> {});
    }

    public static void showRankings() {
        HostCalls.perform("NativeCodeLauncher.showRankings", () -> {});
    }

    public static void reportScore(long score) {
        HostCalls.perform("NativeCodeLauncher.reportScore", () -> {}, score);
    }

    public static void preloadAppNotifier() {
        HostCalls.perform("NativeCodeLauncher.preloadAppNotifier", () -> {});
    }

    public static void showAppNotifier() {
        HostCalls.perform("NativeCodeLauncher.showAppNotifier", () -> {});
    }

    public static long getSystemUptime() {
        return HostCalls.answerLong("NativeCodeLauncher.getSystemUptime",
                () -> (System.nanoTime() - STARTED_NANOS) / 1_000_000_000L);
    }

    public static void checkCompletedAchievement() {
        HostCalls.perform("NativeCodeLauncher.checkCompletedAchievement", () -> {});
    }

    public static boolean copyClipBoard(String text) {
        return HostCalls.answerBoolean("NativeCodeLauncher.copyClipBoard", () -> {
            DesktopState.copyToClipboard(text);
            return true;
        }, text);
    }

    public static void initPush() {
        HostCalls.perform("NativeCodeLauncher.initPush", () -> {});
    }

    public static void purchase(int product) {
        HostCalls.perform("NativeCodeLauncher.purchase", () -> DesktopStore.purchase(product), product);
    }

    public static void twitter(String picturePath, int level) {
        HostCalls.perform("NativeCodeLauncher.twitter", () -> {}, picturePath, level);
    }

    public static void facebook(String picturePath, int level) {
        HostCalls.perform("NativeCodeLauncher.facebook", () -> {}, picturePath, level);
    }

    public static void review() {
        HostCalls.perform("NativeCodeLauncher.review", () -> {});
    }

    public static void versionup() {
        HostCalls.perform("NativeCodeLauncher.versionup", () -> {});
    }

    public static void setIconBadgeNumber(int count) {
        HostCalls.perform("NativeCodeLauncher.setIconBadgeNumber", () -> {}, count);
    }

    public static float getOSVersion() {
        return HostCalls.answerFloat("NativeCodeLauncher.getOSVersion", HostSettings::osVersion);
    }

    public static String getAppVersion() {
        return HostCalls.answerText("NativeCodeLauncher.getAppVersion", HostSettings::appVersion);
    }

    public static void initPaymentObserver() {
        HostCalls.perform("NativeCodeLauncher.initPaymentObserver", () -> {});
    }

    public static void openWebView(String url, String title) {
        HostCalls.perform("NativeCodeLauncher.openWebView", () -> DesktopState.openWebView(url), url, title);
    }

    public static void openCustomWebView(String url, float x, float y, float width, float height) {
        HostCalls.perform("NativeCodeLauncher.openCustomWebView", () -> DesktopState.openCustomWebView(url),
                url, x, y, width, height);
    }

    public static void closeCustomWebView() {
        HostCalls.perform("NativeCodeLauncher.closeCustomWebView", DesktopState::closeCustomWebView);
    }

    public static void hideCustomWebView() {
        HostCalls.perform("NativeCodeLauncher.hideCustomWebView", () -> DesktopState.hideCustomWebView(true));
    }

    public static void showCustomWebView() {
        HostCalls.perform("NativeCodeLauncher.showCustomWebView", () -> DesktopState.hideCustomWebView(false));
    }

    public static int stringFindCount(String text, String part) {
        return HostCalls.answerInt("NativeCodeLauncher.stringFindCount", () -> countOccurrences(text, part),
                text, part);
    }

    public static String stringReplace(String text, String from, String to) {
        return HostCalls.answerText("NativeCodeLauncher.stringReplace",
                () -> from.isEmpty() ? text : text.replace(from, to), text, from, to);
    }

    public static String urlEncode(String text) {
        return HostCalls.answerText("NativeCodeLauncher.urlEncode",
                () -> URLEncoder.encode(text, StandardCharsets.UTF_8), text);
    }

    public static void releaseMemory() {
        HostCalls.perform("NativeCodeLauncher.releaseMemory", () -> {});
    }

    public static boolean isSettingJapanese() {
        return HostCalls.answerBoolean("NativeCodeLauncher.isSettingJapanese",
                () -> "ja".equals(HostSettings.language()));
    }

    public static boolean isSimulator() {
        return HostCalls.answerBoolean("NativeCodeLauncher.isSimulator", () -> false);
    }

    public static boolean checkStragePermission() {
        return HostCalls.answerBoolean("NativeCodeLauncher.checkStragePermission", () -> true);
    }

    // Non-overlapping occurrences, as a text search from left to right finds them.
    private static int countOccurrences(String text, String part) {
        if (part.isEmpty()) return 0;
        int count = 0;
        for (int at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.length())) {
            count++;
        }
        return count;
    }
}
