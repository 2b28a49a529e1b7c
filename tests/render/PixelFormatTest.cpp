// Sheets loaded in a 16-bit (or alpha / luminance) layout keep only the bits the layout stores, after the
// loader's premultiplication, and draw that way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

using namespace engine;
using render_test::near;

namespace {

class PixelFormatTest : public render_test::RenderTest {};

TEST_F(PixelFormatTest, TexelsAreCutToTheLayoutsBitsAndWidenedBack) {
    struct Case {
        PixelFormat format;
        Color4B opaque;     // from (0x9C, 0x5A, 0x37, 0xFF)
        Color4B halfAlpha;  // from (0xFF, 0x80, 0x00, 0x80), premultiplied first to (0x80, 0x40, 0x00, 0x80)
    };
    const std::vector<Case> cases = {
        {PixelFormat::RGBA8888, Color4B(0x9C, 0x5A, 0x37, 0xFF), Color4B(0x80, 0x40, 0x00, 0x80)},
        {PixelFormat::RGB888, Color4B(0x9C, 0x5A, 0x37, 0xFF), Color4B(0x80, 0x40, 0x00, 0xFF)},
        // 4 bits a channel: v >> 4, widened as v * 17.
        {PixelFormat::RGBA4444, Color4B(0x99, 0x55, 0x33, 0xFF), Color4B(0x88, 0x44, 0x00, 0x88)},
        // 5, 6, 5 bits: widened by repeating the top bits.
        {PixelFormat::RGB565, Color4B(0x9C, 0x59, 0x31, 0xFF), Color4B(0x84, 0x41, 0x00, 0xFF)},
        // 5 bits a colour, alpha on from 0x80.
        {PixelFormat::RGB5A1, Color4B(0x9C, 0x5A, 0x31, 0xFF), Color4B(0x84, 0x42, 0x00, 0xFF)},
        {PixelFormat::A8, Color4B(0, 0, 0, 0xFF), Color4B(0, 0, 0, 0x80)},
        // Luminance (299, 587, 114 per mille).
        {PixelFormat::I8, Color4B(0x6A, 0x6A, 0x6A, 0xFF), Color4B(0x4C, 0x4C, 0x4C, 0xFF)},
        {PixelFormat::AI88, Color4B(0x6A, 0x6A, 0x6A, 0xFF), Color4B(0x4C, 0x4C, 0x4C, 0x80)},
    };
    const std::string file = dir + "/sheet.png";
    render_test::writePng(file, 2, 1, [](int x, int) {
        return x == 0 ? Color4B(0x9C, 0x5A, 0x37, 0xFF) : Color4B(0xFF, 0x80, 0x00, 0x80);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(pixelFormatName(c.format));
        TextureCache::getInstance()->removeAllTextures();
        Texture2D::setDefaultAlphaPixelFormat(c.format);
        Texture2D* texture = TextureCache::getInstance()->addImage(file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), c.format);
        const std::vector<std::uint8_t>& t = texture->getPixels();
        ASSERT_EQ(t.size(), 8u);
        EXPECT_TRUE(near(Color4B(t[0], t[1], t[2], t[3]), c.opaque, 0));
        EXPECT_TRUE(near(Color4B(t[4], t[5], t[6], t[7]), c.halfAlpha, 0));
    }
}

TEST_F(PixelFormatTest, AFourBitSheetDrawsWithItsBandedColours) {
    const std::string file = dir + "/gradient.png";
    render_test::writePng(file, 32, 4, [](int x, int) {
        return Color4B(static_cast<std::uint8_t>(x * 8 + 7), 0, 0, 255);
    });
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA4444);
    Sprite* sprite = Sprite::create(file);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(116, 50);  // x 100 to 132
    scene->addChild(sprite);
    const render_test::Picture p = render();
    for (int x = 0; x < 32; ++x) {
        const int straight = x * 8 + 7;
        EXPECT_TRUE(near(p.at(100 + x, 50), Color4B(static_cast<std::uint8_t>((straight >> 4) * 17), 0, 0, 255), 0))
            << "column " << x;
    }
}

// The default layout is the one for pictures with alpha: a picture without alpha (a JPEG, an RGB PNG) is kept in
// 24-bit colour whatever that default is.
TEST_F(PixelFormatTest, APictureWithoutAlphaKeepsItsColourUnderASixteenBitDefault) {
    const Color4B colour(0x9C, 0x5A, 0x37, 0xFF);
    Image opaque;
    std::vector<unsigned char> pixels(20 * 20 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r, pixels[i + 1] = colour.g, pixels[i + 2] = colour.b, pixels[i + 3] = colour.a;
    }
    ASSERT_TRUE(opaque.initWithRawData(std::move(pixels), 20, 20, false));
    for (PixelFormat format : {PixelFormat::RGBA4444, PixelFormat::RGB5A1, PixelFormat::RGBA8888}) {
        SCOPED_TRACE(pixelFormatName(format));
        TextureCache::getInstance()->removeAllTextures();
        scene->removeAllChildren();
        Texture2D::setDefaultAlphaPixelFormat(format);
        Texture2D* texture = TextureCache::getInstance()->addImage(opaque, "photo");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), PixelFormat::RGB888);
        Sprite* sprite = Sprite::createWithTexture(texture);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(50, 50);
        scene->addChild(sprite);
        EXPECT_TRUE(near(render().at(50, 50), colour, 0));
    }
}

}  // namespace
