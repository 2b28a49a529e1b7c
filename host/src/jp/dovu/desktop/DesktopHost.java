package jp.dovu.desktop;

import java.util.ArrayList;
import java.util.List;

/**
 * The desktop host: loads the game library as the phone's application does (so its load hook runs). Without
 * arguments it checks that the library reaches this host through its bridge; with "play" it runs a headless play
 * session (see DesktopSession); with "session" it plays the scripted session (see SessionPlayer). Run with
 * -Djava.library.path naming the library's folder.
 */
public final class DesktopHost {
    private DesktopHost() {}

    public static void main(String[] args) {
        System.loadLibrary("coralune");
        System.out.println("desktop host: library coralune loaded");
        if (args.length > 0 && args[0].equals("play")) {
            System.exit(DesktopSession.run(java.util.Arrays.copyOfRange(args, 1, args.length)));
        }
        if (args.length > 0 && args[0].equals("session")) {
            System.exit(SessionPlayer.run(java.util.Arrays.copyOfRange(args, 1, args.length)));
        }

        String report = LibraryProbe.hostBridgeReport();
        System.out.println("desktop host: bridge answered \"" + report + "\"");

        List<String> problems = new ArrayList<>();
        String expected = "online=true app_version=" + HostSettings.appVersion();
        if (!expected.equals(report)) {
            problems.add("expected the answer \"" + expected + "\"");
        }
        for (String method : new String[] {"NativeCodeReachability.isOnline", "NativeCodeLauncher.getAppVersion"}) {
            if (!wasCalled(method)) problems.add("the library never called " + method);
        }
        if (!problems.isEmpty()) {
            for (String problem : problems) System.err.println("desktop host: " + problem);
            System.exit(1);
        }
        System.out.println("desktop host: host bridge works");
    }

    private static boolean wasCalled(String method) {
        for (String[] call : HostCalls.calls()) {
            if (call[0].equals(method)) return true;
        }
        return false;
    }
}
