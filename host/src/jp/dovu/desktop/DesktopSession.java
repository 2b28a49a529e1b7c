package jp.dovu.desktop;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import jp.dovu.engine.EngineRenderer;

/**
 * A headless play session: the surface is created at the chosen size (which launches the game), frames are rendered,
 * and on the way a touch lands in the middle of the surface, the back key is pressed, the app goes to the background
 * and comes back (its surface created again). What a player would see happen is printed: the scene that runs, the
 * host calls the game made and the records it wrote. Keychain values and clipboard texts are never printed. With a
 * picture folder, a PNG of the screen is written at each step, named by frame and step, and its path printed.
 */
public final class DesktopSession {
    private final int width;
    private final int height;
    private final int frames;
    private final String pictures;

    private int callsShown;
    private String scene = "";
    private Map<String, String> records = new LinkedHashMap<>();

    DesktopSession(int width, int height, int frames, String pictures) {
        this.width = width;
        this.height = height;
        this.frames = frames;
        this.pictures = pictures;
    }

    /** Arguments: --width W --height H --frames N --pictures DIR. */
    static int run(String[] args) {
        PlayOptions options;
        try {
            options = PlayOptions.parse(args, 300, false);
        } catch (PlayOptions.Bad bad) {
            return usage(bad.getMessage());
        }
        new DesktopSession(options.width, options.height, options.frames, options.pictures).play();
        return 0;
    }

    private static int usage(String problem) {
        System.err.println("desktop host: " + problem);
        System.err.println("usage: DesktopHost play [--width W] [--height H] [--frames N] [--pictures DIR]");
        return 2;
    }

    private void play() {
        records = readRecords();
        System.out.println("frame 0: the drawing surface is created, " + width + " x " + height + " pixels");
        EngineRenderer.nativeInit(width, height);
        report();
        picture(0, "surface");

        int touchFrame = frames / 5;
        int backFrame = 2 * frames / 5;
        int pauseFrame = 3 * frames / 5;
        int resumeFrame = 4 * frames / 5;
        for (int frame = 1; frame <= frames; frame++) {
            if (frame == touchFrame) {
                touch(frame);
                picture(frame, "touch");
            }
            if (frame == backFrame) {
                backKey(frame);
                picture(frame, "back_key");
            }
            if (frame == pauseFrame) {
                System.out.println("frame " + frame + ": the app goes to the background");
                EngineRenderer.nativeOnPause();
                System.out.println("  " + (LibraryProbe.isPaused() ? "the game stands still" : "the game goes on"));
                report();
                picture(frame, "background");
            }
            if (frame == resumeFrame) {
                System.out.println("frame " + frame + ": the app returns; its surface is created again");
                EngineRenderer.nativeOnResume();
                EngineRenderer.nativeInit(width, height);
                System.out.println("  " + (LibraryProbe.isPaused() ? "the game still stands still" : "the game runs again"));
                report();
                picture(frame, "foreground");
            }
            EngineRenderer.nativeRender();
            String now = LibraryProbe.runningScene();
            if (!now.equals(scene)) {
                scene = now;
                System.out.println("frame " + frame + ": showing " + now);
                System.out.println("  " + LibraryProbe.screen());
                picture(frame, "scene");
            }
            report();
        }
        System.out.println("frame " + frames + ": the session ends");
        picture(frames, "end");
    }

    /** With a picture folder: the screen as it stands, saved as frame_NNNN_step.png. */
    private void picture(int frame, String step) {
        if (pictures == null) return;
        String path = new java.io.File(pictures, String.format("frame_%04d_%s.png", frame, step)).getPath();
        if (LibraryProbe.savePicture(path)) {
            System.out.println("  picture: " + path);
        } else {
            System.out.println("  picture: could not be written at " + path);
        }
    }

    private void touch(int frame) {
        float x = width / 2f;
        float y = height / 2f;
        System.out.println("frame " + frame + ": a finger touches the middle of the surface and lifts");
        EngineRenderer.nativeTouchesBegin(0, x, y);
        EngineRenderer.nativeTouchesEnd(0, x, y);
        report();
    }

    private void backKey(int frame) {
        boolean taken = EngineRenderer.nativeKeyDown(EngineRenderer.KEYCODE_BACK);
        System.out.println("frame " + frame + ": the back key is pressed; " + (taken ? "the game takes it" :
                "the game does not take it"));
        report();
    }

    /** Prints the host calls and record changes since the last report. */
    private void report() {
        String[][] calls = HostCalls.calls();
        List<String> shown = new ArrayList<>();
        for (int i = callsShown; i < calls.length; i++) shown.add(describe(calls[i]));
        callsShown = calls.length;
        if (!shown.isEmpty()) System.out.println("  host calls: " + String.join(", ", shown));

        Map<String, String> now = readRecords();
        List<String> written = new ArrayList<>();
        for (Map.Entry<String, String> record : now.entrySet()) {
            if (!record.getValue().equals(records.get(record.getKey()))) written.add(record.getValue());
        }
        records = now;
        if (!written.isEmpty()) System.out.println("  records written: " + String.join(", ", written));
    }

    private static Map<String, String> readRecords() {
        Map<String, String> byKey = new LinkedHashMap<>();
        String all = LibraryProbe.records();
        if (all.isEmpty()) return byKey;
        for (String line : all.split("\n")) {
            int separator = line.indexOf(" = ");
            byKey.put(separator < 0 ? line : line.substring(0, separator), line);
        }
        return byKey;
    }

    /** A call as "Class.method(arguments)", with secrets left out. */
    static String describe(String[] call) {
        String method = call[0];
        List<String> arguments = new ArrayList<>();
        for (int i = 1; i < call.length; i++) arguments.add(call[i]);
        if (method.equals("NativeCodeKeychain.saveData") && !arguments.isEmpty()) {
            arguments.set(0, "(a value)");
        } else if (method.equals("NativeCodeLauncher.copyClipBoard")) {
            arguments.replaceAll(text -> "(a text)");
        }
        return method + "(" + String.join(", ", arguments) + ")";
    }
}
