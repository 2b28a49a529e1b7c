/*
 * Checks which sprites the background layer and the tall-screen frame layer build, where these
 * stand, and with which shader the room's pictures are drawn. Each test creates its layer against
 * the pictures then present in the fixture's package, so a test that changes the package does so
 * before calling create. Placement is read straight from the new layer, while the shader test puts
 * the layer in the scene and runs a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "UiKitTestSupport.h"
#include "Util/AlphaTestSprite.h"
#include "Util/BackgroundLayer.h"
#include "Util/BackgroundLayerDelegate.h"
#include "Util/IphoneXFrameLayer.h"
#include "engine/Scene.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"

using namespace engine;
using uikit_test::UiKitTest;

namespace {

class RoomScene : public BackgroundLayerDelegate {};

class BackgroundLayerTest : public UiKitTest {
protected:
    // An app package without any picture.
    void emptyPackage() {
        // Both singletons are dropped so that lookups start over in the empty directory and no
        // path or sprite frame loaded earlier can still supply a picture.
        const std::string empty = dir.file("empty");
        std::filesystem::create_directories(empty);
        FileUtils::destroyInstance();
        FileUtils::getInstance()->setPackagePath(empty);
        SpriteFrameCache::destroyInstance();
    }

    RoomScene room;
};

TEST_F(BackgroundLayerTest, RoomPictureCentredAndTopFrameAlongTheTopEdge) {
    BackgroundLayer* layer = BackgroundLayer::create(&room);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDelegate(), &room);
    ASSERT_EQ(layer->getChildrenCount(), 2u);
    AlphaTestSprite* picture = layer->getRoomSprite();
    AlphaTestSprite* frame = layer->getTopFrameSprite();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(layer->getChildren()->objectAtIndex(0), picture);
    EXPECT_EQ(layer->getChildren()->objectAtIndex(1), frame);

    // The centre of a 960 x 640 window. The frame, centred at 580, reaches 580 + 120 / 2 = 640,
    // the window's height.
    EXPECT_EQ(picture->getPosition(), Vec2(480, 320));
    EXPECT_EQ(picture->getVertexZ(), -110.25f);
    // The frame is 120 high: its top edge meets the window's.
    EXPECT_EQ(frame->getPosition(), Vec2(480, 580));
    EXPECT_EQ(frame->getVertexZ(), -110.2f);
    EXPECT_GT(frame->getVertexZ(), picture->getVertexZ());  // in front, whatever the child order
}

TEST_F(BackgroundLayerTest, PicturesDrawWithTheAlphaTest) {
    BackgroundLayer* layer = BackgroundLayer::create(&room);
    scene->addChild(layer);
    GLProgram* alphaTest = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
    ASSERT_NE(alphaTest, nullptr);
    // A value the drawing does not use: the 0 read back at the end can then only have been written
    // during the frame.
    alphaTest->setUniformLocationWith1f(kUniformAlphaTestValue, 0.7f);
    const unsigned uses = alphaTest->getUseCount();
    frame();
    // One use for each of the two sprites.
    EXPECT_EQ(alphaTest->getUseCount(), uses + 2);
    EXPECT_EQ(layer->getRoomSprite()->getShaderProgram(), alphaTest);
    EXPECT_EQ(layer->getTopFrameSprite()->getShaderProgram(), alphaTest);
    float threshold = -1.f;
    ASSERT_TRUE(alphaTest->getUniformValue1f(kUniformAlphaTestValue, threshold));
    EXPECT_EQ(threshold, 0.f);
}

TEST_F(BackgroundLayerTest, MissingPicturesAreLeftOut) {
    emptyPackage();
    // With no picture found, create still returns a layer, so callers have to check the sprite
    // getters for null.
    BackgroundLayer* layer = BackgroundLayer::create(nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getRoomSprite(), nullptr);
    EXPECT_EQ(layer->getTopFrameSprite(), nullptr);

    IphoneXFrameLayer* tall = IphoneXFrameLayer::create();
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ(tall->getChildrenCount(), 0u);
    EXPECT_EQ(tall->getFrameSprite(), nullptr);
}

TEST_F(BackgroundLayerTest, TallScreenFrameStandsOnTheBottomEdgeAndIsNotWantedHere) {
    EXPECT_FALSE(IphoneXFrameLayer::isNeeded());
    // Written before create, which looks the picture up. Anchored at its bottom centre and placed
    // at y 0, the sprite covers the heights 0 to 200.
    draw_test::writePng(dir.file("bg_water_flame.png"), 960, 200);
    IphoneXFrameLayer* tall = IphoneXFrameLayer::create();
    ASSERT_NE(tall, nullptr);
    Sprite* frame = tall->getFrameSprite();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), tall);
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0.5f, 0.f));
    EXPECT_EQ(frame->getPosition(), Vec2(480, 0));
    EXPECT_EQ(frame->getVertexZ(), 0.f);
    EXPECT_EQ(frame->getContentSize(), Size(960, 200));
}

}  // namespace
