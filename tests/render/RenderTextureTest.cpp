// Render textures: cleared, drawn into, nested, drawn into one another and on screen, and saved as PNG and JPEG
// in the writable directory — read back with libpng and libjpeg — or not at all.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"

using namespace engine;
using namespace render_test;

namespace {


class RenderTextureTest : public render_test::RenderTest {
protected:
    // A 64 × 32 texture: transparent black, a red square at its top-left corner (x 4 to 20, y 12 to 28).
    RenderTexture* capture() {
        RenderTexture* texture = RenderTexture::create(64, 32);
        EXPECT_NE(texture, nullptr);
        Sprite* square = Sprite::createWithTexture(render_test::solidTexture("red", 16, 16, kRed));
        square->setPosition(12, 20);
        texture->beginWithClear(0.f, 0.f, 0.f, 0.f, 1.f);
        square->visit();
        texture->end();
        return texture;
    }
    std::vector<std::string> filesIn(const std::string& directory) {
        std::vector<std::string> names;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(RenderTextureTest, ACapturedTextureSavesAsPngAndJpegTheRightWayUp) {
    RenderTexture* texture = capture();
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isDrawing());
    ASSERT_TRUE(texture->saveToFile("water_cap_7.png"));
    ASSERT_TRUE(texture->saveToFile("coralune_3.jpg"));

    Picture png;
    ASSERT_TRUE(render_test::readPng(dir + "/water_cap_7.png", &png));
    EXPECT_EQ(png.width, 64);
    EXPECT_EQ(png.height, 32);
    EXPECT_TRUE(near(png.at(12, 20), kRed, 0));
    EXPECT_TRUE(near(png.at(5, 27), kRed, 0));
    EXPECT_TRUE(near(png.at(12, 8), kClear, 0));   // below the square
    EXPECT_TRUE(near(png.at(40, 20), kClear, 0));  // beside it

    Picture jpeg;
    ASSERT_TRUE(render_test::readJpeg(dir + "/coralune_3.jpg", &jpeg));
    EXPECT_EQ(jpeg.width, 64);
    EXPECT_EQ(jpeg.height, 32);
    EXPECT_TRUE(near(jpeg.at(12, 20), kRed, 12));
    EXPECT_TRUE(near(jpeg.at(40, 8), kBlack, 12));  // the alpha is dropped: black
    EXPECT_EQ(filesIn(dir).size(), 2u);  // no temporary files left
}

// Translucent pixels saved as PNG hold their straight colour, so a picture read back and drawn again gives the
// texture it came from: edges do not darken with every save and load. The JPEG holds the picture over black.
TEST_F(RenderTextureTest, TranslucentPixelsSavedAsPngReadBackAsDrawn) {
    const std::vector<Color4B> colours = {Color4B(158, 158, 158, 92), Color4B(255, 40, 0, 200),
                                          Color4B(10, 120, 250, 17), kGreen};
    // One column of 8 × 8 pixels per colour, drawn on transparent black.
    auto draw = [&](Texture2D* picture, RenderTexture* into) {
        Sprite* sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(picture->getPixelsWide() / 2.f, picture->getPixelsHigh() / 2.f);
        into->beginWithClear(0.f, 0.f, 0.f, 0.f, 1.f);
        sprite->visit();
        into->end();
    };
    const int side = 8, width = side * static_cast<int>(colours.size());
    RenderTexture* drawn = RenderTexture::create(width, side);
    ASSERT_NE(drawn, nullptr);
    draw(render_test::makeTexture("columns", width, side, [&](int x, int) { return colours[x / side]; }), drawn);
    ASSERT_TRUE(drawn->saveToFile("thumbnail.png"));
    ASSERT_TRUE(drawn->saveToFile("thumbnail.jpg"));

    Picture png;
    ASSERT_TRUE(render_test::readPng(dir + "/thumbnail.png", &png));
    Picture jpeg;
    ASSERT_TRUE(render_test::readJpeg(dir + "/thumbnail.jpg", &jpeg));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const Color4B& c = colours[i];
        SCOPED_TRACE(testing::Message() << "colour " << i);
        const int x = static_cast<int>(i) * side + side / 2;
        // A low alpha keeps few levels of colour: within one level of the premultiplied value.
        EXPECT_TRUE(near(png.at(x, side / 2), c, 255 / c.a + 1));
        const Color4B overBlack(c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, 255);
        EXPECT_TRUE(near(jpeg.at(x, side / 2), overBlack, 12));
    }

    // Read back, loaded as a texture and drawn the same way, the picture gives the texture it came from.
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(dir + "/thumbnail.png"));
    auto* reloaded = new Texture2D();
    ASSERT_TRUE(reloaded->initWithImage(saved));
    RenderTexture* again = RenderTexture::create(width, side);
    ASSERT_NE(again, nullptr);
    draw(reloaded, again);
    reloaded->release();
    Image before, after;
    ASSERT_TRUE(drawn->newImage(&before));
    ASSERT_TRUE(again->newImage(&after));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "colour " << i);
        const int x = static_cast<int>(i) * side + side / 2;
        EXPECT_TRUE(near(pictureOf(after).at(x, side / 2), pictureOf(before).at(x, side / 2), 1));
    }
}

TEST_F(RenderTextureTest, BadNamesAndAnUnwritableDirectoryReportFailureAndLeaveNothing) {
    RenderTexture* texture = capture();
    ASSERT_NE(texture, nullptr);
    for (const char* name : {"", "../escape.png", "sub/picture.png", "picture.bmp", "picture"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(texture->saveToFile(name));
    }
    EXPECT_TRUE(filesIn(dir).empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir).parent_path() / "escape.png"));

    // A writable directory that cannot be: a regular file stands where it should be.
    const std::string blocker = dir + "/blocker";
    std::ofstream(blocker) << "x";
    FileUtils::getInstance()->setWritablePath(blocker + "/pictures");
    EXPECT_FALSE(texture->saveToFile("water_cap_1.png"));
    EXPECT_FALSE(texture->saveToFile("coralune_1.jpg"));
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"blocker"});
}

TEST_F(RenderTextureTest, ASavedPictureReplacesTheOldOneWhole) {
    RenderTexture* texture = capture();
    ASSERT_TRUE(texture->saveToFile("water_cap_2.png"));
    texture->clear(0.f, 0.f, 1.f, 1.f);
    ASSERT_TRUE(texture->saveToFile("water_cap_2.png"));
    Picture png;
    ASSERT_TRUE(render_test::readPng(dir + "/water_cap_2.png", &png));
    EXPECT_TRUE(near(png.at(12, 20), kBlue, 0));
    EXPECT_EQ(filesIn(dir).size(), 1u);
}

TEST_F(RenderTextureTest, TexturesNestAndDrawIntoOneAnotherAndOnScreen) {
    RenderTexture* inner = RenderTexture::create(20, 20);
    RenderTexture* outer = RenderTexture::create(40, 40);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(outer, nullptr);
    Sprite* red = Sprite::createWithTexture(render_test::solidTexture("red", 8, 8, kRed));
    red->setPosition(30, 30);

    outer->beginWithClear(0.f, 0.f, 1.f, 1.f);
    inner->beginWithClear(0.f, 1.f, 0.f, 1.f);  // nested: drawing goes to the inner one until it ends
    inner->end();
    red->visit();  // back in the outer one
    inner->setPosition(10, 10);  // its sprite is centred on it: x and y 0 to 20
    inner->visit();
    outer->end();
    EXPECT_FALSE(Renderer::isDrawing());

    outer->setPosition(100, 50);  // on screen: x 80 to 120, y 30 to 70
    scene->addChild(outer);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(85, 35), kGreen));
    EXPECT_TRUE(near(p.at(110, 60), kRed));
    EXPECT_TRUE(near(p.at(110, 40), kBlue));
    EXPECT_TRUE(near(p.at(125, 50), kBlack));
}

TEST_F(RenderTextureTest, DarknessWithACutOutBeam) {
    // As the aquarium darkens: black at some opacity, a beam clears it (zero, one minus source alpha).
    RenderTexture* darkness = RenderTexture::create(RenderTest::kWidth, RenderTest::kHeight);
    ASSERT_NE(darkness, nullptr);
    Sprite* beam = Sprite::createWithTexture(render_test::solidTexture("beam", 20, 100, Color4B(255, 255, 255, 255)));
    beam->setPosition(100, 50);
    beam->setBlendFunc(BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    darkness->beginWithClear(0.f, 0.f, 0.f, 0.4f);
    beam->visit();
    darkness->end();
    darkness->setPosition(RenderTest::kWidth / 2.f, RenderTest::kHeight / 2.f);

    scene->addChild(LayerColor::create(Color4B(200, 200, 200, 255)), -1);
    scene->addChild(darkness);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(100, 50), Color4B(200, 200, 200, 255)));  // under the beam
    EXPECT_TRUE(near(p.at(40, 50), Color4B(120, 120, 120, 255)));   // 0.4 black over the grey
}

// Begun in the middle of a visit (as a node's draw may), the texture still places nodes by their own transforms;
// and its projection puts a larger vertex z farther away.
TEST_F(RenderTextureTest, NodesAreDrawnByTheirOwnTransformAndDepthRunsTheOtherWay) {
    RenderTexture* texture = RenderTexture::create(40, 40);
    ASSERT_NE(texture, nullptr);
    Sprite* first = Sprite::createWithTexture(render_test::solidTexture("red", 10, 10, kRed));
    first->setPosition(10, 10);
    first->setVertexZ(-10.f);
    Sprite* second = Sprite::createWithTexture(render_test::solidTexture("green", 10, 10, kGreen));
    second->setPosition(14, 10);
    second->setVertexZ(-50.f);

    class Capturing : public Node {
    public:
        RenderTexture* texture = nullptr;
        Sprite* first = nullptr;
        Sprite* second = nullptr;
        void draw() override {
            texture->beginWithClear(0.f, 0.f, 0.f, 0.f, 1.f);
            second->visit();
            first->visit();
            texture->end();
        }
    };
    auto* capturing = new Capturing();
    capturing->texture = texture;
    capturing->first = first;
    capturing->second = second;
    capturing->setPosition(100, 30);  // would move the sprites out of the texture if it counted
    scene->addChild(capturing);
    capturing->release();
    render();

    Image image;
    ASSERT_TRUE(texture->newImage(&image));
    const Picture p = pictureOf(image);
    EXPECT_TRUE(near(p.at(7, 10), kRed, 0));
    EXPECT_TRUE(near(p.at(12, 10), kGreen, 0));  // -50 is nearer here: the later red fails the depth test
    EXPECT_TRUE(near(p.at(17, 10), kGreen, 0));
}

TEST_F(RenderTextureTest, EndWithoutBeginAndADroppedTextureLeaveNothingDrawing) {
    RenderTexture* texture = RenderTexture::create(8, 8);
    texture->end();
    EXPECT_FALSE(Renderer::isDrawing());
    texture->retain();
    AutoreleasePool::getInstance()->clear();
    texture->begin();
    EXPECT_TRUE(Renderer::isDrawing());
    texture->release();  // the last reference goes while it draws
    EXPECT_FALSE(Renderer::isDrawing());
    EXPECT_EQ(RenderTexture::create(0, 8), nullptr);
    EXPECT_EQ(RenderTexture::create(8, 100000), nullptr);
}

}  // namespace

namespace {

// A texture dropped while a later-begun one still draws leaves the stack without hanging, and the later one
// still ends into the screen.
TEST_F(RenderTextureTest, ATextureDroppedUnderAnotherBegunOneLeavesTheStack) {
    RenderTexture* under = RenderTexture::create(8, 8);
    RenderTexture* over = RenderTexture::create(8, 8);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(over, nullptr);
    under->retain();
    over->retain();
    AutoreleasePool::getInstance()->clear();
    under->begin();
    over->begin();
    under->release();
    EXPECT_TRUE(Renderer::isDrawing());
    over->end();
    EXPECT_FALSE(Renderer::isDrawing());
    over->release();
}

// Begun inside a node's drawing and dropped under a later texture, it takes its own model view with it: the node
// pops its own, and the next picture places nodes where they are.
TEST_F(RenderTextureTest, ATextureDroppedInsideANodesDrawingLeavesTheNodesTransformsBalanced) {
    class Dropping : public Node {
    public:
        RenderTexture* under = nullptr;
        RenderTexture* over = nullptr;
        void draw() override {
            if (!under) return;
            under->begin();
            over->begin();
            under->release();  // the last reference
            under = nullptr;
            over->end();
        }
    };
    auto* dropping = new Dropping();
    RenderTexture* over = RenderTexture::create(8, 8);
    dropping->under = RenderTexture::create(8, 8);
    ASSERT_NE(over, nullptr);
    ASSERT_NE(dropping->under, nullptr);
    dropping->under->retain();
    dropping->over = over;
    scene->addChild(over);
    AutoreleasePool::getInstance()->clear();
    scene->setPosition(60, 30);  // the first transform pushed, so the one a lost pop would leave behind
    scene->addChild(dropping);
    dropping->release();
    render();

    scene->setPosition(0, 0);
    scene->removeAllChildren();
    Sprite* red = Sprite::createWithTexture(render_test::solidTexture("red", 10, 10, kRed));
    red->setPosition(20, 20);
    scene->addChild(red);
    const Picture p = render();
    EXPECT_TRUE(near(p.at(20, 20), kRed));
    EXPECT_TRUE(near(p.at(80, 50), kBlack));
}

}  // namespace
