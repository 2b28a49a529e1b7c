package jp.dovu.desktop;

import static jp.dovu.desktop.SessionPlayer.expect;

import java.util.ArrayList;
import java.util.List;

/**
 * The steps of the played session, each with what it does and what it expects. A fresh device plays the first
 * session (terms, sign-up, the home scene and its screens); a device that already holds an account signs in and
 * finds its aquariums as the last session left them.
 */
final class SessionSteps {
    /** What a step does, through the player's fingers. */
    interface Action {
        void act(SessionPlayer player);
    }

    static final class Step {
        final String name;
        final String does;
        final Action action;
        final String expects;
        final SessionPlayer.Check check;

        Step(String name, String does, Action action, String expects, SessionPlayer.Check check) {
            this.name = name;
            this.does = does;
            this.action = action;
            this.expects = expects;
            this.check = check;
        }
    }

    /** The note of what the aquariums held when a session ended, kept in the device's data folder. */
    static final String AQUARIUMS_NOTE = "session-aquariums.txt";
    static final String PLAYER_NAME = "Hana";

    private final SessionPlayer p;
    private final List<Step> steps = new ArrayList<>();

    private SessionSteps(SessionPlayer player) {
        this.p = player;
    }

    /** The first session on a fresh device, or the return of the account the device holds. */
    static List<Step> forDevice(SessionPlayer player) {
        SessionSteps s = new SessionSteps(player);
        if (SessionPlayer.readNote(AQUARIUMS_NOTE) != null) {
            s.returning();
        } else {
            s.firstSession();
        }
        return s.steps;
    }

    private void add(String name, String does, Action action, String expects, SessionPlayer.Check check) {
        steps.add(new Step(name, does, action, expects, check));
    }

    // --- checks

    private void inScene(String scene) {
        expect(p.scene().startsWith(scene), "the scene " + scene + ", but it is " + p.scene());
    }

    private void noPanel() {
        expect(p.panels().isEmpty(), "no panel, but " + p.panels() + " is shown");
    }

    private void panel(String name) {
        expect(p.panelShown(name), "the panel " + name + ", but " + (p.panels().isEmpty() ? "none" : p.panels())
                + " is shown");
    }

    private void mode(String mode) {
        expect(p.mode().equals(mode), "the screen mode " + mode + ", but it is " + p.mode());
    }

    private void messageShown() {
        expect(!p.message().isEmpty(), "a message");
    }

    private void noMessage() {
        expect(p.message().isEmpty(), "no message, but \"" + p.message() + "\" is shown");
    }

    private void homeAtRest() {
        inScene("the home scene");
        mode("normal");
        noMessage();
    }

    // --- the sessions

    private void firstSession() {
        add("terms", "the game starts on a fresh device", player -> { }, "the terms scene",
                () -> inScene("the terms scene"));
        add("accept_terms", "the player accepts the terms", player -> p.tap("frame btn_accept_on.png"),
                "the question whether to download the pictures", () -> {
                    inScene("the terms scene");
                    messageShown();
                });
        add("download", "the player agrees to the download", player -> p.tap("frame btn_ok.png"),
                "the sign-up scene", () -> inScene("the sign-up scene"));
        add("sign_up", "the player types a name and signs up", player -> {
            p.typeInto("edit 0", PLAYER_NAME);
            p.tap("frame btn_ok.png");
        }, "the home scene", () -> inScene("the home scene"));
        home();
        recordAquariums();
    }

    // The screens of the home scene that the game has so far.
    private void home() {
        add("home", "the home scene settles", player -> p.awaitServer(), "the plain aquarium", this::homeAtRest);
        feeding();
        cleaning();
        sellFish();
        mailboxPresent();
        secondAquarium();
        challengeReward();
        settings();
    }

    private void openMenu() {
        p.tap("frame btn_menu.png");
    }

    private void feeding() {
        add("food_mode", "the player opens the menu and starts feeding", player -> {
            openMenu();
            p.tap("frame btn_feeding.png");
        }, "food mode", () -> mode("food"));
        add("feed", "the player throws food into the water", player -> {
            for (float x : new float[] {0.3f, 0.5f, 0.7f}) p.tapSurface(x, 0.4f);
            p.frames(90);
        }, "food mode", () -> mode("food"));
        add("food_mode_closed", "the player ends food mode", player -> p.tap("frame btn_cancel_big.png"),
                "the plain aquarium, the result sent", () -> {
                    homeAtRest();
                    expect(LibraryProbe.answersAwaited() == 0, "the server's answer taken");
                });
    }

    private void cleaning() {
        add("cleaning_mode", "the player opens the menu and starts cleaning", player -> {
            openMenu();
            p.tap("frame btn_clean.png");
        }, "cleaning mode", () -> mode("cleaning"));
        add("wipe", "the player wipes the glass", player -> p.swipeSurface(new float[][] {
                {0.2f, 0.3f}, {0.35f, 0.45f}, {0.5f, 0.3f}, {0.65f, 0.45f}, {0.8f, 0.3f}}),
                "cleaning mode", () -> mode("cleaning"));
        add("cleaning_mode_closed", "the player ends cleaning mode", player -> p.tap("frame btn_cancel_big.png"),
                "the plain aquarium, the result sent", () -> {
                    homeAtRest();
                    expect(LibraryProbe.answersAwaited() == 0, "the server's answer taken");
                });
    }

    private int coinsBefore;

    private void sellFish() {
        add("fish_detail", "the player taps a fish", player -> p.tap(fishInTheWater()), "the fish detail", () -> {
            mode("fish detail");
            panel("fish detail");
        });
        add("sell_asked", "the player presses sell", player -> {
            coinsBefore = p.amount("coins");
            p.tap("frame btn_sell.png");
        }, "the question whether to sell", () -> expect(p.shows("frame btn_yes.png"), "the sell board's yes"));
        add("sold", "the player confirms the sale", player -> {
            p.tap("frame btn_yes.png");
            p.awaitServer();
        }, "one fish fewer and more coins", () -> {
            expect(fishCount(1) == 1, "one fish left in the aquarium, but " + fishCount(1) + " are there");
            expect(p.amount("coins") > coinsBefore, "more coins than " + coinsBefore);
        });
        // The detail closes by itself when the sold fish was the only one of its kind.
        add("fish_detail_closed", "the player closes the fish detail", player -> {
            if (p.panelShown("fish detail")) p.tap("frame btn_back.png");
        },
                "the plain aquarium", () -> {
                    homeAtRest();
                    noPanel();
                });
    }

    private int diamondsBefore;

    private void mailboxPresent() {
        add("mailbox", "the player opens the mailbox", player -> p.tap("frame letter.png"), "the mailbox",
                () -> panel("mailbox"));
        // The day's login bonus lies in the mailbox beside the welcome present.
        add("presents_taken", "the player takes the login bonus and the present, closing each notice", player -> {
            diamondsBefore = p.amount("diamonds");
            for (int taken = 0; taken < 2; taken++) {
                p.tap("frame btn_letter_get.png");
                p.awaitServer();
                p.until("the notice of what was received", this::messageShown);
                p.tap("frame btn_ok.png");
            }
        }, "the present's diamonds", () -> {
            expect(p.amount("diamonds") > diamondsBefore, "more diamonds than " + diamondsBefore);
            noMessage();
        });
        add("mailbox_closed", "the player closes the mailbox", player -> p.tap("frame btn_cancel_shop.png"),
                "the plain aquarium", () -> {
                    homeAtRest();
                    noPanel();
                });
    }

    private void secondAquarium() {
        add("switcher", "the player opens the aquarium switcher", player -> p.tap("frame btn_aquarium.png"),
                "the aquarium switcher", () -> panel("aquarium switcher"));
        add("aquarium_asked", "the player presses the new aquarium", player -> p.tap("frame btn_tank_add.png"),
                "the question whether to buy it", () -> expect(p.shows("frame btn_yes.png"), "the tank window's yes"));
        add("aquarium_bought", "the player buys the second aquarium", player -> {
            p.tap("frame btn_yes.png");
            p.awaitServer();
        }, "two aquariums", () -> expect(aquariumCount() == 2, "two aquariums, but there are " + aquariumCount()));
        add("switcher_closed", "the player taps the water beside the switcher's board",
                player -> p.tapSurface(0.5f, 0.6f),
                "the plain aquarium", () -> {
                    homeAtRest();
                    noPanel();
                });
    }

    private void challengeReward() {
        add("challenges", "the player opens the challenges", player -> {
            openMenu();
            p.tap("frame btn_challenge.png");
        }, "the challenges", () -> panel("challenges"));
        // The first opening shows the challenges' help over the panel, closed by its own button.
        add("challenge_help_closed", "the player closes the challenges' help", player -> {
            p.tap("frame btn_cancel_shop.png");
            p.frames(30);
        }, "the challenge list", () -> panel("challenges"));
        // "Own 2 aquariums" lies far down the list: the player scrolls until its claim button is in view.
        add("challenge_found", "the player scrolls the list to the cleared challenge", player -> {
            // Each drag moves the list by less than the band's height and ends at rest, so no row jumps over it.
            for (int drag = 0; drag < 60 && !inListBand("frame btn_get.png"); drag++) {
                p.dragSurface(new float[][] {{0.5f, 0.78f}, {0.5f, 0.7f}, {0.5f, 0.6f}, {0.5f, 0.5f}, {0.5f, 0.4f},
                        {0.5f, 0.3f}});
            }
        }, "a challenge's claim button in view", () -> expect(inListBand("frame btn_get.png"),
                "a claim button in the list's band"));
        add("reward_taken", "the player takes a challenge's reward", player -> {
            coinsBefore = p.amount("coins");
            diamondsBefore = p.amount("diamonds");
            p.tap("frame btn_get.png");
            p.awaitServer();
        }, "the reward", () -> expect(p.amount("coins") > coinsBefore || p.amount("diamonds") > diamondsBefore,
                "more coins or diamonds"));
        add("reward_notice_closed", "the player closes the notice of the reward", player -> p.tap("frame btn_ok.png"),
                "no message", this::noMessage);
        // The reward's experience crossed a level line: the level-up board shows; a tap closes it.
        add("level_up_closed", "the player taps the level-up board away", player -> {
            if (p.panelShown("level-up board")) p.tapSurface(0.5f, 0.5f);
        }, "the challenges again", () -> {
            mode("challenge");
            expect(!p.panelShown("level-up board"), "the level-up board gone");
        });
        add("challenges_closed", "the player closes the challenges", player -> p.tap("frame btn_cancel_shop.png"),
                "the plain aquarium", () -> {
                    homeAtRest();
                    noPanel();
                });
    }

    private void settings() {
        add("settings", "the player opens the settings", player -> {
            openMenu();
            p.tap("frame btn_setting.png");
        }, "the settings", () -> panel("settings"));
        add("sound_off", "the player turns the sound off", player -> p.tap("frame btn_sound_on.png"),
                "the sound button off", () -> expect(p.shows("frame btn_sound_off.png"), "the sound-off button"));
        add("settings_closed", "the player closes the settings", player -> p.tap("frame btn_cancel_shop.png"),
                "the plain aquarium", () -> {
                    homeAtRest();
                    noPanel();
                });
    }

    /** Whether the control is shown in the middle band of the surface, where the panels' lists show their rows. */
    private boolean inListBand(String query) {
        if (!p.shows(query)) return false;
        float y = p.centreOf(query)[1];
        return y > p.height() * 0.22f && y < p.height() * 0.8f;
    }

    /** A fish of the current aquarium that swims clear of the status bar and the menu. */
    private String fishInTheWater() {
        p.until("a fish in the middle of the water", () -> middleFish() != null);
        return middleFish();
    }

    private String middleFish() {
        for (int i = 0; p.shows("fish " + i); i++) {
            float[] at = p.centreOf("fish " + i);
            if (at[1] > p.height() * 0.35f && at[1] < p.height() * 0.65f && at[0] > p.width() * 0.15f
                    && at[0] < p.width() * 0.85f) {
                return "fish " + i;
            }
        }
        return null;
    }

    private static int fishCount(int aquarium) {
        for (String line : LibraryProbe.aquariums().split("\n")) {
            if (!line.startsWith("aquarium " + aquarium + ": ")) continue;
            String fish = line.substring(line.indexOf("fish ") + 5, line.indexOf(";"));
            int count = 0;
            if (fish.equals("none")) return 0;
            for (String kind : fish.split(" ")) count += Integer.parseInt(kind.substring(0, kind.indexOf('x')));
            return count;
        }
        return -1;
    }

    private static int aquariumCount() {
        String all = LibraryProbe.aquariums();
        return all.isEmpty() ? 0 : all.split("\n").length;
    }

    private void returning() {
        add("sign_in", "the game starts on the device that holds the account", player -> { }, "the home scene",
                () -> inScene("the home scene"));
        add("aquariums_kept", "the player looks at the aquariums", player -> { },
                "the aquariums as the last session left them", () -> {
                    String left = SessionPlayer.readNote(AQUARIUMS_NOTE);
                    String now = LibraryProbe.aquariums();
                    expect(now.equals(left), "the aquariums \"" + left + "\", but they are \"" + now + "\"");
                });
    }

    /** The last step of a first session: what the aquariums hold is kept for the next session to compare. */
    private void recordAquariums() {
        add("aquariums_noted", "the aquariums' contents are noted for the next session", player -> {
            p.awaitServer();
            SessionPlayer.writeNote(AQUARIUMS_NOTE, LibraryProbe.aquariums());
            System.out.println("  " + LibraryProbe.aquariums().replace("\n", "\n  "));
        }, "the home scene", () -> inScene("the home scene"));
    }
}
