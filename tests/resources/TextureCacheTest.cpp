/*
 * Exercises the texture cache with small generated PNGs, mostly written into the package directory
 * and loaded by name, and compares the returned pointers, the entry count and the reference
 * counts. Pointer equality is the sign that a picture came from the cache instead of being loaded
 * again. The cache holds one reference per texture, so a test that wants to look at a texture
 * after its removal retains it first and releases it at the end.
 */
#include "ResourceTestSupport.h"
#include "TestPng.h"
#include "engine/resources/Image.h"

namespace {

using engine::PixelFormat;
using engine::Texture2D;
using engine::TextureCache;
using restest::PngLayout;
using restest::ResourceTest;

class TextureCacheTest : public ResourceTest {
protected:
    // The layout's remaining fields keep their defaults, giving 8-bit RGBA without interlacing.
    // The check is an EXPECT because ASSERT macros need a function returning void.
    std::string picture(const std::string& relative, int width, int height) {
        std::string path = package_ + relative;
        EXPECT_TRUE(restest::writeTestPng(path, PngLayout{width, height}));
        return path;
    }
};

TEST_F(TextureCacheTest, LoadsOncePerFullPathWithRealSizes) {
    const std::string full = picture("images/bg_shop_sea.png", 30, 20);
    engine::FileUtils::getInstance()->setSearchPaths({"images"});
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* byName = cache->addImage("bg_shop_sea.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->getPixelsWide(), 30);
    EXPECT_EQ(byName->getPixelsHigh(), 20);
    EXPECT_EQ(byName->getContentSize(), engine::Size(30, 20));
    // The short name found through the search path and the full path must lead to one entry, so
    // the count stays 1.
    EXPECT_EQ(cache->addImage(full), byName);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->textureForKey(full), byName);
    EXPECT_EQ(cache->textureForKey("bg_shop_sea.png"), byName);
    EXPECT_EQ(byName->getReferenceCount(), 1u);  // only the cache holds it
}

TEST_F(TextureCacheTest, MissingOrUndecodablePictureGivesNull) {
    packageFile("not_a_picture.png", "just text");
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_EQ(cache->addImage("absent.png"), nullptr);
    EXPECT_EQ(cache->addImage(root_ + "/download/absent.png"), nullptr);
    EXPECT_EQ(cache->addImage("not_a_picture.png"), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
    // A failed load must leave no entry behind, not even a null one.
    EXPECT_EQ(cache->textureForKey("absent.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, DefaultPixelFormatIsRecordedPerTexture) {
    struct Step {
        const char* file;
        PixelFormat format;
    };
    const Step steps[] = {{"sheet_info.png", PixelFormat::RGBA4444},
                          {"sheet_home.png", PixelFormat::RGBA8888},
                          {"sheet_mask.png", PixelFormat::A8},
                          {"sheet_bg.png", PixelFormat::RGB565}};
    TextureCache* cache = TextureCache::getInstance();
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
    for (const Step& step : steps) {
        picture(step.file, 4, 4);
        // The format has to be set before addImage, since a texture takes the default in force
        // when it is made.
        Texture2D::setDefaultAlphaPixelFormat(step.format);
        EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), step.format);
        ASSERT_NE(cache->addImage(step.file), nullptr) << step.file;
    }
    // A later default changes neither earlier textures nor a cached one asked for again.
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    for (const Step& step : steps) {
        Texture2D* texture = cache->addImage(step.file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), step.format) << step.file;
        // The pictures are 4 x 4, so 16 pixels: at 32 bits each that is 16 * 32 / 8 = 64 bytes.
        EXPECT_EQ(texture->getMemoryBytes(), 16u * engine::bitsPerPixel(step.format) / 8) << step.file;
    }
}

TEST_F(TextureCacheTest, RemovingATextureOthersRetainKeepsItAlive) {
    picture("sheet_friend.png", 8, 6);
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage("sheet_friend.png");
    ASSERT_NE(texture, nullptr);
    texture->retain();  // a sprite still shows it

    cache->removeTextureForKey("sheet_friend.png");
    EXPECT_EQ(cache->textureForKey("sheet_friend.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    // The count went from 1 to 2 with retain and back to 1 when the cache let go.
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    EXPECT_EQ(texture->getPixelsWide(), 8);

    // Loading again makes a new texture; the old one is still the sprite's.
    Texture2D* reloaded = cache->addImage("sheet_friend.png");
    ASSERT_NE(reloaded, nullptr);
    // The old texture is still held here, so its address cannot have been reused and a different
    // pointer proves a new object. Releasing it earlier would spoil this check.
    EXPECT_NE(reloaded, texture);
    texture->release();
}

TEST_F(TextureCacheTest, RemovalVariantsDropOnlyTheirTextures) {
    TextureCache* cache = TextureCache::getInstance();
    for (const char* file : {"a.png", "b.png", "c.png", "d.png"}) picture(file, 2, 2);
    Texture2D* a = cache->addImage("a.png");
    Texture2D* b = cache->addImage("b.png");
    Texture2D* c = cache->addImage("c.png");
    cache->addImage("d.png");
    ASSERT_TRUE(a && b && c);

    cache->removeTexture(b);
    EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
    cache->removeTexture(nullptr);
    cache->removeTextureForKey("never_loaded.png");
    // b is gone, and the null pointer and the unknown key changed nothing, leaving a, c and d.
    EXPECT_EQ(cache->getTextureCount(), 3u);

    c->retain();
    cache->removeUnusedTextures();
    // Only c has a second holder, so a and d are dropped; their pointers must not be used from
    // here on.
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->textureForKey("c.png"), c);
    EXPECT_EQ(c->getReferenceCount(), 2u);

    // Unlike removeUnusedTextures, this drops c as well, leaving only the reference taken above.
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(c->getReferenceCount(), 1u);
    c->release();
}

TEST_F(TextureCacheTest, DecodedImageCanBeCachedUnderItsOwnKey) {
    engine::Image image;
    std::string png = restest::encodeTestPng(PngLayout{5, 3});
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = cache->addImage(image, "water_cap_1.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 5);
    // The key is already taken, so the cached texture comes back rather than a second one.
    EXPECT_EQ(cache->addImage(image, "water_cap_1.png"), texture);
    EXPECT_EQ(cache->textureForKey("water_cap_1.png"), texture);
    EXPECT_EQ(cache->addImage(engine::Image(), "empty"), nullptr);
}

}  // namespace
