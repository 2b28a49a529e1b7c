// Item sheets in the caches: their pixel formats, the load records,
// unloading and reset, sheets whose files or first frame are missing, and
// the batch nodes of one aquarium layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ItemsFixture.h"
#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "item/ItemBatch.h"
#include "item/ItemBatchManager.h"
#include "item/ItemLoad.h"

namespace {

using engine::PixelFormat;

// Loads and unloads sheets through the shared ItemSpriteFrameManager and checks that its load
// records, the frame cache and the texture cache stay in step. The texture is looked up under the
// path of the sheet's picture, so a null result means the cache no longer has it or never did.
// Items load their sheet while they are created, and batch nodes draw from the same cached
// picture. The caches are shared between cases, which is why the base fixture resets the sheets
// before and after each one.
engine::Texture2D* sheetTexture(int type) {
    return engine::TextureCache::getInstance()->textureForKey(ItemSpriteFrameManager::getSpriteSheetPng(type));
}

TEST_F(ItemsTest, SheetsLoadInSixteenBitsButTheSixInThirtyTwo) {
    struct Case {
        int type;
        PixelFormat format;
    };
    // Types 7, 208, 218, 236, 246 and 263 need 32 bits. Types 8, 1 and 316 stand for the rest,
    // with 8 right next to 7 and 316 at the end of the range.
    const Case cases[] = {{7, PixelFormat::RGBA8888},   {8, PixelFormat::RGBA4444},   {1, PixelFormat::RGBA4444},
                          {208, PixelFormat::RGBA8888}, {218, PixelFormat::RGBA8888}, {236, PixelFormat::RGBA8888},
                          {246, PixelFormat::RGBA8888}, {263, PixelFormat::RGBA8888}, {316, PixelFormat::RGBA4444}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        sheets()->loadSpriteFrame(c.type);
        ASSERT_NE(sheetTexture(c.type), nullptr);
        EXPECT_EQ(sheetTexture(c.type)->getPixelFormat(), c.format);
        // The default format applies to textures loaded afterwards, so a sheet's own format must
        // not stay behind as the default. Checking inside the loop shows which type left it
        // changed.
        EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGBA8888);
    }
}

TEST_F(ItemsTest, AThirtyTwoBitSheetLeavesTheDefaultFormatAlone) {
    // RGB565 is neither of the two formats the sheets use, so a load that put back a fixed value
    // instead of the previous one would show up.
    engine::Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGB565);
    sheets()->loadSpriteFrame(7);
    EXPECT_EQ(engine::Texture2D::getDefaultAlphaPixelFormat(), PixelFormat::RGB565);
    // The default is static and outlives this case, so it is put back by hand.
    engine::Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
}

TEST_F(ItemsTest, UnloadingDropsTheRecordTheFramesAndTheTexture) {
    // Type 2 is loaded before type 1, and records keep the order of loading, so the record at
    // index 0 is the one for type 2.
    sheets()->loadSpriteFrame(2);
    sheets()->loadSpriteFrame(1);
    ASSERT_TRUE(sheets()->hasLoadSpriteFrame(2));
    auto* load = static_cast<ItemLoad*>(sheets()->getItemLoads()->objectAtIndex(0));
    EXPECT_EQ(load->getType(), 2);

    sheets()->unLoadSpriteFrame(2);
    EXPECT_FALSE(sheets()->hasLoadSpriteFrame(2));
    EXPECT_EQ(frame("amazon_sword_0.png"), nullptr);
    EXPECT_EQ(sheetTexture(2), nullptr);
    // Type 1 must keep its record and frames when type 2 goes.
    EXPECT_TRUE(sheets()->hasLoadSpriteFrame(1));
    EXPECT_NE(frame("stone.png"), nullptr);

    // Unloading a type that has no record must leave the other records and the cached frames
    // untouched.
    const std::size_t framesBefore = frames()->getSpriteFrameCount();
    sheets()->unLoadSpriteFrame(3);  // never loaded
    EXPECT_EQ(sheets()->getItemLoads()->count(), 1u);
    EXPECT_EQ(frames()->getSpriteFrameCount(), framesBefore);

    // With type 1 still loaded, this gives reset two sheets to drop, so clearing only one of them
    // would be noticed.
    sheets()->loadSpriteFrame(4);
    sheets()->reset();
    EXPECT_EQ(sheets()->getItemLoads()->count(), 0u);
    EXPECT_FALSE(sheets()->hasLoadSpriteFrame(1));
    EXPECT_EQ(frame("stone.png"), nullptr);
    EXPECT_EQ(frame("water_bacopa_0.png"), nullptr);
    EXPECT_EQ(sheetTexture(4), nullptr);
}

TEST_F(ItemsTest, ASheetThatIsMissingIsNotRecordedAndGivesNoItem) {
    useArt(true, dir.path());
    // createItem loads the sheet itself. When that fails it returns null and leaves no load record
    // behind.
    EXPECT_EQ(ItemFactory::createItem(1), nullptr);
    EXPECT_FALSE(sheets()->hasLoadSpriteFrame(1));
}

TEST_F(ItemsTest, ASheetWithoutTheFirstFrameGivesNoItem) {
    const std::string art = dir.file("images/common/hd/item");
    std::filesystem::create_directories(art);
    // The picture and the plist are real and load properly, but the only frame has a name that
    // type 1 does not ask for. The failure thus comes from the frame lookup and not from the
    // sheet.
    draw_test::writePng(art + "/sheet_item_stone.png", 64, 64);
    draw_test::writeSheet(art + "/sheet_item_stone.plist", "sheet_item_stone.png",
                          {{"not_stone.png", engine::Rect(0, 0, 32, 32), engine::Size(32, 32), {}}});
    useArt(true, dir.path());
    EXPECT_EQ(ItemFactory::createItem(1), nullptr);
    // The record stays although no item was made, because it stands for the loaded sheet and not
    // for an item.
    EXPECT_TRUE(sheets()->hasLoadSpriteFrame(1)) << "the sheet itself was there";
    EXPECT_NE(frame("not_stone.png"), nullptr);
}

TEST_F(ItemsTest, BatchNodesOneForEachTypeOnTheSheetPicture) {
    // Made with new, so this case owns a reference and has to release it at the end.
    auto* batches = new ItemBatchManager();
    EXPECT_EQ(batches->getBatchNode(1), nullptr);
    sheets()->loadSpriteFrame(1);

    engine::SpriteBatchNode* node = batches->createBatchNode(1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(batches->getBatchNode(1), node);
    EXPECT_EQ(node->getCapacity(), 100u);
    // A batch node draws its children with one texture, so a sprite can only join it if its frame
    // comes from the same texture object.
    EXPECT_EQ(node->getTexture(), sheetTexture(1)) << "the texture the sheet's frames use";
    EXPECT_EQ(batches->getItemBatchs()->count(), 1u);
    auto* batch = static_cast<ItemBatch*>(batches->getItemBatchs()->objectAtIndex(0));
    EXPECT_EQ(batch->getType(), 1);

    // An item of the type can be drawn by it.
    Item* item = ItemFactory::createItem(1);
    ASSERT_NE(item, nullptr);
    node->addChild(item->getSprite());
    EXPECT_EQ(item->getSprite()->getParent(), node);

    // This reference keeps the node alive after its record is removed, so its count can still be
    // read. Clearing the pool then drops the temporary references, which makes the count steady.
    // The item is not kept here and must not be used after this point.
    node->retain();
    engine::AutoreleasePool::getInstance()->clear();
    const unsigned held = node->getReferenceCount();
    batch->setBatchNode(node);
    EXPECT_EQ(node->getReferenceCount(), held) << "the node it holds is not taken twice";
    batches->removeBatchNode(1);
    // Removing the record gives up exactly one reference, the one the batch held.
    EXPECT_EQ(node->getReferenceCount(), held - 1);
    EXPECT_EQ(batches->getBatchNode(1), nullptr);
    batches->removeBatchNode(1);  // no record: nothing happens

    // Two records are needed to show that removeBatchNodeAll clears more than the first. No sheet
    // of types 2 and 3 was loaded in this case, so making a batch node does not depend on
    // loadSpriteFrame.
    ASSERT_NE(batches->createBatchNode(2), nullptr);
    ASSERT_NE(batches->createBatchNode(3), nullptr);
    batches->removeBatchNodeAll();
    EXPECT_EQ(batches->getItemBatchs()->count(), 0u);
    node->release();
    batches->release();
}

TEST_F(ItemsTest, ABatchNodeOfAMissingPictureIsNotMade) {
    useArt(true, dir.path());
    auto* batches = new ItemBatchManager();
    EXPECT_EQ(batches->createBatchNode(1), nullptr);
    // A failed creation must not leave a record without a node.
    EXPECT_EQ(batches->getItemBatchs()->count(), 0u);
    batches->release();
}

}  // namespace
