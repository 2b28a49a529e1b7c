// The sound effects: which file each plays, the on/off setting, pause and resume, and the two throttled effects
// stepped through real frames.
#include <gtest/gtest.h>

#include "support/TempDirectory.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Util/PNRecordIO.h"
#include "Util/Sound.h"
#include "Util/Timer.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/UserDefault.h"

namespace {

using engine::SoundEngine;
using Request = SoundEngine::Request;

// The repository's app package, so that the sound files are found as at launch; an empty writable directory.
// The director is not reset between tests: the two throttle timers live for the whole process, and stepping
// frames at the start ends any countdown a previous test left running.
class SoundTest : public ::testing::Test {
protected:
    // The defaults and file utilities of the previous test are dropped before the new paths are
    // set, so no stored setting carries over. The sound engine is dropped last, after the frames
    // have been stepped, so each test begins with an empty record.
    void SetUp() override {
        _writable = testsupport::makeTempDirectory("coralune-sound");
        ASSERT_FALSE(_writable.empty());
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(std::string(REPO_SOURCE_DIR) + "/Resources/");
        files->setWritablePath(_writable);
        // Sound files are named without a directory; bosu40.ogg is looked for as
        // Resources/sounds/bosu40.ogg.
        files->setSearchPaths({"sounds"});
        // A frame counts at most 0.04 s, so ten of them make 0.4 s, which is past the longer
        // countdown of 0.2 s.
        for (int i = 0; i < 10; ++i) step(Timer::kMaxStep);
        SoundEngine::destroyInstance();
    }

    // The engine objects go before the directory they were pointed at. The error code overload of
    // remove_all reports through its argument, so a directory that cannot be removed does not fail
    // the test.
    void TearDown() override {
        SoundEngine::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(_writable, ignored);
    }

    // Time passes only through the director's main loop, the same loop that drives the throttle
    // timers.
    static void step(float dt) { engine::Director::getInstance()->mainLoop(dt); }

    // Keeps the order of the plays and leaves out preload, stop, pause and resume requests. An
    // effect that was held back by the throttle or the setting simply does not appear.
    static std::vector<std::string> played() {
        std::vector<std::string> files;
        for (const auto& request : SoundEngine::getInstance()->getRecordedRequests()) {
            if (request.request == Request::Play) files.push_back(request.file);
        }
        return files;
    }

    static unsigned count(Request kind) {
        unsigned n = 0;
        for (const auto& request : SoundEngine::getInstance()->getRecordedRequests()) n += request.request == kind;
        return n;
    }

    // Frames (from 0) in which `effect` played when called once per frame of dt seconds, over `frames` frames.
    static std::vector<int> framesPlayedAt(const std::function<void()>& effect, float dt, int frames) {
        std::vector<int> at;
        for (int frame = 0; frame < frames; ++frame) {
            // A play is noticed by the growth of the list across the call. The frame is stepped
            // only after the effect, so at frame n exactly n steps have been counted, and frame 0
            // has none behind it.
            const std::size_t before = played().size();
            effect();
            if (played().size() > before) at.push_back(frame);
            step(dt);
        }
        return at;
    }

private:
    std::string _writable;
};

// One row per effect. The function is a plain pointer, which the static functions of Sound fit
// directly.
struct EffectCase {
    const char* name;
    void (*play)();
    const char* file;
};

// The order of the rows is part of the test: the preload test compares them index by index with
// the recorded requests.
const std::vector<EffectCase>& effects() {
    static const std::vector<EffectCase> cases = {
        {"food", Sound::food, "bosu40.ogg"},
        {"knock", Sound::knock, "car01_custom10.ogg"},
        {"button1", Sound::button1, "bubble-burst1_custom2.ogg"},
        {"button2", Sound::button2, "switch02.ogg"},
        {"levelup", Sound::levelup, "puyon1_custom6.ogg"},
        {"cashier", Sound::cashier, "drawer_01.ogg"},
        {"clean", Sound::clean, "walk-carpet1_custom8.ogg"},
        {"fishDetail", Sound::fishDetail, "bubble03_custom5.ogg"},
        {"bubble", Sound::bubble, "diving1_custom12.ogg"},
        {"getDropItem", Sound::getDropItem, "reflection_custom14.ogg"},
    };
    return cases;
}

TEST_F(SoundTest, LoadSoundsPreloadsTheTenFilesOfThePackageInOrder) {
    Sound::loadSounds();
    const auto& requests = SoundEngine::getInstance()->getRecordedRequests();
    // Stops the test on a different count, so the indexing below stays within both lists.
    ASSERT_EQ(requests.size(), effects().size());
    for (std::size_t i = 0; i < effects().size(); ++i) {
        SCOPED_TRACE(effects()[i].file);
        EXPECT_EQ(requests[i].request, Request::Preload);
        EXPECT_EQ(requests[i].file, effects()[i].file);
        EXPECT_TRUE(requests[i].found) << "missing from the app package";
    }
}

TEST_F(SoundTest, EachEffectPlaysItsFileOnceWhileSoundIsOn) {
    // A setting that was never written and a stored 0 both mean that sound is on. The first round
    // relies on SetUp having left no stored value.
    for (const char* status : {"absent", "0"}) {
        SCOPED_TRACE(status);
        if (std::string(status) == "0") PNRecordIO::write("sound_status", 0);
        EXPECT_TRUE(Sound::isSoundOn());
        for (const EffectCase& effect : effects()) {
            SCOPED_TRACE(effect.name);
            // Leaves only this effect's request in the record, so the list must hold exactly one
            // file.
            SoundEngine::getInstance()->clearRecordedRequests();
            effect.play();
            ASSERT_EQ(played(), std::vector<std::string>{effect.file});
            EXPECT_NE(SoundEngine::getInstance()->getRecordedRequests().back().soundId, 0u);
        }
        // The cleaning and drop item effects have just started their countdowns. Without these
        // frames the second round would find both still held back.
        for (int i = 0; i < 10; ++i) step(Timer::kMaxStep);
    }
}

TEST_F(SoundTest, NoEffectPlaysWhileSoundIsOff) {
    // Only 0 counts as on; 2 and -1 show that the check is not merely for 1.
    for (int status : {1, 2, -1}) {
        SCOPED_TRACE(status);
        PNRecordIO::write("sound_status", status);
        EXPECT_FALSE(Sound::isSoundOn());
        for (const EffectCase& effect : effects()) effect.play();
        Sound::pause();
        Sound::resume();
        EXPECT_TRUE(SoundEngine::getInstance()->getRecordedRequests().empty());
        EXPECT_FALSE(SoundEngine::getInstance()->isPaused());
    }
}

TEST_F(SoundTest, SwitchingStoresTheSettingAndSwitchingOffStopsWhatPlays) {
    Sound::button1();
    // The stored number is the reverse of the argument: false stores 1 and true stores 0.
    Sound::switchSound(false);
    EXPECT_EQ(PNRecordIO::maxRecord("sound_status"), 1);
    EXPECT_FALSE(Sound::isSoundOn());
    const auto& requests = SoundEngine::getInstance()->getRecordedRequests();
    // The two requests are the play of button1 and the stop. Switching on again must not add
    // another stop, which the count further down confirms.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].request, Request::StopAll);

    Sound::switchSound(true);
    EXPECT_EQ(PNRecordIO::maxRecord("sound_status"), 0);
    EXPECT_TRUE(Sound::isSoundOn());
    EXPECT_EQ(count(Request::StopAll), 1u);
    Sound::knock();
    EXPECT_EQ(played().back(), "car01_custom10.ogg");
}

TEST_F(SoundTest, PauseAndResumeReachTheEffectsWhileSoundIsOn) {
    Sound::pause();
    EXPECT_TRUE(SoundEngine::getInstance()->isPaused());
    Sound::resume();
    EXPECT_FALSE(SoundEngine::getInstance()->isPaused());
    EXPECT_EQ(count(Request::PauseAll), 1u);
    EXPECT_EQ(count(Request::ResumeAll), 1u);
}

TEST_F(SoundTest, MusicOperationsDoNothing) {
    Sound::bgmMain();
    Sound::bgmStop();
    EXPECT_TRUE(SoundEngine::getInstance()->getRecordedRequests().empty());
}

// Both possible gaps give five plays in 60 frames. With 12 frames they fall at 0, 12, 24, 36 and
// 48, and the next would be frame 60; with 13 they fall at 0, 13, 26, 39 and 52.
TEST_F(SoundTest, CleaningEveryFrameAtSixtyFramesASecondPlaysFiveTimesASecond) {
    const std::vector<int> at = framesPlayedAt(Sound::clean, 1.f / 60.f, 60);
    ASSERT_EQ(at.size(), 5u);
    for (std::size_t i = 1; i < at.size(); ++i) {
        SCOPED_TRACE(i);
        // 0.2 s is twelve frames; the countdown ends only once it is passed.
        EXPECT_GE(at[i] - at[i - 1], 12);
        // Twelve steps of 1/60 s add up to about 0.2 s, so floating-point rounding decides whether
        // a thirteenth is needed.
        EXPECT_LE(at[i] - at[i - 1], 13);
    }
}

// Five counted steps of 0.04 s only reach 0.20 s, and the countdown has to be passed, so the sixth
// step is the one that ends it. In the same way two steps reach 0.08 s for drop items and the
// third passes it.
TEST_F(SoundTest, AtTenFramesASecondEachFrameCountsOnlyAShortStep) {
    // Each 0.1 s frame counts 0.04 s: six frames pass before the cleaning effect can play again.
    EXPECT_EQ(framesPlayedAt(Sound::clean, 0.1f, 19), (std::vector<int>{0, 6, 12, 18}));
    for (int i = 0; i < 10; ++i) step(Timer::kMaxStep);
    // 0.08 s for drop items: three counted steps.
    EXPECT_EQ(framesPlayedAt(Sound::getDropItem, 0.1f, 7), (std::vector<int>{0, 3, 6}));
}

TEST_F(SoundTest, TwoDropItemsPickedUpWithinTheThrottlePlayOneEffect) {
    Sound::getDropItem();
    // Counts as 0.04 s because of the cap on a step.
    step(0.05f);
    Sound::getDropItem();
    EXPECT_EQ(played().size(), 1u);
    step(0.05f);  // 0.08 s counted, not yet past
    Sound::getDropItem();
    EXPECT_EQ(played().size(), 1u);
    // Brings the count to 0.09 s, past 0.08 s, so the next pickup is heard.
    step(0.01f);
    Sound::getDropItem();
    EXPECT_EQ(played().size(), 2u);
}

// The first drop item plays although the cleaning countdown is already running; the second call of
// each effect is held back by its own.
TEST_F(SoundTest, TheTwoThrottledEffectsHaveCountdownsOfTheirOwn) {
    Sound::clean();
    Sound::getDropItem();
    Sound::clean();
    Sound::getDropItem();
    EXPECT_EQ(played(), (std::vector<std::string>{"walk-carpet1_custom8.ogg", "reflection_custom14.ogg"}));
}

// Had the silent call started the countdown, the second call would be held back and nothing would
// have played.
TEST_F(SoundTest, AThrottledEffectStartsNoCountdownWhileSoundIsOff) {
    PNRecordIO::write("sound_status", 1);
    Sound::clean();
    PNRecordIO::write("sound_status", 0);
    Sound::clean();
    EXPECT_EQ(played(), std::vector<std::string>{"walk-carpet1_custom8.ogg"});
}

TEST_F(SoundTest, ATimerRunsOutsideAnySceneAndEndsStrictlyAfterItsDuration) {
    Timer* timer = new Timer();
    EXPECT_FALSE(timer->getIsTicking());
    timer->start(0.08f);
    EXPECT_TRUE(timer->getIsTicking());
    step(0.04f);
    step(0.04f);
    EXPECT_TRUE(timer->getIsTicking()) << "0.08 s counted is not past 0.08 s";
    // Only 0.04 s of this long frame is counted, which still brings the total to 0.12 s and ends
    // the timer. Ending also sets the elapsed time back to zero.
    step(0.5f);
    EXPECT_FALSE(timer->getIsTicking());
    EXPECT_FLOAT_EQ(timer->getElapsed(), 0.f);
    // Started again, it counts from zero.
    timer->start(0.05f);
    step(0.04f);
    EXPECT_TRUE(timer->getIsTicking());
    EXPECT_FLOAT_EQ(timer->getElapsed(), 0.04f);
    step(0.04f);
    EXPECT_FALSE(timer->getIsTicking());
    // Balances the reference that new gave; no scene or other owner in this test releases it.
    timer->release();
}

}  // namespace
