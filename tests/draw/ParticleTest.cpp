/*
 * Checks particle systems built from property-list definitions: which values are read, what the
 * setters change, and how particles are born, die and bring the system to its end. A test writes a
 * definition into the fixture's directory, creates a system from it and, where time matters, adds
 * it to the scene and steps frames of a fixed length. A constant random source and a life variance
 * of zero in the timed tests let counts and times be worked out by hand. A system must be held by
 * the scene or by the test while frames run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "DrawTestSupport.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/resources/Texture2D.h"

using namespace engine;
using draw_test::DrawTest;

namespace {

// An eighth of a second is exact in binary, so sums of steps carry no rounding error: twelve steps
// are exactly 1.5, and the time limits below can be compared directly.
constexpr float kStep = 0.125f;

class ParticleTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Life-time variance multiplies a draw in [-1, 1]; the middle draw makes it 0.
        Random::setSource([] { return 0x7FFFFFFFu; });
        // The default definition names this picture without a directory; both lie side by side in
        // the test directory.
        draw_test::writePng(dir.file("heart.png"), 8, 8);
    }
    void TearDown() override {
        // The source is shared by the whole program, so a constant left in place would reach the
        // tests that run next.
        Random::reset();
        DrawTest::TearDown();
    }

    // A definition with the given keys over a small default one.
    std::string writeDefinition(const std::string& name, const std::map<std::string, std::string>& overrides = {}) {
        // Each value is a complete XML element, which lets a caller choose the type as well as the
        // number. With these defaults the rate is 20 / 1 = 20 particles a second.
        std::map<std::string, std::string> keys = {
            {"maxParticles", "<integer>20</integer>"},
            {"duration", "<real>0.5</real>"},
            {"particleLifespan", "<real>1</real>"},
            {"particleLifespanVariance", "<real>0</real>"},
            {"emitterType", "<integer>0</integer>"},
            {"textureFileName", "<string>heart.png</string>"},
        };
        // Indexing replaces a default or adds a new key: a duration of -1 takes the place of 0.5,
        // while speed is simply added. No key can therefore appear twice in the file.
        for (const auto& entry : overrides) keys[entry.first] = entry.second;
        std::ostringstream out;
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
        // The text goes in unescaped, so overrides must be well-formed XML themselves.
        for (const auto& entry : keys) out << "<key>" << entry.first << "</key>" << entry.second;
        out << "</dict></plist>";
        const std::string path = dir.file(name);
        draw_test::writeText(path, out.str());
        return path;
    }

    // Steps until the system has left its parent; the seconds it took, or -1.
    // Holds the system meanwhile: leaving its parent frees it otherwise.
    float secondsUntilRemoved(ParticleSystem* system, float limit) {
        system->retain();
        float seconds = -1.f;
        // The time is that at the end of the frame in which the system left. If the limit passes
        // first the result stays -1, which fails the callers' lower bounds.
        for (float t = kStep; t <= limit; t += kStep) {
            stepFrames(1, kStep);
            if (!system->getParent()) {
                seconds = t;
                break;
            }
        }
        // This may free the system, so callers must not touch the pointer after the call.
        system->release();
        return seconds;
    }
};

TEST_F(ParticleTest, MissingOrBrokenDefinitionGivesNull) {
    EXPECT_EQ(ParticleSystemQuad::create(dir.file("none.plist")), nullptr);
    draw_test::writeText(dir.file("broken.plist"), "not a property list");
    EXPECT_EQ(ParticleSystemQuad::create(dir.file("broken.plist")), nullptr);
    // This one is a valid property list, but its root is an array where a dictionary is needed.
    draw_test::writeText(dir.file("array.plist"),
                         "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>");
    EXPECT_EQ(ParticleSystemQuad::create(dir.file("array.plist")), nullptr);
}

TEST_F(ParticleTest, ReadsTheDesignerKeys) {
    const std::string path = writeDefinition(
        "stain_effect.plist",
        {{"maxParticles", "<integer>40</integer>"},
         {"duration", "<real>-1</real>"},
         {"particleLifespan", "<real>2</real>"},
         {"particleLifespanVariance", "<real>0.5</real>"},
         {"startParticleSize", "<real>32</real>"},
         {"startParticleSizeVariance", "<real>4</real>"},
         {"finishParticleSize", "<real>8</real>"},
         {"finishParticleSizeVariance", "<real>2</real>"},
         {"speed", "<real>60</real>"},
         {"speedVariance", "<real>10</real>"},
         {"sourcePositionVariancex", "<real>12</real>"},
         {"sourcePositionVariancey", "<real>6</real>"},
         {"sourcePositionx", "<real>100</real>"},
         {"sourcePositiony", "<real>50</real>"},
         {"angle", "<real>90</real>"},
         {"angleVariance", "<real>15</real>"},
         {"gravityx", "<real>1</real>"},
         {"gravityy", "<real>-30</real>"},
         {"radialAcceleration", "<real>3</real>"},
         {"tangentialAcceleration", "<real>-4</real>"},
         {"rotationStart", "<real>10</real>"},
         {"rotationEnd", "<real>20</real>"},
         {"startColorRed", "<real>1</real>"},
         {"startColorAlpha", "<real>0.5</real>"},
         {"finishColorVarianceBlue", "<real>0.25</real>"},
         {"blendFuncSource", "<integer>770</integer>"},
         {"blendFuncDestination", "<integer>1</integer>"}});
    ParticleSystemQuad* system = ParticleSystemQuad::create(path);
    ASSERT_NE(system, nullptr);

    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // All values are compared as floats in one loop. They are whole numbers, halves or quarters,
    // so exact equality holds. The emission rate is not in the file: it is the total divided by
    // the life, 40 / 2 = 20, and the life variance plays no part.
    const Case cases[] = {
        {"total", static_cast<float>(system->getTotalParticles()), 40},
        {"duration", system->getDuration(), ParticleSystem::kDurationInfinity},
        {"life", system->getLife(), 2},
        {"life variance", system->getLifeVar(), 0.5f},
        {"emission rate", system->getEmissionRate(), 20},
        {"start size", system->getStartSize(), 32},
        {"start size variance", system->getStartSizeVar(), 4},
        {"end size", system->getEndSize(), 8},
        {"end size variance", system->getEndSizeVar(), 2},
        {"speed", system->getSpeed(), 60},
        {"speed variance", system->getSpeedVar(), 10},
        {"position variance x", system->getPosVar().x, 12},
        {"position variance y", system->getPosVar().y, 6},
        {"position x", system->getPositionX(), 100},
        {"position y", system->getPositionY(), 50},
        {"angle", system->getAngle(), 90},
        {"angle variance", system->getAngleVar(), 15},
        {"gravity x", system->getGravity().x, 1},
        {"gravity y", system->getGravity().y, -30},
        {"radial", system->getRadialAccel(), 3},
        {"tangential", system->getTangentialAccel(), -4},
        {"start spin", system->getStartSpin(), 10},
        {"end spin", system->getEndSpin(), 20},
        {"start red", system->getStartColor().r, 1},
        {"start alpha", system->getStartColor().a, 0.5f},
        {"end blue variance", system->getEndColorVar().b, 0.25f},
    };
    // The label tells which row failed, since every row shares this one line.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::GRAVITY);
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(system->getTextureFileName(), "heart.png");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
    // The definition has no key for this, so FREE is the default.
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::FREE);
    // A new system counts as active even before it enters a scene, though it emits nothing until
    // then.
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleTest, RadiusModeAndMissingPicture) {
    const std::string path = writeDefinition(
        "ring.plist", {{"emitterType", "<integer>1</integer>"},
                       {"maxRadius", "<real>40</real>"},
                       {"minRadius", "<real>5</real>"},
                       {"rotatePerSecond", "<real>180</real>"},
                       {"textureFileName", "<string>nothing.png</string>"}});
    ParticleSystemQuad* system = ParticleSystemQuad::create(path);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    // The larger radius is where particles start and the smaller where they end, so here they move
    // inwards from 40 to 5.
    EXPECT_EQ(system->getStartRadius(), 40.f);
    EXPECT_EQ(system->getEndRadius(), 5.f);
    EXPECT_EQ(system->getRotatePerSecond(), 180.f);
    // A missing picture does not make create fail, unlike a broken definition; the system exists
    // without a texture.
    EXPECT_EQ(system->getTexture(), nullptr);
}

TEST_F(ParticleTest, SettersOverrideTheDefinition) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(writeDefinition("heart.plist"));
    ASSERT_NE(system, nullptr);
    // As a screen scales a definition to its art size.
    system->setStartSize(system->getStartSize() * 0.5f + 10);
    system->setStartSizeVar(3);
    system->setEndSize(7);
    system->setEndSizeVar(1);
    system->setSpeed(25);
    system->setSpeedVar(5);
    system->setPosVar(Vec2(4, 2));
    system->setPositionType(ParticleSystem::PositionType::GROUPED);
    // The definition gives no start size, so it was read as 0, and 0 * 0.5 + 10 makes 10.
    EXPECT_EQ(system->getStartSize(), 10.f);
    EXPECT_EQ(system->getStartSizeVar(), 3.f);
    EXPECT_EQ(system->getEndSize(), 7.f);
    EXPECT_EQ(system->getEndSizeVar(), 1.f);
    EXPECT_EQ(system->getSpeed(), 25.f);
    EXPECT_EQ(system->getSpeedVar(), 5.f);
    EXPECT_EQ(system->getPosVar(), Vec2(4, 2));
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::GROUPED);
}

TEST_F(ParticleTest, EmitsOnlyWhileInTheSceneUpToItsTotal) {
    ParticleSystemQuad* system =
        ParticleSystemQuad::create(writeDefinition("fill.plist", {{"duration", "<real>-1</real>"}}));
    ASSERT_NE(system, nullptr);
    // No parent holds the system during the frames that follow, so the test does. It lets go only
    // after addChild, when the scene has taken over.
    system->retain();
    stepFrames(4, kStep);
    EXPECT_EQ(system->getParticleCount(), 0u);  // not running yet

    scene->addChild(system);
    system->release();
    stepFrames(4, kStep);  // 0.5 s at 20 a second
    // 0.5 s at 20 a second makes 10; one less is accepted because the last birth falls right on
    // the end of the frame.
    EXPECT_GE(system->getParticleCount(), 9u);
    EXPECT_LE(system->getParticleCount(), 10u);
    // Once particles die as fast as they are born the count stays near the
    // total, a frame's worth of deaths below it at most.
    for (int frame = 0; frame < 24; ++frame) {
        stepFrames(1, kStep);
        EXPECT_LE(system->getParticleCount(), 20u);
        // By the first check 4 + 9 = 13 frames, 1.625 s, have passed, which is longer than a life
        // of 1 s. One frame sees 20 * 0.125 = 2.5 deaths, at most 3 whole ones, hence 17.
        if (frame >= 8) {
            EXPECT_GE(system->getParticleCount(), 17u);
        }
    }
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleTest, RemovesItselfAfterItsDurationAndTheLastLife) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(writeDefinition("burst.plist"));
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // Emission ends after 0.5 s; its last particles live 1 s more.
    const float removedAfter = secondsUntilRemoved(system, 5.f);
    // The earliest end is 0.5 + 1 = 1.5 s. Births and deaths are noticed only at frame steps, so
    // two more frames are allowed, up to 1.75 s.
    EXPECT_GE(removedAfter, 1.5f);
    EXPECT_LE(removedAfter, 1.5f + 2 * kStep);
}

TEST_F(ParticleTest, StoppedSystemRemovesItselfOnceItsParticlesDie) {
    ParticleSystemQuad* system =
        ParticleSystemQuad::create(writeDefinition("heart.plist", {{"duration", "<real>-1</real>"}}));
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // Twice the life span, so the first particles have already died and been replaced, and their
    // deaths must not count as the end.
    stepFrames(16, kStep);  // 2 s: an endless system stays
    ASSERT_EQ(system->getParent(), scene);
    ASSERT_GT(system->getParticleCount(), 0u);

    // Stopping ends emission only; the living particles play out, and removal waits for the last
    // of them.
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    const float removedAfter = secondsUntilRemoved(system, 5.f);
    // The youngest particle was born shortly before the stop and has almost its full second left.
    // Times come in steps of 0.125, so the accepted results are 0.875, 1 and 1.125.
    EXPECT_GT(removedAfter, 0.75f);
    EXPECT_LE(removedAfter, 1.f + kStep);
}

TEST_F(ParticleTest, WithoutAutoRemoveAFinishedSystemStays) {
    ParticleSystemQuad* system = ParticleSystemQuad::create(writeDefinition("stay.plist"));
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    // 3 s is twice the 1.5 s the system needs to finish. The scene still holds it afterwards, so
    // the pointer can be used without a retain.
    stepFrames(24, kStep);
    EXPECT_EQ(system->getParent(), scene);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0u);

    // A finished system can be started again in place, without reading the definition a second
    // time.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    stepFrames(2, kStep);
    EXPECT_GT(system->getParticleCount(), 0u);
}

TEST_F(ParticleTest, OversizedDefinitionIsCapped) {
    ParticleSystemQuad* system =
        ParticleSystemQuad::create(writeDefinition("huge.plist", {{"maxParticles", "<integer>999999999</integer>"}}));
    ASSERT_NE(system, nullptr);
    // Too large a total is cut to the limit at creation; the definition is not refused with null.
    EXPECT_EQ(system->getTotalParticles(), ParticleSystem::kMaxTotalParticles);
}

}  // namespace
