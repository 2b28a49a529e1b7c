/*
 * Checks how a sprite takes its picture, size and offset from a frame, a file or a texture, and
 * how a batch node holds its children to one texture. The fixture loads a small sheet into the
 * shared frame cache and writes a second, plain picture that tests load themselves. Frames and
 * textures are compared by pointer, which shows whether they are shared or made anew. Where
 * reference counts are checked, the caches are emptied first, so that only the sprite's own holds
 * remain.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

using namespace engine;
using draw_test::DrawTest;
using draw_test::SheetFrame;

namespace {

class SpriteTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // The path doubles as the key of the sheet's texture in the texture cache, so tests use it
        // to find or remove that texture.
        sheetPicture = dir.file("fish.png");
        draw_test::writePng(sheetPicture, 64, 32);
        // A trimmed frame sits in a larger original picture.
        draw_test::writeSheet(dir.file("fish.plist"), "fish.png",
                              {{"ayu_0.png", Rect(0, 0, 20, 10), Size(24, 16), Vec2(1, -2)},
                               {"ayu_1.png", Rect(20, 0, 24, 16), Size(24, 16), Vec2()}});
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("fish.plist")));
        // Only written, not loaded, so the first sprite made from it brings it into the cache.
        plainPicture = dir.file("plain.png");
        draw_test::writePng(plainPicture, 30, 40);
    }

    // Gives the cache's own object without taking a reference, so it finds nothing of the sheet
    // once the frames are removed.
    SpriteFrame* frame(const char* name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); }

    std::string sheetPicture;
    std::string plainPicture;
};

TEST_F(SpriteTest, MissingSourcesGiveNull) {
    // Must exist before the failing call, or the message would be missed.
    LogCapture log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_TRUE(log.contains("Sprite", "no_such_frame.png"));
    EXPECT_EQ(Sprite::create(dir.file("missing.png")), nullptr);
    EXPECT_EQ(Sprite::create(dir.file("missing.png"), Rect(0, 0, 4, 4)), nullptr);
    // A null frame or texture gives null too, so the result of a failed lookup can be passed
    // straight on.
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr, Rect(0, 0, 4, 4)), nullptr);
}

TEST_F(SpriteTest, FrameGivesOriginalSizeAsContentSize) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ayu_0.png");
    ASSERT_NE(sprite, nullptr);
    // Layout works with the untrimmed size of 24 by 16, while only the 20 by 10 piece is taken
    // from the texture.
    EXPECT_EQ(sprite->getContentSize(), Size(24, 16));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTexture(), frame("ayu_0.png")->getTexture());
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("ayu_0.png")));
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("ayu_1.png")));
    EXPECT_EQ(sprite->displayFrame(), frame("ayu_0.png"));
    // The trimmed picture is centred in its original size, then shifted.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(2 + 1, 3 - 2));
    // A flip mirrors the shift but not the centring margin, which is the same on both sides: x
    // becomes 2 - 1 = 1 and y does not change.
    sprite->setFlipX(true);
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(2 - 1, 3 - 2));
}

TEST_F(SpriteTest, PictureFileShowsAllOfIt) {
    Sprite* whole = Sprite::create(plainPicture);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), Size(30, 40));
    EXPECT_EQ(whole->getTexture(), TextureCache::getInstance()->textureForKey(plainPicture));

    Sprite* piece = Sprite::create(plainPicture, Rect(5, 5, 10, 12));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getContentSize(), Size(10, 12));
    // The second sprite of the same file shares the cached texture.
    EXPECT_EQ(piece->getTexture(), whole->getTexture());

    Sprite* fromTexture = Sprite::createWithTexture(whole->getTexture(), Rect(1, 2, 3, 4));
    ASSERT_NE(fromTexture, nullptr);
    EXPECT_EQ(fromTexture->getTextureRect(), Rect(1, 2, 3, 4));
    // Setting the piece by hand also resizes the sprite to it.
    fromTexture->setTextureRect(Rect(0, 0, 7, 9));
    EXPECT_EQ(fromTexture->getContentSize(), Size(7, 9));
}

TEST_F(SpriteTest, TextureOutlivesItsRemovalFromTheCaches) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ayu_0.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    Texture2D* texture = sprite->getTexture();

    TextureCache::getInstance()->removeTextureForKey(sheetPicture);
    // Cached frames hold the texture as well, so removing it from the texture cache alone would
    // leave the count above 2 because of ayu_1.png.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(sheetPicture), nullptr);
    // The sprite holds the texture and the frame, which holds it too.
    EXPECT_EQ(texture->getReferenceCount(), 2u);
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 64);

    // Showing a frame of another picture lets the old one go.
    Sprite* other = Sprite::create(plainPicture);
    ASSERT_NE(other, nullptr);
    // Without this reference the texture would be freed by the switch below, and its count could
    // not be read. The 1 found afterwards is the test's own.
    texture->retain();
    // A sprite made from a file also has a frame, one that covers its whole picture, so the
    // content size becomes 30 by 40.
    sprite->setDisplayFrame(other->displayFrame());
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    texture->release();
    EXPECT_EQ(sprite->getContentSize(), Size(30, 40));
}

TEST_F(SpriteTest, DisplayFrameSwitchesPieceAndKeepsFrame) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ayu_0.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setDisplayFrame(frame("ayu_1.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(20, 0, 24, 16));
    EXPECT_EQ(sprite->displayFrame(), frame("ayu_1.png"));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame("ayu_1.png")));
    sprite->setSpriteFrame(nullptr);  // ignored
    EXPECT_EQ(sprite->displayFrame(), frame("ayu_1.png"));

    // A hand-set piece is no longer that frame; the frame made for it shows that piece.
    sprite->setTextureRect(Rect(0, 0, 8, 8));
    EXPECT_FALSE(sprite->isFrameDisplayed(frame("ayu_1.png")));
    SpriteFrame* made = sprite->displayFrame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRect(), Rect(0, 0, 8, 8));
    EXPECT_TRUE(sprite->isFrameDisplayed(made));
}

TEST_F(SpriteTest, KeepsFlipsColourBlendAndProgram) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("ayu_0.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    sprite->setFlipX(true);
    sprite->setFlipY(true);
    EXPECT_TRUE(sprite->isFlipX());
    // isFlipY and isFlippedY are two spellings that report the same setting.
    EXPECT_TRUE(sprite->isFlippedY());
    sprite->setOpacity(180);
    sprite->setColor(Color3B(1, 2, 3));
    EXPECT_EQ(sprite->getOpacity(), 180);
    EXPECT_EQ(sprite->getColor(), Color3B(1, 2, 3));

    // Sprites start with the premultiplied blend function, so a caller that wants another has to
    // set it after creation.
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA}));

    ShaderCache* shaders = ShaderCache::getInstance();
    EXPECT_EQ(sprite->getShaderProgram(), shaders->programForKey(kShaderPositionTextureColor));
    GLProgram* alphaTest = shaders->programForKey(kShaderPositionTextureColorAlphaTest);
    sprite->setShaderProgram(alphaTest);
    EXPECT_EQ(sprite->getShaderProgram(), alphaTest);
    // Drawing makes the sprite's program current.
    scene->addChild(sprite);
    // Read after the program is set and just before the frame, so the one extra use comes from
    // drawing the sprite once.
    const unsigned uses = alphaTest->getUseCount();
    stepFrames(1, 1.f / 60);
    EXPECT_EQ(alphaTest->getUseCount(), uses + 1);
}

TEST_F(SpriteTest, EmptySpriteHasNoTexture) {
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    // There is no picture to make a frame from, so callers must expect null here.
    EXPECT_EQ(sprite->displayFrame(), nullptr);
}

// --- batch nodes

TEST_F(SpriteTest, BatchNodeFromMissingPictureIsNull) {
    EXPECT_EQ(SpriteBatchNode::create(dir.file("missing.png"), 100), nullptr);
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, BatchNodeTakesOnlySpritesOfItsTexture) {
    // A capacity of 1 is only a starting size: the second sprite makes the batch grow, and the
    // check below asks for room for at least 2.
    SpriteBatchNode* batch = SpriteBatchNode::create(sheetPicture, 1);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getTexture(), frame("ayu_0.png")->getTexture());

    Sprite* same = Sprite::createWithSpriteFrameName("ayu_0.png");
    Sprite* sameToo = Sprite::createWithSpriteFrameName("ayu_1.png");
    batch->addChild(same);
    // 2 is the drawing order and 7 the tag by which the child is found below.
    batch->addChild(sameToo, 2, 7);
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    EXPECT_EQ(same->getBatchNode(), batch);
    EXPECT_EQ(batch->getChildByTag(7), sameToo);
    EXPECT_GE(batch->getCapacity(), 2u);

    // Capture begins after the two accepted sprites, so the messages found belong to the refused
    // calls that follow.
    LogCapture log;
    Sprite* foreign = Sprite::create(plainPicture);
    batch->addChild(foreign);
    batch->addChild(Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 2u);
    // A refused sprite is left untouched, with no parent and no batch, and can still be added
    // elsewhere.
    EXPECT_EQ(foreign->getParent(), nullptr);
    EXPECT_EQ(foreign->getBatchNode(), nullptr);
    EXPECT_TRUE(log.contains("SpriteBatchNode", "another texture"));
    EXPECT_TRUE(log.contains("SpriteBatchNode", "only sprites"));

    // A sprite in the batch keeps the batch's picture.
    same->setDisplayFrame(foreign->displayFrame());
    // The batch draws with a single texture, so a frame of another picture is refused with a log
    // entry, and the sprite goes on showing its old frame.
    EXPECT_EQ(same->getTexture(), batch->getTexture());
    EXPECT_TRUE(same->isFrameDisplayed(frame("ayu_0.png")));
    EXPECT_TRUE(log.contains("Sprite", "batch node"));
}

TEST_F(SpriteTest, BatchNodeKeepsBlendAndProgram) {
    // The capacity may be left out; a default is used then.
    SpriteBatchNode* batch = SpriteBatchNode::create(sheetPicture);
    ASSERT_NE(batch, nullptr);
    GLProgram* alphaTest = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
    // Program and blend function are set on the batch itself, whose children are drawn together.
    batch->setShaderProgram(alphaTest);
    batch->setBlendFunc({GL_ONE_MINUS_DST_COLOR, GL_ONE});
    EXPECT_EQ(batch->getShaderProgram(), alphaTest);
    EXPECT_EQ(batch->getBlendFunc(), (BlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE}));
}

}  // namespace
