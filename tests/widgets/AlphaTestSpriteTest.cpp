/*
 * Checks that an alpha-test sprite can be built from a file, a frame name, a frame or a texture,
 * and that unusable input yields null. The drawing tests run a frame through the director, or call
 * draw directly, then read the program back from the shader cache. That program is shared, so its
 * threshold is shared state too; the tests require each draw to select the program and put the
 * threshold back to 0.
 */
#include <gtest/gtest.h>

#include "Util/AlphaTestSprite.h"
#include "WidgetSheet.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/TextureCache.h"

using engine::GLProgram;
using engine::ShaderCache;

namespace {

class AlphaTestSpriteTest : public WidgetSheetTest {
protected:
    // Looks the program up on each call instead of keeping a pointer, so checks made after a
    // shader reload ask the cache again.
    GLProgram* alphaTest() {
        return ShaderCache::getInstance()->programForKey(engine::kShaderPositionTextureColorAlphaTest);
    }
    void drawFrame() { engine::Director::getInstance()->drawScene(); }
};

TEST_F(AlphaTestSpriteTest, EveryFactoryMakesOneAndRefusesWhatCannotBeUsed) {
    draw_test::writePng(dir.file("room.png"), 40, 30);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(dir.file("room.png"));
    ASSERT_NE(texture, nullptr);

    AlphaTestSprite* fromFile = AlphaTestSprite::create(dir.file("room.png"));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(40, 30));
    AlphaTestSprite* fromName = AlphaTestSprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(fromName, nullptr);
    EXPECT_TRUE(fromName->isFrameDisplayed(frame("box.png")));
    AlphaTestSprite* fromFrame = AlphaTestSprite::createWithSpriteFrame(frame("check.png"));
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), engine::Size(20, 20));
    AlphaTestSprite* fromTexture = AlphaTestSprite::createWithTexture(texture);
    ASSERT_NE(fromTexture, nullptr);
    EXPECT_EQ(fromTexture->getTexture(), texture);

    // An unwritten file, an unknown frame name and null pointers must each give null, not an empty
    // sprite, so callers have to check the result.
    EXPECT_EQ(AlphaTestSprite::create(dir.file("missing.png")), nullptr);
    EXPECT_EQ(AlphaTestSprite::createWithSpriteFrameName("nope.png"), nullptr);
    EXPECT_EQ(AlphaTestSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(AlphaTestSprite::createWithTexture(nullptr), nullptr);
}

TEST_F(AlphaTestSpriteTest, DrawsWithTheAlphaTestProgramAtThresholdZero) {
    // A plain sprite further back, and the alpha-test picture in front of it,
    // with the depth test on as in the game.
    engine::Director::getInstance()->setDepthTest(true);
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("gauge_frame.png");
    AlphaTestSprite* front = AlphaTestSprite::createWithSpriteFrameName("gauge_cover.png");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    scene->addChild(back, 0);
    scene->addChild(front, 1);

    GLProgram* program = alphaTest();
    ASSERT_NE(program, nullptr);
    // Starting at -1 keeps the later comparison with 0 from passing on an untouched variable. The
    // read returns false here because no threshold has been stored yet.
    float threshold = -1.f;
    EXPECT_FALSE(program->getUniformValue1f(engine::kUniformAlphaTestValue, threshold));
    const unsigned usesBefore = program->getUseCount();

    drawFrame();
    EXPECT_EQ(front->getShaderProgram(), program);
    EXPECT_NE(back->getShaderProgram(), program);  // only the alpha-test sprite discards
    ASSERT_TRUE(program->getUniformValue1f(engine::kUniformAlphaTestValue, threshold));
    EXPECT_EQ(threshold, 0.f);
    // One alpha-test sprite drawn once accounts for the single extra use; the back sprite runs on
    // another program and adds nothing.
    EXPECT_EQ(program->getUseCount(), usesBefore + 1);
}

TEST_F(AlphaTestSpriteTest, ThresholdIsSetAgainBeforeEveryDraw) {
    AlphaTestSprite* front = AlphaTestSprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(front, nullptr);
    scene->addChild(front);
    // This frame leaves 0 in the program, so the 0.5 written next is a real change that the second
    // frame must undo.
    drawFrame();

    // Another drawable moved the shared threshold.
    alphaTest()->setUniformLocationWith1f(engine::kUniformAlphaTestValue, 0.5f);
    drawFrame();
    float threshold = -1.f;
    ASSERT_TRUE(alphaTest()->getUniformValue1f(engine::kUniformAlphaTestValue, threshold));
    EXPECT_EQ(threshold, 0.f);

    // A lost surface rebuilds the program, which forgets its values.
    ShaderCache::getInstance()->reloadDefaultShaders();
    EXPECT_FALSE(alphaTest()->getUniformValue1f(engine::kUniformAlphaTestValue, threshold));
    drawFrame();
    ASSERT_TRUE(alphaTest()->getUniformValue1f(engine::kUniformAlphaTestValue, threshold));
    EXPECT_EQ(threshold, 0.f);
}

TEST_F(AlphaTestSpriteTest, ProgramSetByHandIsReplacedAtDraw) {
    AlphaTestSprite* front = AlphaTestSprite::createWithSpriteFrameName("box.png");
    ASSERT_NE(front, nullptr);
    front->setShaderProgram(ShaderCache::getInstance()->programForKey(engine::kShaderPositionTextureColor));
    // Drawing directly, without a frame of the scene, ties the swap to draw() itself.
    front->draw();
    EXPECT_EQ(front->getShaderProgram(), alphaTest());
}

}  // namespace
