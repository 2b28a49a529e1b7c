// The shared device and drawing helpers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "Util/AppToolBox.h"
#include "Util/PNRecordIO.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/resources/FileUtils.h"

namespace {

// Checks the shared helpers for text length, labels, particles, file paths, the stored art choice
// and tall-screen offsets. Apart from the length count, the tests run on the LayoutTest fixture,
// which gives each one a reset engine and temporary directories. A test that depends on scale
// calls useDesignSize first, because the helpers work with the layout factors it sets: sizes stay
// whole at a design height of 640 and are halved at 320. Particle definitions are written into the
// package directory before the helper loads them by name.
TEST(UTF8Len, CountsCharactersByTheirLeadBytes) {
    struct LengthCase {
        std::string text;
        int characters;
    };
    // Continuation bytes add nothing to the count: the mixed text takes 1 + 2 + 3 + 4 = 10 bytes
    // but counts 4, and "さかな fish" takes 14 bytes but counts 8.
    const std::vector<LengthCase> cases = {
        {"", 0},
        {"ab", 2},
        {"日本語", 3},                    // three bytes each
        {"aé日🐟", 4},                    // one, two, three and four bytes
        {"さかな fish", 8},
        {"\xE6\x97", 1},                  // a cut three-byte character still counts once
        {"a\xF0", 2},                     // a lone four-byte lead at the end
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AppToolBox::UTF8Len(c.text), c.characters);
    }
}

TEST_F(LayoutTest, HdLabelsAreCentredWithABrownStrokeAndSdLabelsHaveNone) {
    struct LabelCase {
        float designWidth, designHeight;
        float fontSize;
        bool stroke;
    };
    // The caller asks for 26 in both cases; the size factor of 1 or 0.5 turns that into a font
    // size of 26 or 13.
    for (const LabelCase& c : {LabelCase{1136, 640, 26.f, true}, LabelCase{568, 320, 13.f, false}}) {
        SCOPED_TRACE(c.designWidth);
        useDesignSize(c.designWidth, c.designHeight);
        engine::LabelTTF* label = AppToolBox::generateLabel("レベル 12", 26);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "レベル 12");
        EXPECT_EQ(label->getFontName(), "coralune_original.ttf");
        EXPECT_FLOAT_EQ(label->getFontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 0.5f);
        EXPECT_EQ(label->isStrokeEnabled(), c.stroke);
        if (c.stroke) {
            EXPECT_EQ(label->getStrokeColor(), engine::Color3B(81, 53, 19));
            EXPECT_FLOAT_EQ(label->getStrokeSize(), 1.f);
        }
        EXPECT_GT(label->getContentSize().width, 0.f);
    }
}

TEST_F(LayoutTest, ColouredAndPlainLabelsHaveNoStroke) {
    struct ColourCase {
        const char* name;
        // The label is made by a call, not stored in the table, so that it is built after
        // useDesignSize has set the factors. Built with the table, it would still have the
        // fixture's factor of 1 and a size of 20.
        std::function<engine::LabelTTF*()> make;
        engine::Color3B colour;
    };
    const std::vector<ColourCase> cases = {
        {"red", [] { return AppToolBox::generateRedLabel("!", 20); }, engine::Color3B(204, 0, 0)},
        {"brown", [] { return AppToolBox::generateBrownLabel("!", 20); }, engine::Color3B(81, 53, 19)},
        {"plain", [] { return AppToolBox::generateLabelPlain("!", 20); }, engine::Color3B(255, 255, 255)},
    };
    useDesignSize(512, 320);
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LabelTTF* label = c.make();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor(), c.colour);
        // The requested 20 times the SD size factor of 0.5.
        EXPECT_FLOAT_EQ(label->getFontSize(), 10.f);
        EXPECT_FALSE(label->isStrokeEnabled());
        EXPECT_EQ(label->getFontName(), AppToolBox::kFontName);
    }
}

TEST_F(LayoutTest, ParticlesAreScaledToTheArtSize) {
    packageFile("bubble.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>20</integer>
<key>particleLifespan</key><real>1.5</real>
<key>startParticleSize</key><real>40</real>
<key>startParticleSizeVariance</key><real>10</real>
<key>finishParticleSize</key><real>8</real>
<key>finishParticleSizeVariance</key><real>2</real>
<key>speed</key><real>120</real>
<key>speedVariance</key><real>30</real>
<key>sourcePositionVariancex</key><real>100</real>
<key>sourcePositionVariancey</key><real>60</real>
</dict></plist>)");
    struct ScaleCase {
        float designWidth, designHeight, scale;
    };
    // The second case tells the two kinds of factor apart: at 540 × 320 the size factor is 0.5,
    // while the horizontal position factor is 540 / 960 = 0.5625.
    for (const ScaleCase& c : {ScaleCase{1024, 640, 1.f}, ScaleCase{540, 320, 0.5f}}) {
        SCOPED_TRACE(c.designWidth);
        useDesignSize(c.designWidth, c.designHeight);
        engine::ParticleSystemQuad* particle = AppToolBox::createParticle("bubble.plist");
        ASSERT_NE(particle, nullptr);
        EXPECT_FLOAT_EQ(particle->getStartSize(), 40 * c.scale);
        EXPECT_FLOAT_EQ(particle->getStartSizeVar(), 10 * c.scale);
        EXPECT_FLOAT_EQ(particle->getEndSize(), 8 * c.scale);
        EXPECT_FLOAT_EQ(particle->getEndSizeVar(), 2 * c.scale);
        EXPECT_FLOAT_EQ(particle->getSpeed(), 120 * c.scale);
        EXPECT_FLOAT_EQ(particle->getSpeedVar(), 30 * c.scale);
        // The spread of the source position follows the art size as well: 100 becomes 50 on the
        // 540 wide screen, not the 56.25 that the position factor would give.
        EXPECT_FLOAT_EQ(particle->getPosVar().x, 100 * c.scale);
        EXPECT_FLOAT_EQ(particle->getPosVar().y, 60 * c.scale);
        // The lifespan is a time, so it keeps its value at either scale.
        EXPECT_FLOAT_EQ(particle->getLife(), 1.5f);
    }
}

TEST_F(LayoutTest, AParticleWhoseEndSizeIsItsStartSizeKeepsThatMarkOnSdArt) {
    // The end size of -1 is a marker, not a length. Scaled like the other sizes it would become
    // -0.5 and no longer match the constant, so the helper has to leave it alone while it halves
    // the start size from 30 to 15.
    packageFile("glow.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>5</integer>
<key>startParticleSize</key><real>30</real>
<key>finishParticleSize</key><real>-1</real>
</dict></plist>)");
    useDesignSize(568, 320);
    engine::ParticleSystemQuad* particle = AppToolBox::createParticle("glow.plist");
    ASSERT_NE(particle, nullptr);
    EXPECT_FLOAT_EQ(particle->getStartSize(), 15.f);
    EXPECT_FLOAT_EQ(particle->getEndSize(), engine::ParticleSystem::kStartSizeEqualToEndSize);
}

TEST_F(LayoutTest, AMissingParticleDefinitionGivesNull) {
    // A definition that cannot be found gives null instead of an empty particle system, so callers
    // have to check the result.
    EXPECT_EQ(AppToolBox::createParticle("no_such_particle.plist"), nullptr);
}

TEST_F(LayoutTest, PathsLieDirectlyInTheWritableDirectory) {
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(writable, root() + "/writable/");
    // The writable path already ends in a slash, so the file name is joined straight on.
    EXPECT_EQ(AppToolBox::getPlistPath("buy_history.plist"), writable + "buy_history.plist");
    EXPECT_EQ(AppToolBox::filePathTempScreenShot("coralune_3.jpg"), writable + "coralune_3.jpg");
}

TEST_F(LayoutTest, TheArtChoiceIsStoredAsTwoForHdAndOneForSd) {
    // Before any save no choice counts as made, and isHD answers false. Callers need existIsHDKey
    // to tell this state from a stored SD choice.
    EXPECT_FALSE(AppToolBox::existIsHDKey());
    EXPECT_FALSE(AppToolBox::isHD());
    AppToolBox::saveIsHD(true);
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 2);
    EXPECT_TRUE(AppToolBox::existIsHDKey());
    EXPECT_TRUE(AppToolBox::isHD());
    AppToolBox::saveIsHD(false);
    EXPECT_EQ(PNRecordIO::maxRecord("is_hd"), 1);
    // Choosing SD still counts as a choice, which is why it is stored as 1 and not as 0.
    EXPECT_TRUE(AppToolBox::existIsHDKey());
    EXPECT_FALSE(AppToolBox::isHD());
    // Only 2 is HD; anything above 0 counts as chosen.
    PNRecordIO::write("is_hd", 3);
    EXPECT_TRUE(AppToolBox::existIsHDKey());
    EXPECT_FALSE(AppToolBox::isHD());
    // The record exists but holds -1, so existIsHDKey goes by the stored number and not by the
    // presence of the key.
    PNRecordIO::write("is_hd", -1);
    EXPECT_FALSE(AppToolBox::existIsHDKey());
}

TEST_F(LayoutTest, OnThisPlatformTallScreenAdjustmentsChangeNothing) {
    useDesignSize(1136, 640);
    // The flags are three bits, so 0 to 7 covers every combination.
    for (int flags : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(flags);
        EXPECT_FLOAT_EQ(AppToolBox::deviceAdjust(flags, 10), 10.f);
        const engine::Vec2 moved = AppToolBox::deviceAdjustPosition(flags, engine::Vec2(30, 40));
        EXPECT_FLOAT_EQ(moved.x, 30.f);
        EXPECT_FLOAT_EQ(moved.y, 40.f);
    }
    // Here the result is the whole design height, not a difference: 640 gives 640, and 320 below
    // gives 320.
    EXPECT_FLOAT_EQ(AppToolBox::diffBaseImageSizeHeight(), 640.f);
    EXPECT_FLOAT_EQ(AppToolBox::getADynamicHeight(), 100.f);
    useDesignSize(512, 320);
    EXPECT_FLOAT_EQ(AppToolBox::diffBaseImageSizeHeight(), 320.f);
    EXPECT_FLOAT_EQ(AppToolBox::getADynamicHeight(), 50.f);
}

}  // namespace
