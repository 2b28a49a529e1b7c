package jp.dovu.desktop;

import java.util.ArrayDeque;
import java.util.Deque;
import jp.dovu.android.common.NativeCodeFromJava;

/**
 * The platform store of the desktop: a purchase the library starts stays in the store's dialog until the one
 * steering the host ends it, with the store's receipt or with the player's cancel, which reach the library through
 * its entry points as the phone's store answers do.
 */
public final class DesktopStore {
    private static final Deque<Integer> waiting = new ArrayDeque<>();

    private DesktopStore() {}

    /** The store's dialog opens for the product. */
    public static synchronized void purchase(int product) {
        waiting.addLast(product);
    }

    /** The product of the oldest purchase still in the dialog, or 0 when none is. */
    public static synchronized int waitingProduct() {
        Integer product = waiting.peekFirst();
        return product == null ? 0 : product;
    }

    /** The oldest purchase is paid: its receipt goes to the library. False when no purchase waits. */
    public static boolean completeWithReceipt(String purchaseData, String signature) {
        if (!take()) return false;
        NativeCodeFromJava.checkReceipt(purchaseData, signature);
        return true;
    }

    /** The player cancels the oldest purchase. False when no purchase waits. */
    public static boolean cancel() {
        if (!take()) return false;
        NativeCodeFromJava.buyCancel();
        return true;
    }

    static synchronized void reset() {
        waiting.clear();
    }

    private static synchronized boolean take() {
        return waiting.pollFirst() != null;
    }
}
