/*
 * Checks the sound engine through the ids it returns and the requests it records. The fixture puts
 * two effect files in the package and makes their folder the search path, so tests can use bare
 * file names. ResourceTest destroys the engine around each test, so ids, volume and the record
 * start afresh.
 */
#include <cmath>

#include "ResourceTestSupport.h"

namespace {

using engine::SoundEngine;
using Request = engine::SoundEngine::Request;
using restest::ResourceTest;

class SoundEngineTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The contents are just the four-byte Ogg page marker with no audio after it: the tests
        // only need the files to be found.
        packageFile("sounds/bosu40.ogg", "OggS");
        packageFile("sounds/switch02.ogg", "OggS");
        engine::FileUtils::getInstance()->setSearchPaths({"sounds"});
    }
};

TEST_F(SoundEngineTest, RecordsEveryRequestInOrder) {
    SoundEngine* sound = SoundEngine::getInstance();
    sound->preloadEffect("bosu40.ogg");
    sound->preloadEffect("missing.ogg");
    unsigned int first = sound->playEffect("bosu40.ogg");
    sound->pauseAllEffects();
    EXPECT_TRUE(sound->isPaused());
    sound->resumeAllEffects();
    EXPECT_FALSE(sound->isPaused());
    sound->setEffectsVolume(0.25f);
    sound->stopAllEffects();

    struct Expected {
        Request request;
        const char* file;
        bool found;
        unsigned int soundId;
    };
    // Only Play carries an id, the one playEffect returned. A missing file is still recorded, with
    // found false.
    const Expected expected[] = {
        {Request::Preload, "bosu40.ogg", true, 0}, {Request::Preload, "missing.ogg", false, 0},
        {Request::Play, "bosu40.ogg", true, first}, {Request::PauseAll, "", false, 0},
        {Request::ResumeAll, "", false, 0},        {Request::SetVolume, "", false, 0},
        {Request::StopAll, "", false, 0},
    };
    const auto& recorded = sound->getRecordedRequests();
    // Stops the test on a wrong count, which keeps the loop inside expected and makes recorded[5],
    // the SetVolume request, exist.
    ASSERT_EQ(recorded.size(), std::size(expected));
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].request, expected[i].request) << i;
        EXPECT_EQ(recorded[i].file, expected[i].file) << i;
        EXPECT_EQ(recorded[i].found, expected[i].found) << i;
        EXPECT_EQ(recorded[i].soundId, expected[i].soundId) << i;
    }
    EXPECT_FLOAT_EQ(recorded[5].volume, 0.25f);

    sound->clearRecordedRequests();
    EXPECT_TRUE(sound->getRecordedRequests().empty());
}

TEST_F(SoundEngineTest, IdsIncreaseAndAMissingFilePlaysSilentlyWithIdZero) {
    SoundEngine* sound = SoundEngine::getInstance();
    unsigned int a = sound->playEffect("bosu40.ogg");
    unsigned int b = sound->playEffect("switch02.ogg");
    unsigned int missing = sound->playEffect("reflection_custom14.ogg");
    unsigned int c = sound->playEffect("bosu40.ogg");
    EXPECT_GT(a, 0u);
    EXPECT_GT(b, a);
    EXPECT_EQ(missing, 0u);
    EXPECT_GT(c, b);
    EXPECT_FALSE(sound->getRecordedRequests()[2].found);
}

TEST_F(SoundEngineTest, VolumeIsClamped) {
    struct Case {
        float asked;
        float applied;
    };
    SoundEngine* sound = SoundEngine::getInstance();
    EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 1.0f);
    // NaN compares false with both bounds, so a clamp made of plain comparisons can let it
    // through; it has to end as 0.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{NAN, 0.0f}}) {
        sound->setEffectsVolume(c.asked);
        EXPECT_FLOAT_EQ(sound->getEffectsVolume(), c.applied) << c.asked;
        EXPECT_FLOAT_EQ(sound->getRecordedRequests().back().volume, c.applied) << c.asked;
    }
}

TEST_F(SoundEngineTest, RecordKeepsOnlyTheNewestRequests) {
    SoundEngine* sound = SoundEngine::getInstance();
    // Ids start at 1, so ten requests past the limit push out ids 1 to 10: the oldest one left is
    // 11 and the newest is kRecordLimit + 10.
    for (std::size_t i = 0; i < SoundEngine::kRecordLimit + 10; ++i) sound->playEffect("bosu40.ogg");
    const auto& recorded = sound->getRecordedRequests();
    ASSERT_EQ(recorded.size(), SoundEngine::kRecordLimit);
    EXPECT_EQ(recorded.front().soundId, 11u);
    EXPECT_EQ(recorded.back().soundId, SoundEngine::kRecordLimit + 10);
}

}  // namespace
