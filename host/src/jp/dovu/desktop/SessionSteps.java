package jp.dovu.desktop;

import static jp.dovu.desktop.SessionPlayer.expect;

import java.util.ArrayList;
import java.util.Arrays;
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
        tutorialTour();
        home();
        recordAquariums();
    }

    // The home scene's screens in the order a new player meets them.
    private void home() {
        // The first sign-in of the day shows the login bonus board over the aquarium; once its stamp has landed,
        // a tap closes it (taps before that are swallowed).
        add("home", "the home scene settles", player -> p.awaitServer(), "the day's login bonus",
                () -> panel("login bonus"));
        backToAquarium("login_bonus_closed", "the player taps the login bonus away", player -> tapAway("login bonus"));
        feeding();
        cleaning();
        shopFishAndItem();
        sellFish();
        mailboxPresent();
        secondAquarium();
        moveFishToSecondAquarium();
        coinPack();
        challengeReward();
        visitWithLikeAndRequest();
        settings();
    }

    // --- the steps

    /**
     * The tutorial's tour: where the tour lets touches through to a control, the player taps it there; the tutor's
     * messages are passed with their next arrow, until the tour has sent its end and the plain aquarium is left.
     * Each new tour step is printed.
     */
    private void tutorialTour() {
        add("tutorial", "the tutorial starts its tour", player -> { }, "the tutorial",
                () -> panel("tutorial"));
        add("tutorial_tour", "the player follows the tour to its end", player -> {
            int shown = -2;
            for (int turn = 0; turn < 1500 && p.panelShown("tutorial"); turn++) {
                int step = LibraryProbe.tutorialStep();
                if (step != shown) System.out.println("  tour step " + step + ", " + p.mode() + ", " + p.panels());
                shown = step;
                if ((step == 35 || step == 38) && !p.panelShown("level-up board") && p.shows("fish 0")) {
                    // The tour waits for the fish to eat: food is held out over a fish.
                    p.press("fish 0", 60);
                    p.frames(30);
                } else if (step == 67 && p.mode().equals("item edit")) {
                    // The bought item stays where the shop put it: the edit mode's close button.
                    p.tap("frame btn_cancel_big.png");
                    p.frames(30);
                } else if (step == 92 && p.shows("frame btn_ok.png")) {
                    // The tutor's note over the mailbox: its OK.
                    p.tap("frame btn_ok.png");
                    p.frames(10);
                } else if (step == 77 && !p.panelShown("level-up board")) {
                    // The tour waits for the moss it grew to be wiped away.
                    p.swipeSurface(wholeGlass());
                    p.frames(10);
                } else if (p.shows("tutorial 0")) {
                    p.tap("tutorial 0");
                } else if (p.shows("frame tutorial_next.png")) {
                    p.tap("frame tutorial_next.png");
                } else {
                    p.frames(10);
                }
                p.awaitServer();
            }
        }, "the tour over, the plain aquarium", () -> {
            expect(!p.panelShown("tutorial"), "the tutorial gone");
            homeAtRest();
        });
    }

    // Of the shown sprites of a frame, the one lowest on the screen (the oldest row of a list).
    private String lowestShown(String frameQuery) {
        String lowest = frameQuery;
        float lowestY = -1f;
        for (int i = 0; i < 8 && p.shows(frameQuery + " " + i); i++) {
            float y = p.centreOf(frameQuery + " " + i)[1];
            if (y > lowestY) {
                lowestY = y;
                lowest = frameQuery + " " + i;
            }
        }
        return lowest;
    }

    // A finger drawn row by row over the whole glass, so every spot of moss is passed over.
    private static float[][] wholeGlass() {
        java.util.List<float[]> path = new java.util.ArrayList<>();
        boolean leftToRight = true;
        for (float y = 0.02f; y <= 0.99f; y += 0.04f) {
            for (int i = 0; i <= 18; i++) {
                float x = 0.05f + 0.05f * (leftToRight ? i : 18 - i);
                path.add(new float[] {x, y});
            }
            leftToRight = !leftToRight;
        }
        return path.toArray(new float[0][]);
    }

    private int fishBefore;
    private int itemsBefore;

    /** A fish and an interior item bought in the shop through the count board. */
    private void shopFishAndItem() {
        fromMenu("shop", "the player opens the menu and the shop", "btn_shop.png",
                "the shop", () -> panel("shop"));
        add("fish_count_board", "the player presses the first fish's buy button", player -> {
            p.tap("frame btn_fish_shop.png");
            p.tap("frame btn_buy.png");
        }, "the count board", () -> panel("count board"));
        // Two, so that one is left to move after one is sold.
        add("fish_bought", "the player presses plus and buys two", player -> {
            fishBefore = fishCount(1);
            coinsBefore = p.amount("coins");
            p.tap("frame btn_plus_shop.png");
            p.tap("frame btn_ok.png");
            p.awaitServer();
        }, "two fish more and fewer coins", () -> {
            expect(fishCount(1) == fishBefore + 2, "two fish more than " + fishBefore);
            expect(p.amount("coins") < coinsBefore, "fewer coins than " + coinsBefore);
        });
        add("item_count_board", "the player opens the interior list and presses a buy button", player -> {
            if (!p.panelShown("shop")) {
                openMenu();
                p.tap("frame btn_shop.png");
            }
            p.tap("frame btn_interior_shop.png");
            p.tap("frame btn_buy.png");
        }, "the count board", () -> panel("count board"));
        add("item_bought", "the player buys one; the item arrives in edit mode", player -> {
            itemsBefore = itemCount(1);
            p.tap("frame btn_ok.png");
            p.awaitServer();
        }, "item edit mode with one item more", () -> {
            mode("item edit");
            expect(itemCount(1) == itemsBefore + 1, "one item more than " + itemsBefore);
        });
        add("item_placed", "the player ends item edit mode", player -> {
            p.tap("frame btn_cancel_big.png");
            p.awaitServer();
        }, "the plain aquarium", this::homeAtRest);
    }

    private String heldFish;

    /** Fish edit mode by a long press; the fish is dropped onto the second aquarium's button. */
    private void moveFishToSecondAquarium() {
        add("fish_edit_mode", "the player holds a finger on a fish", player -> {
            heldFish = fishInTheWater();
            p.press(heldFish, 60);
        }, "fish edit mode", () -> mode("fish edit"));
        // With more than one aquarium the first edit mode shows the help of the tank board once.
        add("tank_help_closed", "the player taps the tank board's help away", player -> tapAway("help picture"),
                "fish edit mode alone", () -> {
                    mode("fish edit");
                    noPanel();
                });
        add("fish_moved", "the player drags the fish onto the second aquarium's button and ends edit mode",
                player -> {
                    float[] from = p.centreOf(heldFish);
                    float[] to = p.centreOf("tank 2");
                    p.dragSurface(new float[][] {
                            {from[0] / p.width(), from[1] / p.height()},
                            {(from[0] + to[0]) / 2 / p.width(), (from[1] + to[1]) / 2 / p.height()},
                            {to[0] / p.width(), to[1] / p.height()}});
                    p.awaitServer();
                    p.tap("frame btn_cancel_big.png");
                    p.awaitServer();
                }, "a fish in the second aquarium", () -> {
                    homeAtRest();
                    expect(fishCount(2) == 1, "one fish in aquarium 2, but " + fishCount(2) + " are there");
                });
    }

    /** A coin pack through the purchase screen and the host's store stand-in, paid with a signed receipt. */
    private void coinPack() {
        add("coin_packs", "the player taps the coins in the status bar", player -> p.tap("coins"),
                "the purchase screen", () -> panel("store purchase"));
        add("store_dialog", "the player presses the first coin pack", player -> p.tap("frame icon_charge_coin_1.png"),
                "the store's dialog for product 101", () -> expect(DesktopStore.waitingProduct() == 101,
                        "product 101 in the store's dialog, but " + DesktopStore.waitingProduct() + " waits"));
        add("coin_pack_paid", "the store takes the payment and hands over its receipt", player -> {
            coinsBefore = p.amount("coins");
            String data = "{\"orderId\":\"session-1\",\"productId\":\"101\",\"purchaseState\":0}";
            DesktopStore.completeWithReceipt(data, SessionPlayer.storeSignature(data));
            p.awaitServer();
        }, "more coins", () -> expect(p.amount("coins") > coinsBefore, "more coins than " + coinsBefore));
        add("purchase_closed", "the player closes the purchase screen", player -> {
            if (p.message().length() > 0) p.tap("frame btn_ok.png");
            p.tap("frame btn_cancel_shop.png");
        }, "the plain aquarium", () -> {
            homeAtRest();
            noPanel();
        });
    }

    /** A random search finds the neighbour's account; its aquarium is visited, liked and sent a friend request. */
    private void visitWithLikeAndRequest() {
        fromMenu("friends", "the player opens the menu and the friends", "btn_friend.png",
                "the friends", () -> panel("friends"));
        // The first opening shows the friends' help over the panel, with a close button of its own.
        add("friend_help_closed", "the player closes the friends' help", player -> {
            if (p.shows("picture txt_tutorial_friend.png")) p.tap("frame btn_cancel_shop.png");
        }, "the friends panel alone", () -> {
            panel("friends");
            expect(!p.shows("picture txt_tutorial_friend.png"), "the help gone");
        });
        add("random_search", "the player searches at random", player -> {
            p.tap("frame btn_search.png");
            p.tap("frame btn_search_random.png");
            p.awaitServer();
        }, "a found player to visit", () -> expect(p.shows("frame btn_visit.png"), "a visit button"));
        add("visit", "the player visits the found player's aquarium", player -> {
            p.tap("frame btn_visit.png");
            p.awaitServer();
        }, "the visit scene", () -> inScene("the visit scene"));
        // The first visit shows the help of likes and friends once.
        add("visit_help_closed", "the player taps the visit's help away", player -> tapAway("help picture"),
                "the visited aquarium", () -> {
                    inScene("the visit scene");
                    noPanel();
                });
        add("like_asked", "the player presses the like button", player -> p.tap("frame btn_likeit_off.png"),
                "the question whether to give a like", this::messageShown);
        add("like", "the player gives the like", player -> {
            p.tap("frame btn_ok.png");
            p.awaitServer();
        }, "the like given", () -> expect(p.shows("frame btn_likeit_on.png"), "the like button lit"));
        add("friend_request", "the player opens the visit's menu and friend panel and sends a friend request",
                player -> {
            openMenu();
            p.tap("frame btn_friend.png");
            p.tap("frame btn_request_add_l.png");
            p.awaitServer();
        }, "the request sent", () -> expect(p.shows("frame btn_request_cancel_l.png"),
                "the withdraw button of a sent request"));
        add("home_again", "the player closes the notice of the request and goes home", player -> {
            if (!p.message().isEmpty()) p.tap("frame btn_ok.png");
            if (p.shows("frame btn_cancel_mini.png")) p.tap("frame btn_cancel_mini.png");
            p.tap("frame btn_home.png");
            p.awaitServer();
        }, "the home scene with the friends where the visit began", () -> {
            inScene("the home scene");
            panel("friends");
        });
        // Each close button takes one board away: the search's, then the friends'.
        backToAquarium("friends_closed", "the player closes the search and the friends", player -> {
            for (int board = 0; board < 3 && p.panelShown("friends"); board++) {
                p.tap("frame btn_cancel_shop.png");
                p.frames(30);
            }
        });
    }

    /** A step that opens the menu board and presses one of its buttons. */
    private void fromMenu(String name, String does, String button, String expects, SessionPlayer.Check check) {
        add(name, does, player -> {
            openMenu();
            p.tap("frame " + button);
        }, expects, check);
    }

    /** A step that ends on the plain aquarium with no panel. */
    private void backToAquarium(String name, String does, Action action) {
        add(name, does, action, "the plain aquarium", () -> {
            homeAtRest();
            noPanel();
        });
    }

    /**
     * Taps the middle of the surface while one of the pop-ups shows: each closes on a tap once its guard time is
     * over (earlier taps are swallowed), and closing one may show the next.
     */
    private void tapAway(String... popUps) {
        for (int tap = 0; tap < 20 && Arrays.stream(popUps).anyMatch(p::panelShown); tap++) {
            p.tapSurface(0.5f, 0.5f);
            p.frames(30);
        }
    }

    private void openMenu() {
        p.tap("frame btn_menu.png");
    }

    private void feeding() {
        fromMenu("food_mode", "the player opens the menu and starts feeding", "btn_feeding.png",
                "food mode", () -> mode("food"));
        add("feed", "the player throws food into the water", player -> {
            for (float x : new float[] {0.3f, 0.5f, 0.7f}) p.tapSurface(x, 0.4f);
            p.frames(90);
        }, "food mode", () -> mode("food"));
        add("food_mode_closed", "the player ends food mode", player -> p.tap("frame btn_cancel_big.png"),
                "the plain aquarium, the result sent", () -> {
                    homeAtRest();
                    expect(p.serverIdle(), "the server's answer taken");
                });
    }

    private void cleaning() {
        fromMenu("cleaning_mode", "the player opens the menu and starts cleaning", "btn_clean.png",
                "cleaning mode", () -> mode("cleaning"));
        add("wipe", "the player wipes the glass", player -> p.swipeSurface(new float[][] {
                {0.2f, 0.3f}, {0.35f, 0.45f}, {0.5f, 0.3f}, {0.65f, 0.45f}, {0.8f, 0.3f}}),
                "cleaning mode", () -> mode("cleaning"));
        add("cleaning_mode_closed", "the player ends cleaning mode", player -> p.tap("frame btn_cancel_big.png"),
                "the plain aquarium, the result sent", () -> {
                    homeAtRest();
                    expect(p.serverIdle(), "the server's answer taken");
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
            fishBefore = fishCount(1);
            p.tap("frame btn_sell.png");
        }, "the question whether to sell", () -> expect(p.shows("frame btn_yes.png"), "the sell board's yes"));
        add("sold", "the player confirms the sale", player -> {
            p.tap("frame btn_yes.png");
            p.awaitServer();
        }, "one fish fewer and more coins", () -> {
            expect(fishCount(1) == fishBefore - 1, (fishBefore - 1) + " fish left, but " + fishCount(1) + " are there");
            expect(p.amount("coins") > coinsBefore, "more coins than " + coinsBefore);
        });
        // The detail closes by itself when the sold fish was the only one of its kind.
        backToAquarium("fish_detail_closed", "the player closes the fish detail", player -> {
            if (p.panelShown("fish detail")) p.tap("frame btn_back.png");
        });
    }

    private int diamondsBefore;

    private void mailboxPresent() {
        add("mailbox", "the player opens the mailbox", player -> p.tap("frame letter.png"), "the mailbox",
                () -> panel("mailbox"));
        // The day's login bonus lies in the mailbox beside the welcome present.
        add("presents_taken", "the player takes the login bonus and the present, closing each notice", player -> {
            diamondsBefore = p.amount("diamonds");
            // After the tour the sign-up's own login bonus may lie there too: notices are taken until the present's
            // diamonds have come.
            // A row whose take brings nothing stays; the next row is taken then.
            int row = 0;
            for (int taken = 0; taken < 4 && p.amount("diamonds") <= diamondsBefore
                    && p.shows("frame btn_letter_get.png " + row); taken++) {
                int money = p.amount("coins") + p.amount("diamonds");
                p.tap("frame btn_letter_get.png " + row);
                p.awaitServer();
                p.until("the notice of what was received", this::messageShown);
                p.tap("frame btn_ok.png");
                if (p.amount("coins") + p.amount("diamonds") == money) row++;
            }
        }, "the present's diamonds", () -> {
            expect(p.amount("diamonds") > diamondsBefore, "more diamonds than " + diamondsBefore);
            noMessage();
        });
        backToAquarium("mailbox_closed", "the player closes the mailbox", player -> p.tap("frame btn_cancel_shop.png"));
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
        // Owning two aquariums clears a challenge: its pop-up shows, then the help of the aquariums' switcher.
        add("aquarium_notices_closed", "the player taps away the cleared challenge and the help",
                player -> tapAway("event pop-up", "help picture"), "the aquarium switcher alone", () -> {
                    expect(!p.panelShown("event pop-up") && !p.panelShown("help picture"), "the pop-ups gone");
                    panel("aquarium switcher");
                });
        backToAquarium("switcher_closed", "the player taps the water beside the switcher's board",
                player -> p.tapSurface(0.5f, 0.6f));
    }

    private void challengeReward() {
        fromMenu("challenges", "the player opens the challenges", "btn_challenge.png",
                "the challenges", () -> panel("challenges"));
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
        backToAquarium("challenges_closed", "the player closes the challenges",
                player -> p.tap("frame btn_cancel_shop.png"));
    }

    private void settings() {
        fromMenu("settings", "the player opens the settings", "btn_setting.png",
                "the settings", () -> panel("settings"));
        add("sound_off", "the player turns the sound off", player -> p.tap("frame btn_sound_on.png"),
                "the sound button off", () -> expect(p.shows("frame btn_sound_off.png"), "the sound-off button"));
        backToAquarium("settings_closed", "the player closes the settings",
                player -> p.tap("frame btn_cancel_shop.png"));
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
            if (at[1] > p.height() * 0.3f && at[1] < p.height() * 0.7f && at[0] > p.width() * 0.1f
                    && at[0] < p.width() * 0.9f) {
                return "fish " + i;
            }
        }
        return null;
    }

    private static int fishCount(int aquarium) {
        return countIn(aquarium, "fish ", ";");
    }

    private static int itemCount(int aquarium) {
        return countIn(aquarium, "items ", null);
    }

    private static int countIn(int aquarium, String what, String end) {
        for (String line : LibraryProbe.aquariums().split("\\n")) {
            if (!line.startsWith("aquarium " + aquarium + ": ")) continue;
            int from = line.indexOf(what) + what.length();
            String list = end == null ? line.substring(from) : line.substring(from, line.indexOf(end, from));
            if (list.equals("none")) return 0;
            int count = 0;
            for (String kind : list.split(" ")) count += Integer.parseInt(kind.substring(0, kind.indexOf('x')));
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
