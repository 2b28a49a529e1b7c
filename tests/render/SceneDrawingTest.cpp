// A small scene drawn and read back at chosen points: draw order, depth against the alpha test, opacity, tint,
// blend functions, flips, a rotated sheet frame, clipping, scissor boxes, atlas labels, nine slices and points.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/ScissorNode.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/input/ScrollView.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"

using namespace engine;
using namespace render_test;

namespace {


class SceneDrawingTest : public render_test::RenderTest {
protected:
    Sprite* sprite(Texture2D* texture, float x, float y, int z = 0) {
        Sprite* s = Sprite::createWithTexture(texture);
        EXPECT_NE(s, nullptr);
        s->setPosition(x, y);
        scene->addChild(s, z);
        return s;
    }
    Texture2D* solid(const std::string& key, const Color4B& color, int side = 20) {
        return render_test::solidTexture(key, side, side, color);
    }
    // Left half transparent, right half of the colour.
    Texture2D* halfTransparent(const std::string& key, const Color4B& color, int side = 20) {
        return render_test::makeTexture(key, side, side, [=](int x, int) { return x < side / 2 ? kClear : color; });
    }
};

TEST_F(SceneDrawingTest, SiblingsDrawByZThenByArrival) {
    sprite(solid("red", kRed), 50, 50, 1);
    sprite(solid("green", kGreen), 60, 50, 0);  // later but lower z: under red
    sprite(solid("blue", kBlue), 40, 50, 1);    // same z as red, later: over it
    const Picture p = render();
    EXPECT_TRUE(near(p.at(58, 50), kRed));   // red over green
    EXPECT_TRUE(near(p.at(65, 50), kGreen));
    EXPECT_TRUE(near(p.at(45, 50), kBlue));  // blue over red
    EXPECT_TRUE(near(p.at(5, 5), kBlack));   // the cleared screen
}

TEST_F(SceneDrawingTest, DepthDecidesWhatIsInFrontAndTheAlphaTestLetsTheBackShowThrough) {
    struct Case {
        const char* name;
        bool depthTest;
        bool alphaTest;
        Color4B behindTheHole;   // where the near sprite is transparent
        Color4B behindTheColour;  // where it is red
    };
    const std::vector<Case> cases = {
        {"alpha test", true, true, kBlue, kRed},
        // Transparent texels still write their depth: the far sprite is hidden even there.
        {"no alpha test", true, false, kBlack, kRed},
        {"no depth test", false, true, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Director::getInstance()->setDepthTest(c.depthTest);
        // The near one is drawn first: only the depth buffer keeps it in front.
        Sprite* nearSprite = sprite(halfTransparent("holed", kRed), 100, 50, -1);
        nearSprite->setVertexZ(-10.f);
        if (c.alphaTest) {
            GLProgram* program = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
            program->setUniformLocationWith1f(kUniformAlphaTestValue, 0.f);
            nearSprite->setShaderProgram(program);
        }
        sprite(solid("far", kBlue, 40), 100, 50, 0)->setVertexZ(-50.f);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(95, 50), c.behindTheHole));
        EXPECT_TRUE(near(p.at(105, 50), c.behindTheColour));
        EXPECT_TRUE(near(p.at(85, 50), kBlue));  // the far sprite alone
    }
}

TEST_F(SceneDrawingTest, BatchedSpritesTakeTheBatchProgramAndSortByDepth) {
    Texture2D* sheet = halfTransparent("fish", kRed);
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet);
    GLProgram* alphaTest = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
    alphaTest->setUniformLocationWith1f(kUniformAlphaTestValue, 0.f);
    batch->setShaderProgram(alphaTest);
    scene->addChild(batch);
    Sprite* front = Sprite::createWithTexture(sheet);
    front->setPosition(100, 50);
    front->setVertexZ(-10.f);
    batch->addChild(front);
    LayerColor* back = LayerColor::create(kGreen);
    back->setVertexZ(-100.f);
    scene->addChild(back, 1);  // drawn later, farther
    const Picture p = render();
    EXPECT_TRUE(near(p.at(105, 50), kRed));
    EXPECT_TRUE(near(p.at(95, 50), kGreen));  // no depth written by the discarded half
}

TEST_F(SceneDrawingTest, OpacityAndTintColourThePicture) {
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255)), -1);
    Sprite* grey = sprite(solid("white", kWhite), 30, 50);
    grey->setColor(Color3B(0, 0, 0));
    grey->setOpacity(128);
    Sprite* red = sprite(solid("white", kWhite), 70, 50);
    red->setColor(Color3B(255, 0, 0));
    Sprite* faint = sprite(solid("white", kWhite), 110, 50);
    faint->setColor(Color3B(0, 0, 255));
    faint->setOpacity(128);
    const Picture p = render();
    // Premultiplied: the tint is scaled by the opacity, the background by one minus it.
    EXPECT_TRUE(near(p.at(30, 50), Color4B(127, 127, 127, 255)));
    EXPECT_TRUE(near(p.at(70, 50), kRed));
    EXPECT_TRUE(near(p.at(110, 50), Color4B(127, 127, 255, 255)));
}

TEST_F(SceneDrawingTest, PartialOpacityOverBlackIsPremultiplied) {
    // Over black only the source counts, so a colour left unscaled by its opacity shows at full strength.
    Sprite* red = sprite(solid("white", kWhite), 30, 50);
    red->setColor(Color3B(255, 0, 0));
    red->setOpacity(128);
    Sprite* teal = sprite(solid("white", kWhite), 70, 50);
    teal->setColor(Color3B(0, 200, 100));
    teal->setOpacity(64);
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 128), 20.f, 20.f);
    layer->setPosition(100, 40);
    scene->addChild(layer);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(30, 50), Color4B(128, 0, 0, 255)));
    EXPECT_TRUE(near(p.at(70, 50), Color4B(0, 50, 25, 255)));
    EXPECT_TRUE(near(p.at(110, 50), Color4B(0, 0, 128, 255)));
}

TEST_F(SceneDrawingTest, PixelCentresDecideTheCoverageAndUnitScaleSamplesEachTexelOnce) {
    // Every texel its own colour; rows of the picture from the top.
    auto texel = [](int x, int y) {
        return Color4B(static_cast<std::uint8_t>(40 + 50 * x), static_cast<std::uint8_t>(60 + 60 * y), 255, 255);
    };
    Texture2D* grid = render_test::makeTexture("grid", 4, 3, texel);
    Sprite* exact = Sprite::createWithTexture(grid);
    ASSERT_NE(exact, nullptr);
    exact->setAnchorPoint(Vec2(0.f, 0.f));
    exact->setPosition(10, 20);
    scene->addChild(exact);
    // Solid quads with edges off the pixel grid: a pixel is covered when its centre lies inside,
    // the left and bottom edges included, the right and top ones not.
    struct Edge {
        float x, y;
        int firstColumn, firstRow;
    };
    const Edge edges[] = {{40.5f, 20.5f, 40, 20}, {60.2f, 20.2f, 60, 20}, {80.6f, 20.6f, 81, 21}};
    for (const Edge& e : edges) {
        Sprite* box = Sprite::createWithTexture(solid("white4", kWhite, 4));
        ASSERT_NE(box, nullptr);
        box->setAnchorPoint(Vec2(0.f, 0.f));
        box->setPosition(e.x, e.y);
        scene->addChild(box);
    }
    const Picture p = render();
    for (int y = 19; y <= 23; ++y) {
        for (int x = 9; x <= 14; ++x) {
            SCOPED_TRACE(testing::Message() << "texel grid at " << x << "," << y);
            const bool inside = x >= 10 && x < 14 && y >= 20 && y < 23;
            // The picture's top row lies at the top of the sprite.
            EXPECT_TRUE(near(p.at(x, y), inside ? texel(x - 10, 22 - y) : kBlack, 0));
        }
    }
    for (const Edge& e : edges) {
        for (int y = e.firstRow - 1; y <= e.firstRow + 4; ++y) {
            for (int x = e.firstColumn - 1; x <= e.firstColumn + 4; ++x) {
                SCOPED_TRACE(testing::Message() << "quad at " << e.x << ": pixel " << x << "," << y);
                const bool inside = x >= e.firstColumn && x < e.firstColumn + 4 && y >= e.firstRow &&
                                    y < e.firstRow + 4;
                EXPECT_EQ(p.at(x, y).r > 0, inside);
            }
        }
    }
}

TEST_F(SceneDrawingTest, EachBlendFunctionMixesAsTheGraphicsLibraryDoes) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B expected;  // half-transparent red (premultiplied 128, 0, 0, 128) over opaque (0, 64, 255)
    };
    const std::vector<Case> cases = {
        {"premultiplied", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(128, 32, 127, 255)},
        {"straight alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(64, 32, 127, 191)},
        {"additive", BlendFunc::ADDITIVE, Color4B(64, 64, 255, 255)},
        {"replace", BlendFunc::DISABLE, Color4B(128, 0, 0, 128)},
        {"cut out", BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}, Color4B(0, 32, 127, 127)},
        {"screen-like", BlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE}, Color4B(128, 64, 255, 255)},
        {"multiply", BlendFunc{GL_DST_COLOR, GL_ZERO}, Color4B(0, 0, 0, 128)},
    };
    Texture2D* halfRed = render_test::solidTexture("half red", 20, 20, Color4B(255, 0, 0, 128));
    // Into a render texture, which keeps the alpha channel the screen does not show.
    RenderTexture* target = RenderTexture::create(40, 40);
    ASSERT_NE(target, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::createWithTexture(halfRed);
        s->setPosition(20, 20);
        s->setBlendFunc(c.blend);
        target->beginWithClear(0.f, 64.f / 255.f, 1.f, 1.f);
        s->visit();
        target->end();
        Image image;
        ASSERT_TRUE(target->newImage(&image));
        EXPECT_TRUE(near(pictureOf(image).at(20, 20), c.expected));
        EXPECT_TRUE(near(pictureOf(image).at(2, 2), Color4B(0, 64, 255, 255)));
    }
}

TEST_F(SceneDrawingTest, FlipsAndARotatedSheetFrameShowThePictureTheRightWayRound) {
    // Quarters of the picture, top row first: red | green over blue | white.
    auto quarters = [](int x, int y) { return y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite); };
    Texture2D* picture = render_test::makeTexture("quarters", 20, 20, quarters);
    struct Case {
        const char* name;
        bool flipX, flipY;
        Color4B topLeft, bottomRight;
    };
    const std::vector<Case> cases = {
        {"upright", false, false, kRed, kWhite},
        {"flipped x", true, false, kGreen, kBlue},
        {"flipped y", false, true, kBlue, kGreen},
        {"flipped both", true, true, kWhite, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* s = sprite(picture, 100, 50);
        s->setFlipX(c.flipX);
        s->setFlipY(c.flipY);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(95, 55), c.topLeft));
        EXPECT_TRUE(near(p.at(105, 45), c.bottomRight));
    }

    // A 30 × 10 frame stored turned clockwise in its sheet (10 wide, 30 tall): the upright picture's left
    // third red, the rest green, so the sheet's top 10 rows are red.
    Texture2D* sheet = render_test::makeTexture("turned sheet", 16, 40, [](int x, int y) {
        if (x < 2 || x >= 12 || y < 4 || y >= 34) return kBlue;  // around the frame
        return y < 14 ? kRed : kGreen;
    });
    SpriteFrame* frame = SpriteFrame::create(sheet, Rect(2, 4, 30, 10), true, Vec2(), Size(30, 10));
    scene->removeAllChildren();
    Sprite* turned = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(turned, nullptr);
    turned->setPosition(100, 50);
    scene->addChild(turned);
    Picture p = render();
    EXPECT_TRUE(near(p.at(88, 50), kRed));     // left third
    EXPECT_TRUE(near(p.at(100, 50), kGreen));  // middle
    EXPECT_TRUE(near(p.at(112, 53), kGreen));
    EXPECT_TRUE(near(p.at(100, 56), kBlack));  // 10 tall only
    turned->setFlipX(true);
    p = render();
    EXPECT_TRUE(near(p.at(112, 50), kRed));
    EXPECT_TRUE(near(p.at(88, 50), kGreen));
}

TEST_F(SceneDrawingTest, ClippingShowsChildrenOnlyWhereTheStencilDrawsOrInvertedWhereItDoesNot) {
    struct Case {
        const char* name;
        bool inverted;
        float threshold;
        Color4B opaquePart, transparentPart, outside;
    };
    const Color4B kYellow(255, 255, 0, 255);
    const std::vector<Case> cases = {
        {"whole rectangle", false, 1.f, kYellow, kYellow, kBlack},
        {"by alpha", false, 0.f, kYellow, kBlack, kBlack},
        {"inverted rectangle", true, 1.f, kBlack, kBlack, kYellow},
        {"inverted by alpha", true, 0.f, kBlack, kYellow, kYellow},
    };
    Texture2D* stencilPicture = halfTransparent("stencil", kWhite, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* stencil = Sprite::createWithTexture(stencilPicture);
        stencil->setPosition(100, 50);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(LayerColor::create(kYellow));
        scene->addChild(clip);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(110, 50), c.opaquePart));
        EXPECT_TRUE(near(p.at(90, 50), c.transparentPart));
        EXPECT_TRUE(near(p.at(20, 50), c.outside));
    }
}

TEST_F(SceneDrawingTest, NestedClippingKeepsTheOuterCut) {
    Sprite* outerStencil = Sprite::createWithTexture(solid("outer", kWhite, 40));
    outerStencil->setPosition(100, 50);
    ClippingNode* outer = ClippingNode::create(outerStencil);
    Sprite* innerStencil = Sprite::createWithTexture(solid("inner", kWhite, 40));
    innerStencil->setPosition(120, 50);  // overlaps the right half of the outer one
    ClippingNode* inner = ClippingNode::create(innerStencil);
    inner->addChild(LayerColor::create(kGreen));
    outer->addChild(inner);
    scene->addChild(outer);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(110, 50), kGreen));  // in both
    EXPECT_TRUE(near(p.at(90, 50), kBlack));   // outer only
    EXPECT_TRUE(near(p.at(130, 50), kBlack));  // inner only
}

TEST_F(SceneDrawingTest, AScissorNodeCutsItsSubtreeToItsRectangle) {
    ScissorNode* scissor = ScissorNode::create();
    scissor->setPosition(20, 20);
    scissor->setClippingRect(Rect(0, 0, 50, 30));
    scissor->addChild(LayerColor::create(kBlue));
    scene->addChild(scissor);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(25, 25), kBlue));
    EXPECT_TRUE(near(p.at(69, 49), kBlue));
    EXPECT_TRUE(near(p.at(71, 25), kBlack));
    EXPECT_TRUE(near(p.at(25, 51), kBlack));
    EXPECT_TRUE(near(p.at(15, 15), kBlack));
}

TEST_F(SceneDrawingTest, AScrollViewShowsItsContentOnlyInsideTheView) {
    for (bool clipping : {true, false}) {
        SCOPED_TRACE(clipping ? "clipping" : "not clipping");
        scene->removeAllChildren();
        ScrollView* view = ScrollView::create(Size(60, 40));
        view->setPosition(50, 30);  // x 50 to 110, y 30 to 70
        view->setClippingToBounds(clipping);
        view->getContainer()->addChild(LayerColor::create(kGreen, 150, 100));
        scene->addChild(view);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(80, 50), kGreen));
        EXPECT_TRUE(near(p.at(130, 50), clipping ? kBlack : kGreen));
        EXPECT_TRUE(near(p.at(80, 80), clipping ? kBlack : kGreen));
    }
}

TEST_F(SceneDrawingTest, AFadeDrawsItsColourOverTheScenesAtItsOpacity) {
    scene->addChild(LayerColor::create(kWhite));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(kBlue));
    TransitionFade* fade = TransitionFade::create(1.f, next, Color3B(0, 0, 0));
    Director::getInstance()->replaceScene(fade);
    Director::getInstance()->mainLoop(0.f);    // the fade starts
    Director::getInstance()->mainLoop(0.25f);  // a quarter: half way to black over the old scene
    EXPECT_EQ(fade->getFadeOpacity(), 128);
    EXPECT_TRUE(near(render().at(100, 50), Color4B(127, 127, 127, 255)));
    Director::getInstance()->mainLoop(0.5f);   // three quarters: the new scene, half way back
    EXPECT_TRUE(near(render().at(100, 50), Color4B(0, 0, 127, 255)));
}

TEST_F(SceneDrawingTest, AnAtlasLabelDrawsTheCellOfEachCharacter) {
    // Cells of 8 × 10 for '0' to '3', two a row: red, green / blue, white.
    const Color4B cells[4] = {kRed, kGreen, kBlue, kWhite};
    const std::string file = dir + "/digits.png";
    render_test::writePng(file, 16, 20, [&](int x, int y) { return cells[(y / 10) * 2 + x / 8]; });
    LabelAtlas* digits = LabelAtlas::create("31x0", file, 8, 10, '0');
    ASSERT_NE(digits, nullptr);
    digits->setPosition(40, 20);
    scene->addChild(digits);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(44, 25), kWhite));  // '3'
    EXPECT_TRUE(near(p.at(52, 25), kGreen));  // '1'
    EXPECT_TRUE(near(p.at(60, 25), kBlack));  // 'x' has no cell
    EXPECT_TRUE(near(p.at(68, 25), kRed));    // '0'
    EXPECT_TRUE(near(p.at(76, 25), kBlack));  // past the end
}

TEST_F(SceneDrawingTest, NineSlicesKeepTheCornersAndStretchTheMiddle) {
    // A 30 × 30 picture: a 10-pixel red frame around a green centre.
    Texture2D* picture = render_test::makeTexture("panel", 30, 30, [](int x, int y) {
        return (x < 10 || x >= 20 || y < 10 || y >= 20) ? kRed : kGreen;
    });
    SpriteFrame* frame = SpriteFrame::create(picture, Rect(0, 0, 30, 30));
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(frame, Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(100, 60));
    panel->setPosition(100, 50);  // from (50, 20) to (150, 80)
    scene->addChild(panel);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(55, 25), kRed));      // a corner keeps 10 pixels
    EXPECT_TRUE(near(p.at(64, 34), kGreen));    // inside the corner (filtering blends the seam)
    EXPECT_TRUE(near(p.at(100, 50), kGreen));   // the stretched centre
    EXPECT_TRUE(near(p.at(100, 75), kRed));     // the stretched top edge
    EXPECT_TRUE(near(p.at(145, 50), kRed));     // the stretched right edge
    EXPECT_TRUE(near(p.at(151, 50), kBlack));
}

// Cap insets are a rectangle of the picture as texture rectangles are, y from its top: their y is the height of
// the top row of slices.
TEST_F(SceneDrawingTest, NineSliceCapInsetsCountTheirYFromThePicturesTop) {
    // 30 × 40, from the top: 10 rows of red, 10 of green (the centre slice), 20 of blue.
    Texture2D* picture = render_test::makeTexture("bands", 30, 40, [](int, int y) {
        return y < 10 ? kRed : (y < 20 ? kGreen : kBlue);
    });
    Scale9Sprite* panel =
        Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(picture, Rect(0, 0, 30, 40)), Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getInsetTop(), 10.f);
    EXPECT_EQ(panel->getInsetBottom(), 20.f);
    panel->setPreferredSize(Size(30, 100));
    panel->setPosition(100, 50);  // y 0 to 100
    scene->addChild(panel);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(100, 95), kRed));    // the top row keeps 10 pixels
    EXPECT_TRUE(near(p.at(100, 50), kGreen));  // the stretched centre
    EXPECT_TRUE(near(p.at(100, 5), kBlue));    // the bottom row keeps 20
    EXPECT_TRUE(near(p.at(100, 17), kBlue));
}

TEST_F(SceneDrawingTest, ParticlesDrawWhereTheyMovedAndFreeOnesStayBehindTheEmitter) {
    struct Case {
        const char* name;
        ParticleSystem::PositionType type;
        int drawnX;  // after 0.2 s at 100 units a second, with the emitter moved from x 60 to 90
    };
    const std::vector<Case> cases = {
        {"free", ParticleSystem::PositionType::FREE, 80},
        {"grouped", ParticleSystem::PositionType::GROUPED, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(1);
        ASSERT_NE(particles, nullptr);
        particles->setTexture(solid("spark", kWhite, 8));
        particles->setLife(10.f);
        particles->setEmissionRate(100.f);
        particles->setStartSize(6.f);
        particles->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
        particles->setStartColor({0.f, 1.f, 0.f, 1.f});
        particles->setEndColor({0.f, 1.f, 0.f, 1.f});
        particles->setSpeed(100.f);
        particles->setAngle(0.f);
        particles->setPositionType(c.type);
        particles->setPosition(60, 50);
        scene->addChild(particles);
        particles->update(0.02f);  // one particle leaves at (60, 50)
        ASSERT_EQ(particles->getParticleCount(), 1u);
        particles->setPosition(90, 50);
        particles->update(0.2f);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(c.drawnX, 50), kGreen, 2));
        EXPECT_TRUE(near(p.at(c.drawnX + 6, 50), kBlack));
        EXPECT_TRUE(near(p.at(c.drawnX - 6, 50), kBlack));
    }
}

TEST_F(SceneDrawingTest, ParticlesTakeTheSystemsProgram) {
    for (bool alphaTest : {true, false}) {
        SCOPED_TRACE(alphaTest ? "alpha test" : "no alpha test");
        scene->removeAllChildren();
        ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(1);
        ASSERT_NE(particles, nullptr);
        particles->setTexture(halfTransparent("holed spark", kRed));
        particles->setLife(10.f);
        particles->setEmissionRate(100.f);
        particles->setStartSize(20.f);
        particles->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
        particles->setStartColor({1.f, 1.f, 1.f, 1.f});
        particles->setEndColor({1.f, 1.f, 1.f, 1.f});
        particles->setSpeed(0.f);
        particles->setPosition(100, 50);
        particles->setVertexZ(-10.f);
        if (alphaTest) {
            GLProgram* program = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
            program->setUniformLocationWith1f(kUniformAlphaTestValue, 0.f);
            particles->setShaderProgram(program);
        }
        scene->addChild(particles);
        LayerColor* back = LayerColor::create(kGreen);
        back->setVertexZ(-100.f);
        scene->addChild(back, 1);  // drawn later, farther
        particles->update(0.02f);
        ASSERT_EQ(particles->getParticleCount(), 1u);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(105, 50), kRed));
        // The transparent half writes no depth only when the program discards it.
        EXPECT_TRUE(near(p.at(95, 50), alphaTest ? kGreen : kBlack));
    }
}

TEST_F(SceneDrawingTest, BrokenTransformsDrawNothing) {
    const float kInfinity = std::numeric_limits<float>::infinity();
    for (float scale : {std::numeric_limits<float>::quiet_NaN(), kInfinity, -kInfinity, 1e-30f}) {
        SCOPED_TRACE(scale);
        scene->removeAllChildren();
        Sprite* broken = sprite(solid("red", kRed), 100, 50);
        broken->setScale(scale);
        broken->setRotation(scale);
        const Picture p = render();
        EXPECT_TRUE(near(p.at(100, 50), kBlack));
        EXPECT_TRUE(near(p.at(2, 2), kBlack));
    }
    // Squashed flat and turned, the sprite is a diagonal line: nothing beside the line is covered.
    scene->removeAllChildren();
    Sprite* flat = sprite(solid("red", kRed), 10, 10);
    flat->setScaleX(0.f);
    flat->setRotation(45.f);
    const Picture squashed = render();
    EXPECT_TRUE(near(squashed.at(4, 14), kBlack));
    EXPECT_TRUE(near(squashed.at(14, 4), kBlack));
    // A huge but finite one simply covers the screen.
    scene->removeAllChildren();
    sprite(solid("red", kRed), 100, 50)->setScale(1e6f);
    EXPECT_TRUE(near(render().at(2, 2), kRed));
}

// A rectangle far wider than its texture, drawn small: past the texture's edge the sampling keeps to its last
// column, however far along the row it runs.
TEST_F(SceneDrawingTest, ARectangleFarPastItsTextureKeepsToTheEdgeColumn) {
    Texture2D* sheet = render_test::makeTexture("edge", 16, 16, [](int x, int) { return x < 8 ? kRed : kGreen; });
    Sprite* wide = Sprite::createWithTexture(sheet, Rect(0.f, 0.f, 64000.f, 16.f), false);
    ASSERT_NE(wide, nullptr);
    wide->setAnchorPoint(Vec2(0.f, 0.f));
    wide->setScaleX(1.f / 400.f);  // 160 pixels wide, 400 texels a pixel
    wide->setScaleY(2.f);
    wide->setPosition(20, 40);
    scene->addChild(wide);
    const Picture p = render();
    for (int x : {21, 100, 175}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(p.at(x, 50), kGreen, 2));
    }
    EXPECT_TRUE(near(p.at(185, 50), kBlack));
}

TEST_F(SceneDrawingTest, PointsAreSquaresOfThePointSize) {
    DrawPrimitives* draw = DrawPrimitives::getInstance();
    draw->resetForTests();
    // Drawn while the picture is being drawn, as a node's visit would.
    class Dots : public Node {
    public:
        void draw() override {
            DrawPrimitives::getInstance()->setPointSize(6.f);
            DrawPrimitives::getInstance()->setDrawColor(Color4B(255, 0, 255, 255));
            DrawPrimitives::getInstance()->drawPoints({Vec2(50, 50), Vec2(150, 50)});
        }
    };
    Dots* dots = new Dots();
    scene->addChild(dots);
    dots->release();
    const Picture p = render();
    EXPECT_TRUE(near(p.at(48, 52), Color4B(255, 0, 255, 255)));
    EXPECT_TRUE(near(p.at(152, 47), Color4B(255, 0, 255, 255)));
    EXPECT_TRUE(near(p.at(54, 50), kBlack));
    draw->resetForTests();
}

}  // namespace
