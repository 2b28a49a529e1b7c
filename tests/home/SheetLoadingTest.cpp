// The home screens' sheets: each group in its pixel format, the default
// format left at RGBA 8888.
#include <filesystem>

#include "HomeFixture.h"
#include "engine/resources/SpriteFrameCache.h"

namespace hometest {
namespace {

class SheetLoadingTest : public HomeTest {};

// Tests that the 16-bit sheets load in RGBA 4444 and the others, the light beams among them, in RGBA 8888.
TEST_F(SheetLoadingTest, EachSheetGroupLoadsInItsPixelFormat) {
    // Two sheets of the package's light beams under the names of a 16-bit and a 32-bit sheet.
    const std::string package = std::string(REPO_SOURCE_DIR) + "/Resources/images/common/hd/sheet_light_type";
    // Only these three sheets are found: the others are missing.
    for (const char* name : {"sheet_food", "sheet_cleaning", "sheet_light_type"}) {
        for (const char* extension : {".plist", ".png"}) {
            std::filesystem::copy_file(package + extension, writable + "/" + name + extension);
        }
    }
    engine::FileUtils::getInstance()->setSearchPaths({writable + "/"});

    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
    SelfGameScene::loadSpriteFrameCache();
    struct Sheet {
        const char* picture;
        engine::PixelFormat format;
    };
    for (const Sheet& sheet : {Sheet{"sheet_food.png", engine::PixelFormat::RGBA4444},
                               Sheet{"sheet_cleaning.png", engine::PixelFormat::RGBA8888},
                               Sheet{"sheet_light_type.png", engine::PixelFormat::RGBA8888}}) {
        SCOPED_TRACE(sheet.picture);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(sheet.picture);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelFormat(), sheet.format);
    }
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
    // Missing sheets are skipped.
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("sheet_event.png"), nullptr);
}

}  // namespace
}  // namespace hometest
