// Nine-slice sprites, colour layers, clipping and scissor nodes, programs.
#include <gtest/gtest.h>

#include <functional>

#include "DrawTestSupport.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/ScissorNode.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"

using namespace engine;
using draw_test::DrawTest;

namespace {

// Calls back from its draw, to look at the drawing state of the moment.
class ProbeNode : public Node {
public:
    ENGINE_CREATE_FUNC(ProbeNode)
    void draw() override {
        // Counted before the callback runs, so a callback that reads the counter already sees the
        // current draw.
        ++draws;
        // Calling an empty std::function throws, and several probes are used for their counter
        // alone.
        if (onDraw) onDraw();
    }
    int draws = 0;
    std::function<void()> onDraw;
};

// Each test starts with one 30 by 24 frame, badge.png, in the shared frame cache. The picture is
// written first, then the sheet that names it, and the cache reads both from the test directory.
class NodeKindsTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        draw_test::writePng(dir.file("badge.png"), 30, 24);
        draw_test::writeSheet(dir.file("ui.plist"), "badge.png",
                              {{"badge.png", Rect(0, 0, 30, 24), Size(30, 24), Vec2()}});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // missing frame.
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("ui.plist")));
    }
};

// --- nine-slice sprites

TEST_F(NodeKindsTest, NineSliceFollowsPreferredSize) {
    // The rectangle is the stretchable middle, and the insets are what is left around it. Across,
    // 30 - 10 - 10 leaves 10 on the right; upwards, 24 - 8 - 8 leaves 8.
    Scale9Sprite* badge = Scale9Sprite::createWithSpriteFrameName("badge.png", Rect(10, 8, 10, 8));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getOriginalSize(), Size(30, 24));
    EXPECT_EQ(badge->getPreferredSize(), Size(30, 24));
    EXPECT_EQ(badge->getContentSize(), Size(30, 24));
    EXPECT_EQ(badge->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Preferred and content size are kept equal: setting either one moves the other.
    badge->setPreferredSize(Size(120, 30));
    EXPECT_EQ(badge->getContentSize(), Size(120, 30));
    badge->setContentSize(Size(60, 40));
    EXPECT_EQ(badge->getPreferredSize(), Size(60, 40));

    EXPECT_EQ(badge->getInsetLeft(), 10.f);
    EXPECT_EQ(badge->getInsetRight(), 10.f);
    EXPECT_EQ(badge->getInsetBottom(), 8.f);
    EXPECT_EQ(badge->getInsetTop(), 8.f);
    // Insets are measured on the original picture, not on the stretched size. The right one
    // becomes 30 - 4 - 2 = 24, where the current width of 60 would give 54. The preferred size
    // stays as it was.
    badge->setCapInsets(Rect(4, 4, 2, 2));
    EXPECT_EQ(badge->getCapInsets(), Rect(4, 4, 2, 2));
    EXPECT_EQ(badge->getInsetRight(), 24.f);
    EXPECT_EQ(badge->getPreferredSize(), Size(60, 40));

    badge->setOpacity(100);
    badge->setColor(Color3B(9, 8, 7));
    EXPECT_EQ(badge->getOpacity(), 100);
    EXPECT_EQ(badge->getColor(), Color3B(9, 8, 7));
}

TEST_F(NodeKindsTest, NineSliceWithoutInsetsStretchesTheMiddleThird) {
    // With no rectangle given each side takes a third of the picture: 30 / 3 = 10 and 24 / 3 = 8.
    Scale9Sprite* fromFile = Scale9Sprite::create(dir.file("badge.png"));
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getInsetLeft(), 10.f);
    EXPECT_EQ(fromFile->getInsetBottom(), 8.f);
    EXPECT_EQ(fromFile->getContentSize(), Size(30, 24));
}

TEST_F(NodeKindsTest, NineSliceOfMissingPictureIsNull) {
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    // Valid insets do not make up for a missing picture; the result is still null, so callers have
    // to check it.
    EXPECT_EQ(Scale9Sprite::create(dir.file("nothing.png"), Rect(1, 1, 1, 1)), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrame(nullptr), nullptr);
}

// --- colour layers

TEST_F(NodeKindsTest, ColourLayerIsWindowSizedByDefault) {
    // The four-part colour is stored as colour and opacity, and getColor4B joins the two again.
    LayerColor* shade = LayerColor::create(Color4B(0, 0, 0, 200));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(shade->getContentSize(), Size(960, 640));
    EXPECT_EQ(shade->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(shade->getOpacity(), 200);
    EXPECT_EQ(shade->getColor4B(), Color4B(0, 0, 0, 200));

    LayerColor* clear = LayerColor::create();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->getColor4B(), Color4B(0, 0, 0, 0));
    EXPECT_EQ(clear->getContentSize(), Size(960, 640));
}

TEST_F(NodeKindsTest, ColourLayerFollowsAWiderWindow) {
    // The resolution is changed before the layer is made, because create takes the window size of
    // that moment.
    Director::getInstance()->getOpenGLView()->setDesignResolutionSize(1136, 640, ResolutionPolicy::SHOW_ALL);
    LayerColor* shade = LayerColor::create(Color4B(10, 20, 30, 40));
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getContentSize(), Size(1136, 640));
}

TEST_F(NodeKindsTest, ColourLayerOfItsOwnSize) {
    LayerColor* band = LayerColor::create(Color4B(255, 0, 0, 128), 300, 50);
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getContentSize(), Size(300, 50));
    // Each call changes one side and must leave the other alone, hence the full size is compared
    // every time.
    band->changeWidth(200);
    EXPECT_EQ(band->getContentSize(), Size(200, 50));
    band->changeHeight(70);
    EXPECT_EQ(band->getContentSize(), Size(200, 70));
    band->changeWidthAndHeight(1, 2);
    EXPECT_EQ(band->getContentSize(), Size(1, 2));
    // Opacity is the alpha part of the colour: 128 becomes 10 while the red of 255 stays.
    band->setOpacity(10);
    EXPECT_EQ(band->getColor4B(), Color4B(255, 0, 0, 10));
    EXPECT_EQ(band->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    band->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(band->getBlendFunc(), (BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}));
}

// --- clipping

TEST_F(NodeKindsTest, ClippingNodeKeepsItsStencilAndSettings) {
    Sprite* stencil = Sprite::createWithSpriteFrameName("badge.png");
    ASSERT_NE(stencil, nullptr);
    // Taken before the clipping node exists, so the checks compare differences and do not depend
    // on who else holds the sprite.
    const unsigned before = stencil->getReferenceCount();
    ClippingNode* clip = ClippingNode::create(stencil);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), stencil);
    EXPECT_EQ(stencil->getReferenceCount(), before + 1);
    EXPECT_EQ(clip->getAlphaThreshold(), 1.f);
    EXPECT_FALSE(clip->isInverted());
    clip->setAlphaThreshold(0.f);
    clip->setInverted(true);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.f);
    EXPECT_TRUE(clip->isInverted());

    // Clearing the stencil gives back the one reference that create took.
    clip->setStencil(nullptr);
    EXPECT_EQ(stencil->getReferenceCount(), before);
}

TEST_F(NodeKindsTest, StencilFollowsTheClippingNodeIntoTheScene) {
    ProbeNode* stencil = ProbeNode::create();
    ProbeNode* content = ProbeNode::create();
    // The stencil is handed over here and never passed to addChild, so the clipping node itself
    // has to pass entering and leaving the scene on to it.
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(content);
    EXPECT_FALSE(stencil->isRunning());

    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    stepFrames(1, 1.f / 60);
    EXPECT_EQ(stencil->draws, 1);
    EXPECT_EQ(content->draws, 1);

    // A stencil set while running enters at once; the old one leaves.
    ProbeNode* next = ProbeNode::create();
    stencil->retain();  // the clipping node lets go of it below
    clip->setStencil(next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(stencil->isRunning());
    stencil->release();

    clip->removeFromParent();
    EXPECT_FALSE(next->isRunning());
}

TEST_F(NodeKindsTest, ScissorBoxHoldsOnlyWhileItsSubtreeDraws) {
    ScissorNode* outer = ScissorNode::create();
    outer->setPosition(100, 50);
    // In world coordinates this box covers x from 100 to 300 and y from 50 to 150.
    outer->setClippingRect(Rect(0, 0, 200, 100));
    ScissorNode* inner = ScissorNode::create();
    // Positions add up: 100 + 150 and 50 + 20 put the inner origin at (250, 70) in the world.
    inner->setPosition(150, 20);
    inner->setContentSize(Size(100, 200));  // no rectangle set: the content rectangle
    outer->addChild(inner);
    ProbeNode* inOuter = ProbeNode::create();
    ProbeNode* inInner = ProbeNode::create();
    ProbeNode* outside = ProbeNode::create();
    outer->addChild(inOuter);
    inner->addChild(inInner);
    scene->addChild(outer);
    // Added after the outer node, to show whether a box is left set once that subtree has drawn.
    scene->addChild(outside);

    Rect seenOuter, seenInner;
    // Each flag starts opposite to what the first frame must give, so a callback that never runs
    // fails the test.
    bool outerHad = false, innerHad = false, outsideHad = true;
    // The callbacks write to locals of this test by reference, so frames may be stepped only while
    // those locals live.
    inOuter->onDraw = [&] { outerHad = ScissorNode::getCurrentScissorRect(seenOuter); };
    inInner->onDraw = [&] { innerHad = ScissorNode::getCurrentScissorRect(seenInner); };
    outside->onDraw = [&] {
        Rect ignored;
        outsideHad = ScissorNode::getCurrentScissorRect(ignored);
    };
    stepFrames(1, 1.f / 60);

    ASSERT_TRUE(outerHad);
    EXPECT_EQ(seenOuter, Rect(100, 50, 200, 100));
    EXPECT_EQ(outer->getWorldClippingRect(), Rect(100, 50, 200, 100));
    // The overlap runs from x 250 to 300, where the outer box ends, and from y 70 to 150, so it is
    // 50 wide and 80 high.
    ASSERT_TRUE(innerHad);
    // Inner box (250, 70, 100, 200) cut by the outer one.
    EXPECT_EQ(seenInner, Rect(250, 70, 50, 80));
    EXPECT_FALSE(outsideHad);

    // A disabled node neither sets a box for its own children nor cuts the boxes below it. The
    // inner box is therefore whole again, and the probe directly under the outer node finds none.
    outer->setClippingEnabled(false);
    stepFrames(1, 1.f / 60);
    EXPECT_EQ(seenInner, Rect(250, 70, 100, 200));
    EXPECT_FALSE(outerHad);
}

// --- programs

TEST_F(NodeKindsTest, ShaderCacheKnowsTheBuiltInPrograms) {
    ShaderCache* shaders = ShaderCache::getInstance();
    const char* keys[] = {kShaderPositionTextureColor, kShaderPositionTextureColorAlphaTest, kShaderPositionColor,
                          kShaderPositionTexture, kShaderPositionTextureUColor, kShaderPositionTextureA8Color,
                          kShaderPositionUColor};
    // The key is streamed so that a failure names the program that is missing.
    for (const char* key : keys) EXPECT_NE(shaders->programForKey(key), nullptr) << key;
    EXPECT_EQ(shaders->programForKey("no such program"), nullptr);
    // The two keys must give separate objects, since the alpha test value belongs to one of them
    // alone.
    EXPECT_NE(shaders->programForKey(kShaderPositionTextureColor),
              shaders->programForKey(kShaderPositionTextureColorAlphaTest));

    GLProgram* own = GLProgram::create({"u_glow"});
    shaders->addProgram(own, "glow");
    EXPECT_EQ(shaders->programForKey("glow"), own);
}

TEST_F(NodeKindsTest, AlphaTestValueIsRecordedByLocationOrName) {
    GLProgram* alphaTest = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
    ASSERT_NE(alphaTest, nullptr);
    // Neither value written below is -1, so a read that left the variable untouched could not
    // pass.
    float value = -1.f;
    EXPECT_FALSE(alphaTest->getUniformValue1f(kUniformAlphaTestValue, value));

    const int location = alphaTest->getUniformLocationForName(kUniformAlphaTestValue);
    ASSERT_GE(location, 0);
    alphaTest->setUniformLocationWith1f(location, 0.f);
    ASSERT_TRUE(alphaTest->getUniformValue1f(location, value));
    EXPECT_EQ(value, 0.f);
    alphaTest->setUniformLocationWith1f(kUniformAlphaTestValue, 0.5f);
    ASSERT_TRUE(alphaTest->getUniformValue1f(kUniformAlphaTestValue, value));
    EXPECT_EQ(value, 0.5f);

    // Unknown uniforms are ignored, as the graphics library does.
    EXPECT_EQ(alphaTest->getUniformLocationForName("u_missing"), -1);
    // -1 is what the lookup returns for an unknown name, so a caller may pass its result on
    // without checking it.
    alphaTest->setUniformLocationWith1f(-1, 3.f);
    alphaTest->setUniformLocationWith1f("u_missing", 3.f);
    EXPECT_FALSE(alphaTest->getUniformValue1f("u_missing", value));
    EXPECT_EQ(ShaderCache::getInstance()->programForKey(kShaderPositionTextureColor)
                  ->getUniformLocationForName(kUniformAlphaTestValue),
              -1);

    // A rebuilt surface forgets the values; the program object stays.
    ShaderCache::getInstance()->reloadDefaultShaders();
    // Pointers taken before the reload stay good, but whoever set a uniform has to set it again.
    EXPECT_EQ(ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest), alphaTest);
    EXPECT_FALSE(alphaTest->getUniformValue1f(kUniformAlphaTestValue, value));
}

}  // namespace
