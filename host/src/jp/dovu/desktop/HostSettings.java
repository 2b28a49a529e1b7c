package jp.dovu.desktop;

import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Locale;

/**
 * The desktop host's settings, read from system properties on every use so they can be changed while it runs:
 * "coralune.dataDir" (the app's data directory), "coralune.language" (a language code that replaces the system
 * locale's), "coralune.osVersion" and "coralune.appVersion".
 */
public final class HostSettings {
    public static final String DATA_DIR = "coralune.dataDir";
    public static final String LANGUAGE = "coralune.language";
    public static final String OS_VERSION = "coralune.osVersion";
    public static final String APP_VERSION = "coralune.appVersion";

    private static final String DEFAULT_OS_VERSION = "14.0";
    private static final String DEFAULT_APP_VERSION = "1.0.0";

    private HostSettings() {}

    public static Path dataDirectory() {
        String configured = System.getProperty(DATA_DIR);
        if (configured != null && !configured.isEmpty()) return Paths.get(configured);
        String dataHome = System.getenv("XDG_DATA_HOME");
        Path base = dataHome != null && !dataHome.isEmpty()
                ? Paths.get(dataHome)
                : Paths.get(System.getProperty("user.home"), ".local", "share");
        return base.resolve("coralune");
    }

    public static String language() {
        String configured = System.getProperty(LANGUAGE);
        if (configured != null && !configured.isEmpty()) return configured;
        return Locale.getDefault().getLanguage();
    }

    public static float osVersion() {
        try {
            return Float.parseFloat(System.getProperty(OS_VERSION, DEFAULT_OS_VERSION));
        } catch (NumberFormatException badSetting) {
            return Float.parseFloat(DEFAULT_OS_VERSION);
        }
    }

    public static String appVersion() {
        return System.getProperty(APP_VERSION, DEFAULT_APP_VERSION);
    }
}
