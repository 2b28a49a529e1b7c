/*
 * Plays short effects through the engine's sound player, with the stored sound setting as the
 * gate. Playing goes through playOnce or playThrottled, and both read the setting on every call,
 * so a change applies from the next effect on. The throttled effects additionally share a timer
 * between their calls, one for each effect.
 */
#include "Util/Sound.h"

#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "Util/Timer.h"
#include "engine/resources/SoundEngine.h"

namespace {

constexpr const char* kFood = "bosu40.ogg";
constexpr const char* kKnock = "car01_custom10.ogg";
constexpr const char* kButton1 = "bubble-burst1_custom2.ogg";
constexpr const char* kButton2 = "switch02.ogg";
constexpr const char* kLevelup = "puyon1_custom6.ogg";
constexpr const char* kCashier = "drawer_01.ogg";
constexpr const char* kClean = "walk-carpet1_custom8.ogg";
constexpr const char* kFishDetail = "bubble03_custom5.ogg";
constexpr const char* kBubble = "diving1_custom12.ogg";
constexpr const char* kGetDropItem = "reflection_custom14.ogg";

constexpr float kCleanInterval = 0.2f;
constexpr float kGetDropItemInterval = 0.08f;

// Zero stands for on, so the flag is the reverse of the bool that switchSound takes.
constexpr int kSoundOn = 0;
constexpr int kSoundOff = 1;

engine::SoundEngine* player() { return engine::SoundEngine::getInstance(); }

void playOnce(const char* file) {
    if (Sound::isSoundOn()) player()->playEffect(file);
}

// Each throttled effect keeps its own countdown for the life of the process.
void playThrottled(Timer*& timer, float interval, const char* file) {
    // Checked before the timer, so a call made while sound is off does not start an interval.
    if (!Sound::isSoundOn()) return;
    if (!timer) timer = new Timer();
    // Calls during the countdown are dropped, not queued: with an interval of 0.2, a second call
    // 0.1 seconds after the first stays silent.
    if (timer->getIsTicking()) return;
    timer->start(interval);
    player()->playEffect(file);
}

Timer* s_cleanTimer = nullptr;
Timer* s_getDropItemTimer = nullptr;

}  // namespace

void Sound::loadSounds() {
    for (const char* file : {kFood, kKnock, kButton1, kButton2, kLevelup, kCashier, kClean, kFishDetail, kBubble,
                             kGetDropItem}) {
        player()->preloadEffect(file);
    }
}

bool Sound::isSoundOn() { return PNRecordIO::maxRecord(PNRecordKeys::kSoundStatus) == kSoundOn; }

void Sound::food() { playOnce(kFood); }
void Sound::knock() { playOnce(kKnock); }
void Sound::button1() { playOnce(kButton1); }
void Sound::button2() { playOnce(kButton2); }
void Sound::levelup() { playOnce(kLevelup); }
void Sound::cashier() { playOnce(kCashier); }
void Sound::clean() { playThrottled(s_cleanTimer, kCleanInterval, kClean); }
void Sound::fishDetail() { playOnce(kFishDetail); }
void Sound::bubble() { playOnce(kBubble); }
void Sound::getDropItem() { playThrottled(s_getDropItemTimer, kGetDropItemInterval, kGetDropItem); }

void Sound::switchSound(bool on) {
    PNRecordIO::write(PNRecordKeys::kSoundStatus, on ? kSoundOn : kSoundOff);
    // The setting only holds back new effects, so those already playing have to be stopped here.
    if (!on) player()->stopAllEffects();
}

void Sound::pause() {
    // With sound off there is nothing to pause, since switchSound has already stopped the effects.
    if (isSoundOn()) player()->pauseAllEffects();
}

void Sound::resume() {
    if (isSoundOn()) player()->resumeAllEffects();
}

void Sound::bgmMain() {}
void Sound::bgmStop() {}
