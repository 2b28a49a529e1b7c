// Item sheets whose pictures the image downloader lists are read from the
// host's item download directory, and unloaded under that same path, while
// their frame lists come from the app package.
#include <filesystem>
#include <string>

#include "DownloadFixture.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "item/ItemSpriteFrameManager.h"

namespace downloadtest {
namespace {

class ItemSheetDownloadTest : public DownloadTest {
protected:
    // The base set-up may skip the test or fail with an ASSERT, and either one leaves just that
    // function, so the check after it stops the rest here. The search path is the item picture
    // directory below the package path, which lets bare names such as sheet_item_stone.plist be
    // found.
    void SetUp() override {
        DownloadTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(ResourceManager::createResourceDownloadDir());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({"images/common/hd/item"});
        files->purgeCachedEntries();
    }
    void TearDown() override {
        // Goes from the sheet manager to the frames, then the textures they point to, then the
        // file lookup, and the base class last. No sheet or changed search path is carried into
        // the next test.
        ItemSpriteFrameManager::sharedInstance()->reset();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        DownloadTest::TearDown();
    }
};

TEST_F(ItemSheetDownloadTest, ListedPicturesComeFromTheItemDownloadDirectory) {
    ItemSpriteFrameManager* sheets = ItemSpriteFrameManager::sharedInstance();
    const std::string downloaded = (itemDirectory / "sheet_item_stone.png").string();
    // The picture is a real copy of the packaged one, since loading the sheet below has to decode
    // it.
    fs::copy_file(REPO_SOURCE_DIR "/Resources/images/common/hd/item/sheet_item_stone.png", downloaded);
    EXPECT_EQ(ItemSpriteFrameManager::getSpriteSheetPng(1), downloaded);
    EXPECT_STREQ(ItemSpriteFrameManager::getSpriteSheetPlist(1), "sheet_item_stone.plist");
    EXPECT_EQ(ItemSpriteFrameManager::getSpriteSheetPng(64), "sheet_item_xmastree.png") << "not on the list";

    // The texture is looked up under the full path, so loading has to use the same string as its
    // cache key that getSpriteSheetPng returned.
    sheets->loadSpriteFrame(1);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::Texture2D* texture = textures->textureForKey(downloaded);
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrame* stone = engine::SpriteFrameCache::getInstance()->spriteFrameByName("stone.png");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getTexture(), texture);

    // Unloading must build the same key as loading did. With the bare name it would miss the
    // texture, which would then stay in the cache.
    sheets->unLoadSpriteFrame(1);
    EXPECT_EQ(textures->textureForKey(downloaded), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("stone.png"), nullptr);
}

// With the number at 200, type 300 keeps its bare package name while type 1 gets the download
// path. This test copies no picture in, so the choice rests on the type and the number, not on a
// file being there.
TEST_F(ItemSheetDownloadTest, TypesAboveTheDownloadNumberComeFromThePackage) {
    manager->setDownloadNo(200);
    EXPECT_EQ(ItemSpriteFrameManager::getSpriteSheetPng(300), "sheet_item_l_t_o_pisa.png");
    EXPECT_EQ(ItemSpriteFrameManager::getSpriteSheetPng(1), (itemDirectory / "sheet_item_stone.png").string());
    // Zero means no limit, so the manager is left counting all its rows again.
    manager->setDownloadNo(0);
}

}  // namespace
}  // namespace downloadtest
