package jp.dovu.desktop;

/**
 * What the desktop host shows or holds on the library's behalf: the banner, the promotion, the clipboard, web views.
 * Texts are kept as copies, so that a text the library handed over is held by nobody here once the call returns
 * (see HostCalls.heldTexts).
 */
public final class DesktopState {
    private static boolean bannerShown;
    private static boolean promotionShown;
    private static String clipboard = "";
    private static String webViewUrl = "";
    private static String customWebViewUrl = "";
    private static boolean customWebViewHidden;

    private DesktopState() {}

    public static synchronized void showBanner(boolean show) { bannerShown = show; }
    public static synchronized boolean bannerShown() { return bannerShown; }

    public static synchronized void showPromotion(boolean show) { promotionShown = show; }
    public static synchronized boolean promotionShown() { return promotionShown; }

    public static synchronized void copyToClipboard(String text) { clipboard = new String(text); }
    public static synchronized String clipboard() { return clipboard; }

    public static synchronized void openWebView(String url) { webViewUrl = new String(url); }
    public static synchronized String webViewUrl() { return webViewUrl; }

    public static synchronized void openCustomWebView(String url) {
        customWebViewUrl = new String(url);
        customWebViewHidden = false;
    }
    public static synchronized void closeCustomWebView() {
        customWebViewUrl = "";
        customWebViewHidden = false;
    }
    public static synchronized void hideCustomWebView(boolean hidden) { customWebViewHidden = hidden; }
    public static synchronized String customWebViewUrl() { return customWebViewUrl; }
    public static synchronized boolean customWebViewHidden() { return customWebViewHidden; }
}
