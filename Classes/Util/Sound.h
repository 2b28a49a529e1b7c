#pragma once

// The game's ten sound effects (there is no music). Each plays once, and only
// while the player's sound setting ("sound_status" 0 or absent) is on. The
// cleaning and drop-item effects are throttled, at most once per 0.2 s and
// 0.08 s of counted frame time. Main thread only.
class Sound {
public:
    // Preloads the ten files (once, at launch).
    static void loadSounds();
    static bool isSoundOn();

    static void food();
    static void knock();
    static void button1();
    static void button2();
    static void levelup();
    static void cashier();
    static void clean();
    static void fishDetail();
    static void bubble();
    static void getDropItem();

    // Stores the setting; switching off also stops what is playing.
    static void switchSound(bool on);
    // Background and foreground: only while sound is on.
    static void pause();
    static void resume();

    // No music: both do nothing.
    static void bgmMain();
    static void bgmStop();

    Sound() = delete;
};
