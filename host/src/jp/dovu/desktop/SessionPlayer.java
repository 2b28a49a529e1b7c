package jp.dovu.desktop;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Base64;
import java.util.HexFormat;
import java.util.List;
import javax.crypto.Mac;
import javax.crypto.SecretKey;
import java.util.function.BooleanSupplier;
import jp.dovu.engine.EngineRenderer;

/**
 * A scripted session played the way a player's fingers would: touches land at the places where the screen drew its
 * controls, text is typed into the edit box in focus, frames are stepped, and the server's answers are awaited
 * (every answer on its way has arrived before the next frame is stepped, so a run depends only on its inputs). The
 * host's uptime follows the frames. After each step it prints what a player sees and writes a picture named by the
 * step; the first step that does not reach what it expects ends the session.
 *
 * Options: --width W --height H --frames N (the most frames a step may take) --pictures DIR --seed S.
 */
public final class SessionPlayer {
    static final int FRAMES_PER_SECOND = 60;
    private static final int ANSWER_TIMEOUT_MS = 60_000;
    // Frames stepped after a step has reached what it expects, so that its animations have ended in the picture.
    private static final int SETTLE_FRAMES = 40;

    private final int width;
    private final int height;
    private final int maxFrames;
    private final String pictures;
    private final int seed;
    private int frame;
    private int stepNumber;

    /** A step that did not reach what it expects. */
    static final class StepFailed extends RuntimeException {
        private static final long serialVersionUID = 1L;

        StepFailed(String problem) {
            super(problem);
        }
    }

    SessionPlayer(int width, int height, int maxFrames, String pictures, int seed) {
        this.width = width;
        this.height = height;
        this.maxFrames = maxFrames;
        this.pictures = pictures;
        this.seed = seed;
    }

    static int run(String[] args) {
        PlayOptions options;
        try {
            options = PlayOptions.parse(args, 900, true);
        } catch (PlayOptions.Bad bad) {
            return usage(bad.getMessage());
        }
        SessionPlayer player = new SessionPlayer(options.width, options.height, options.frames, options.pictures,
                options.seed);
        return player.play(SessionSteps.forDevice(player));
    }

    private static int usage(String problem) {
        System.err.println("desktop host: " + problem);
        System.err.println("usage: DesktopHost session [--width W] [--height H] [--frames N] [--pictures DIR]"
                + " [--seed S]");
        return 2;
    }

    /** Plays the steps in order; 0 when every one reached what it expects, 1 at the first that did not. */
    int play(List<SessionSteps.Step> steps) {
        LibraryProbe.seedRandom(seed);
        setUptime();
        System.out.println("session: the drawing surface is created, " + width + " x " + height + " pixels, seed "
                + seed);
        EngineRenderer.nativeInit(width, height);
        for (SessionSteps.Step step : steps) {
            stepNumber++;
            String name = String.format("%02d_%s", stepNumber, step.name);
            System.out.println("step " + name + ": " + step.does);
            try {
                step.action.act(this);
                until(step.expects, step.check);
                frames(SETTLE_FRAMES);
                step.check.run();
            } catch (StepFailed failed) {
                report();
                picture(name);
                System.out.println("session: step " + name + " failed: " + failed.getMessage());
                return 1;
            }
            report();
            picture(name);
        }
        System.out.println("session: all " + steps.size() + " steps reached what they expect, frame " + frame);
        return 0;
    }

    /** A check of what the screen shows; throws StepFailed when it does not hold. */
    interface Check {
        void run();
    }

    // --- what a player sees

    int width() { return width; }
    int height() { return height; }

    String scene() { return LibraryProbe.runningScene(); }
    String mode() { return LibraryProbe.screenMode(); }
    String panels() { return LibraryProbe.panels(); }
    String message() { return LibraryProbe.message(); }
    String player() { return LibraryProbe.player(); }
    boolean shows(String query) { return !LibraryProbe.controlRect(query).isEmpty(); }

    /** A number of the player line ("coins", "level", ...), or -1 outside the aquarium scenes. */
    int amount(String what) {
        for (String part : player().split(", ")) {
            int space = part.lastIndexOf(' ');
            if (space > 0 && part.substring(0, space).equals(what)) return Integer.parseInt(part.substring(space + 1));
        }
        return -1;
    }

    boolean panelShown(String panel) {
        for (String shown : panels().split(", ")) {
            if (shown.equals(panel)) return true;
        }
        return false;
    }

    private void report() {
        String mode = mode();
        String panels = panels();
        String message = message();
        String player = player();
        System.out.println("  frame " + frame + ", " + scene() + (mode.isEmpty() ? "" : ", screen mode " + mode));
        System.out.println("  panel: " + (panels.isEmpty() ? "none" : panels));
        System.out.println("  message: " + (message.isEmpty() ? "none" : "\"" + message + "\""));
        if (!player.isEmpty()) System.out.println("  player: " + player);
    }

    private void picture(String name) {
        if (pictures == null) return;
        String path = new File(pictures, name + ".png").getPath();
        System.out.println("  picture: " + (LibraryProbe.savePicture(path) ? path : "could not be written at " + path));
    }

    // --- steering

    /** Steps one frame, after every awaited answer has arrived. */
    void frame() {
        if (LibraryProbe.answersAwaited() > 0 && !LibraryProbe.awaitAnswers(ANSWER_TIMEOUT_MS)) {
            throw new StepFailed("the server did not answer within " + ANSWER_TIMEOUT_MS / 1000 + " s");
        }
        frame++;
        setUptime();
        EngineRenderer.nativeRender();
    }

    void frames(int count) {
        for (int i = 0; i < count; i++) frame();
    }

    /** Steps frames until the condition holds (checked before each frame); the step fails after the most frames. */
    void until(String what, BooleanSupplier condition) {
        for (int i = 0; i <= maxFrames; i++) {
            if (condition.getAsBoolean()) return;
            frame();
        }
        throw new StepFailed("expected " + what + " within " + maxFrames + " frames");
    }

    void until(String what, Check check) {
        until(what, () -> {
            try {
                check.run();
                return true;
            } catch (StepFailed notYet) {
                return false;
            }
        });
    }

    /** Waits for the server client's queue to empty: every request sent has been answered and taken. */
    void awaitServer() {
        until("every server answer taken", this::serverIdle);
    }

    /** The server client's queue is empty and every answer sent for has been taken. */
    boolean serverIdle() {
        return LibraryProbe.serverQueueEmpty() && LibraryProbe.answersAwaited() == 0;
    }

    /** The centre of the control in frame pixels; the step fails when it is not shown within the most frames. */
    float[] centreOf(String query) {
        until("the control \"" + query + "\" on screen", () -> shows(query));
        String[] box = LibraryProbe.controlRect(query).split(" ");
        return new float[] {Float.parseFloat(box[0]) + Float.parseFloat(box[2]) / 2,
                Float.parseFloat(box[1]) + Float.parseFloat(box[3]) / 2};
    }

    /** A finger taps the control's centre: down, a frame, up, a frame. */
    void tap(String query) {
        float[] at = centreOf(query);
        tapAt(at[0], at[1]);
    }

    /** A tap at a place of the surface given in fractions of its width and height from the top-left corner. */
    void tapSurface(float x, float y) {
        tapAt(x * width, y * height);
    }

    private void tapAt(float x, float y) {
        EngineRenderer.nativeTouchesBegin(0, x, y);
        frame();
        EngineRenderer.nativeTouchesEnd(0, x, y);
        frame();
    }

    /** A finger held on the control's centre for the frames, then lifted. */
    void press(String query, int frames) {
        float[] at = centreOf(query);
        EngineRenderer.nativeTouchesBegin(0, at[0], at[1]);
        frames(frames);
        EngineRenderer.nativeTouchesEnd(0, at[0], at[1]);
        frame();
    }

    /** A finger drawn across the surface through the points (fractions of the surface), a frame per point. */
    void swipeSurface(float[][] points) {
        stroke(points, false);
    }

    /** A slow drag: the finger rests at the last point before it lifts, so a list does not fling on. */
    void dragSurface(float[][] points) {
        stroke(points, true);
    }

    private void stroke(float[][] points, boolean restAtTheEnd) {
        EngineRenderer.nativeTouchesBegin(0, points[0][0] * width, points[0][1] * height);
        frame();
        for (int i = 1; i < points.length; i++) {
            EngineRenderer.nativeTouchesMove(0, points[i][0] * width, points[i][1] * height);
            frame();
        }
        float[] last = points[points.length - 1];
        if (restAtTheEnd) {
            frames(10);
            EngineRenderer.nativeTouchesMove(0, last[0] * width, last[1] * height);
            frame();
        }
        EngineRenderer.nativeTouchesEnd(0, last[0] * width, last[1] * height);
        frame();
    }

    /** Taps the edit box to give it the focus, types the text and presses return. */
    void typeInto(String query, String text) {
        tap(query);
        if (!LibraryProbe.typeText(text)) throw new StepFailed("no edit box took the focus at \"" + query + "\"");
        frame();
        LibraryProbe.pressReturn();
        frame();
    }

    void backKey() {
        EngineRenderer.nativeKeyDown(EngineRenderer.KEYCODE_BACK);
        frame();
    }

    /** Fails the step with the problem unless the condition holds. */
    static void expect(boolean condition, String problem) {
        if (!condition) throw new StepFailed(problem);
    }

    // --- files kept beside the device's data, for a later run

    static String readNote(String name) {
        try {
            return new String(Files.readAllBytes(HostSettings.dataDirectory().resolve(name)), StandardCharsets.UTF_8);
        } catch (IOException missing) {
            return null;
        }
    }

    static void writeNote(String name, String text) {
        try {
            Files.write(HostSettings.dataDirectory().resolve(name), text.getBytes(StandardCharsets.UTF_8));
        } catch (IOException unwritable) {
            throw new StepFailed("the note " + name + " could not be written");
        }
    }

    /**
     * The store stand-in's signature of purchase data, as the local game server checks it: base64 of HMAC-SHA256
     * with the store key of its data folder (the device's data folder's "server/store_key", in hex).
     */
    static String storeSignature(String purchaseData) {
        try {
            String hex = new String(Files.readAllBytes(HostSettings.dataDirectory().resolve("server/store_key")),
                    StandardCharsets.US_ASCII).trim();
            byte[] key = HexFormat.of().parseHex(hex);
            Mac mac = Mac.getInstance("HmacSHA256");
            mac.init(new RawKey(key));
            return Base64.getEncoder().encodeToString(mac.doFinal(purchaseData.getBytes(StandardCharsets.UTF_8)));
        } catch (IOException | java.security.GeneralSecurityException | IllegalArgumentException unusable) {
            throw new StepFailed("the store key of the local server could not be used");
        }
    }

    /** The key bytes as they stand, for the MAC. */
    private static final class RawKey implements SecretKey {
        private static final long serialVersionUID = 1L;
        private final byte[] bytes;

        RawKey(byte[] bytes) {
            this.bytes = bytes.clone();
        }

        @Override public String getAlgorithm() { return "HmacSHA256"; }
        @Override public String getFormat() { return "RAW"; }
        @Override public byte[] getEncoded() { return bytes.clone(); }
    }

    // The game clock counts the host's uptime: here the frames stepped, so a run does not depend on the machine's
    // speed.
    private void setUptime() {
        HostCalls.answer("NativeCodeLauncher.getSystemUptime", String.valueOf(frame / FRAMES_PER_SECOND));
    }
}
