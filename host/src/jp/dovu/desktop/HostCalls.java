package jp.dovu.desktop;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.BooleanSupplier;
import java.util.function.DoubleSupplier;
import java.util.function.IntSupplier;
import java.util.function.LongSupplier;
import java.util.function.Supplier;

/**
 * Every call the library makes into the host classes passes through here: it is recorded in order (method and
 * arguments), and its answer can be replaced, made null or made to throw, so tests can steer the host.
 * Nothing here is ever printed: the keychain's arguments are account secrets.
 */
public final class HostCalls {
    private static final Object NULL_ANSWER = new Object();

    private static final List<String[]> calls = new ArrayList<>();
    private static final Map<String, Object> answers = new HashMap<>();
    private static final Map<String, String> failures = new HashMap<>();
    // Texts handed to and from the library, to check that it drops its references to them.
    private static final List<WeakReference<String>> handedTexts = new ArrayList<>();

    private HostCalls() {}

    /** Forgets the record, the replaced answers, the tracked texts and the purchases in the store's dialog. */
    public static synchronized void reset() {
        DesktopStore.reset();
        calls.clear();
        answers.clear();
        failures.clear();
        handedTexts.clear();
    }

    /** The calls so far, oldest first: each is the method ("Class.method") followed by its arguments as texts. */
    public static synchronized String[][] calls() {
        return calls.toArray(new String[0][]);
    }

    /** From now on the method answers the value, parsed as its result type. */
    public static synchronized void answer(String method, String value) {
        answers.put(method, value);
    }

    /** From now on the text method answers null. */
    public static synchronized void answerNull(String method) {
        answers.put(method, NULL_ANSWER);
    }

    /** From now on the method throws. */
    public static synchronized void fail(String method) {
        failures.put(method, method);
    }

    /**
     * Collects garbage and counts the texts handed across that something still holds. The record keeps copies, so a
     * text still held after a call returned is held by the library.
     */
    public static int heldTexts() {
        List<WeakReference<String>> tracked;
        synchronized (HostCalls.class) {
            tracked = new ArrayList<>(handedTexts);
        }
        int held = 0;
        for (int attempt = 0; attempt < 5; attempt++) {
            System.gc();
            held = 0;
            for (WeakReference<String> text : tracked) {
                if (text.get() != null) held++;
            }
            if (held == 0) break;
        }
        return held;
    }

    public static void perform(String method, Runnable behaviour, Object... arguments) {
        enter(method, arguments);
        behaviour.run();
    }

    public static boolean answerBoolean(String method, BooleanSupplier behaviour, Object... arguments) {
        Object answer = enter(method, arguments);
        return answer != null ? Boolean.parseBoolean((String) answer) : behaviour.getAsBoolean();
    }

    public static int answerInt(String method, IntSupplier behaviour, Object... arguments) {
        Object answer = enter(method, arguments);
        return answer != null ? Integer.parseInt((String) answer) : behaviour.getAsInt();
    }

    public static long answerLong(String method, LongSupplier behaviour, Object... arguments) {
        Object answer = enter(method, arguments);
        return answer != null ? Long.parseLong((String) answer) : behaviour.getAsLong();
    }

    public static float answerFloat(String method, DoubleSupplier behaviour, Object... arguments) {
        Object answer = enter(method, arguments);
        return answer != null ? Float.parseFloat((String) answer) : (float) behaviour.getAsDouble();
    }

    public static String answerText(String method, Supplier<String> behaviour, Object... arguments) {
        Object answer = enter(method, arguments);
        if (answer == NULL_ANSWER) return null;
        String text = answer != null ? (String) answer : behaviour.get();
        if (text == null) return null;
        // A fresh object each time, so that whether the library still holds it can be seen.
        String handed = new String(text);
        track(handed);
        return handed;
    }

    private static synchronized Object enter(String method, Object[] arguments) {
        String[] call = new String[arguments.length + 1];
        call[0] = method;
        for (int i = 0; i < arguments.length; i++) {
            Object argument = arguments[i];
            if (argument instanceof String) {
                handedTexts.add(new WeakReference<>((String) argument));
                call[i + 1] = new String((String) argument);
            } else {
                call[i + 1] = String.valueOf(argument);
            }
        }
        calls.add(call);
        if (failures.containsKey(method)) {
            throw new IllegalStateException("host failure requested");
        }
        return answers.get(method);
    }

    private static synchronized void track(String text) {
        handedTexts.add(new WeakReference<>(text));
    }
}
