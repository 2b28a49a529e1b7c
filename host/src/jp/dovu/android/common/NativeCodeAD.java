package jp.dovu.android.common;

import jp.dovu.desktop.DesktopState;
import jp.dovu.desktop.HostCalls;

/** Advertising, cross-promotion and install tracking. The desktop shows none: it keeps what would be on screen. */
public final class NativeCodeAD {
    private NativeCodeAD() {}

    public static void initADynamic() {
        HostCalls.perform("NativeCodeAD.initADynamic", () -> {});
    }

    public static void displayADynamic(boolean show) {
        HostCalls.perform("NativeCodeAD.displayADynamic", () -> DesktopState.showBanner(show), show);
    }

    public static boolean isDisplay() {
        return HostCalls.answerBoolean("NativeCodeAD.isDisplay", DesktopState::bannerShown);
    }

    public static void initDovucon() {
        HostCalls.perform("NativeCodeAD.initDovucon", () -> {});
    }

    public static void displayDovucon() {
        HostCalls.perform("NativeCodeAD.displayDovucon", () -> DesktopState.showPromotion(true));
    }

    public static void displayDovuconForResult() {
        HostCalls.perform("NativeCodeAD.displayDovuconForResult", () -> DesktopState.showPromotion(true));
    }

    public static void nonDisplayDovucon() {
        HostCalls.perform("NativeCodeAD.nonDisplayDovucon", () -> DesktopState.showPromotion(false));
    }

    public static void notificationConversionDovucon() {
        HostCalls.perform("NativeCodeAD.notificationConversionDovucon", () -> {});
    }

    public static boolean displayingDovucon() {
        return HostCalls.answerBoolean("NativeCodeAD.displayingDovucon", DesktopState::promotionShown);
    }

    public static void initBead() {
        HostCalls.perform("NativeCodeAD.initBead", () -> {});
    }

    public static void displayBead() {
        HostCalls.perform("NativeCodeAD.displayBead", () -> {});
    }

    public static void startMAT() {
        HostCalls.perform("NativeCodeAD.startMAT", () -> {});
    }
}
