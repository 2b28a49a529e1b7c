// Fish sheets are loaded once per sheet and unloaded when no record names
// them any more; batch nodes are kept one per species, rank and kind.
#include "FishFixture.h"
#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/TextureCache.h"
#include "fish/FishBatch.h"
#include "fish/FishBatchManager.h"
#include "fish/FishFactory.h"
#include "fish/FishLoad.h"

namespace fishtest {
namespace {

// Checks two sets of records, both keyed by species, rank and kind. Creating a fish loads its
// sheet and leaves one load record per triple; several triples may name one sheet, which stays in
// the frame and texture caches until the last of those records is unloaded. Batch nodes have
// records of their own in a FishBatchManager, made by createBatchNode and found again by the same
// key. In both sets a failed load must leave no record behind.
class SheetsTest : public FishTest {
protected:
    FishSpriteFrameManager* sheets() { return FishSpriteFrameManager::sharedInstance(); }
    static bool hasFrame(const char* name) { return frame(name) != nullptr; }
    static bool hasTexture(const std::string& picture) {
        return engine::TextureCache::getInstance()->textureForKey(picture) != nullptr;
    }
};

TEST_F(SheetsTest, TwoFishOfOneTripleLoadTheSheetOnce) {
    // A sheet left over from an earlier test would make the checks below pass without any load.
    ASSERT_FALSE(hasFrame("neontetra_g_0.png"));
    Fish* first = FishFactory::createFish(1, 0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(hasTexture("sheet_fish_neontetra_g.png"));
    Fish* second = FishFactory::createFish(1, 0, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(sheets()->getFishLoads()->count(), 1u);
    auto* load = static_cast<FishLoad*>(sheets()->getFishLoads()->objectAtIndex(0));
    EXPECT_EQ(load->getType(), 1);
    EXPECT_EQ(load->getRank(), 0);
    EXPECT_EQ(load->getKindType(), 1);
    EXPECT_TRUE(sheets()->hasLoadSpriteFrame(1, 0, 1));
    // The kind is part of the key, so loading kind 1 does not make kind 0 of the same species and
    // rank count as loaded.
    EXPECT_FALSE(sheets()->hasLoadSpriteFrame(1, 0, 0));
    // Both fish draw from the one texture.
    EXPECT_EQ(first->getSprite()->getTexture(), second->getSprite()->getTexture());
}

TEST_F(SheetsTest, TriplesSharingASheetKeepItUntilTheLastRecordGoes) {
    // Species 12 has only its normal sheet; species 20 has no super-rare one.
    struct Case {
        int type;
        int rankA, kindA, rankB, kindB;
        const char* firstFrame;
        const char* picture;
    };
    // In each row two different triples end up on one sheet. For species 1, rank 2 of kind 0 uses
    // the normal sheet just as rank 0 does, so there are two records for one picture.
    const Case cases[] = {
        {12, 0, 0, 1, 1, "black_clownfish_0.png", "sheet_fish_black_clownfish.png"},
        {20, 1, 0, 2, 0, "akakukuri_r_0.png", "sheet_fish_akakukuri_r.png"},
        {1, 0, 0, 2, 0, "neontetra_0.png", "sheet_fish_neontetra.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(FishFactory::createFish(c.type, c.rankA, c.kindA), nullptr);
        ASSERT_NE(FishFactory::createFish(c.type, c.rankB, c.kindB), nullptr);
        EXPECT_EQ(sheets()->getFishLoads()->count(), 2u) << "one record per triple";
        test_support::stepFrame();

        // This takes the records from two to one; the sheet itself goes only with the last record
        // that names it.
        sheets()->unLoadSpriteFrame(c.type, c.rankA, c.kindA);
        EXPECT_TRUE(hasFrame(c.firstFrame)) << "the other record still names the sheet";
        EXPECT_TRUE(hasTexture(c.picture));
        // The repeated call must not count against the other triple, or the sheet would be dropped
        // while that triple's record still names it.
        sheets()->unLoadSpriteFrame(c.type, c.rankA, c.kindA);  // no record left: nothing happens
        EXPECT_EQ(sheets()->getFishLoads()->count(), 1u);
        sheets()->unLoadSpriteFrame(c.type, c.rankB, c.kindB);
        EXPECT_FALSE(hasFrame(c.firstFrame));
        EXPECT_FALSE(hasTexture(c.picture));
        EXPECT_EQ(sheets()->getFishLoads()->count(), 0u);
    }
}

TEST_F(SheetsTest, ResetUnloadsEverySheet) {
    // With rank 1 and kind 1 together, species 1 and 15 take their "g" sheets, while species 73
    // takes its "r" sheet, as the names below show.
    for (int type : {1, 15, 73}) ASSERT_NE(FishFactory::createFish(type, 1, 1), nullptr);
    test_support::stepFrame();
    ASSERT_EQ(sheets()->getFishLoads()->count(), 3u);
    sheets()->reset();
    EXPECT_EQ(sheets()->getFishLoads()->count(), 0u);
    for (int type : {1, 15, 73}) EXPECT_FALSE(sheets()->hasLoadSpriteFrame(type, 1, 1));
    for (const char* name : {"neontetra_g_0.png", "clownfish_g_0.png", "gardeneel_r_0.png"}) {
        EXPECT_FALSE(hasFrame(name)) << name;
    }
    for (const char* picture : {"sheet_fish_neontetra_g.png", "sheet_fish_clownfish_g.png",
                                "sheet_fish_gardeneel_r.png"}) {
        EXPECT_FALSE(hasTexture(picture)) << picture;
    }
}

TEST_F(SheetsTest, AnUnreadableSheetIsNotRecorded) {
    // The search path now points one directory above the fish pictures, so the sheet cannot be
    // found.
    engine::FileUtils::getInstance()->setSearchPaths({"images/common/hd"});
    // Paths that were resolved earlier are cached, so the cache must be emptied after each change
    // of search path or an old hit could hide the change.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(FishFactory::createFish(1, 0, 0), nullptr);
    EXPECT_FALSE(sheets()->hasLoadSpriteFrame(1, 0, 0)) << "a later call tries again";
    engine::FileUtils::getInstance()->setSearchPaths({"images/common/hd/fish"});
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_NE(FishFactory::createFish(1, 0, 0), nullptr);
}

TEST_F(SheetsTest, BatchNodesAreKeptPerTriple) {
    FishBatchManager* batches = FishBatchManager::create();
    ASSERT_NE(FishFactory::createFish(20, 1, 0), nullptr);
    engine::SpriteBatchNode* rare = batches->createBatchNode(20, 1, 0);
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->getParent(), nullptr);
    EXPECT_GE(rare->getCapacity(), 100u);
    EXPECT_EQ(batches->getBatchNode(20, 1, 0), rare);
    // Rank 2 draws from the same rare sheet, yet is a triple of its own.
    EXPECT_EQ(batches->getBatchNode(20, 2, 0), nullptr);
    EXPECT_EQ(batches->getBatchNode(15, 0, 0), nullptr);

    // A fish's sprite goes into the node of its triple.
    Fish* fish = FishFactory::createFish(20, 1, 0);
    ASSERT_NE(fish, nullptr);
    rare->addChild(fish->getSprite());
    EXPECT_EQ(rare->getChildrenCount(), 1u);

    engine::SpriteBatchNode* superRare = batches->createBatchNode(20, 2, 0);
    ASSERT_NE(superRare, nullptr);
    EXPECT_NE(superRare, rare);
    EXPECT_EQ(batches->getBatchNode(20, 2, 0), superRare);

    // A second node of one triple is recorded after the first.
    engine::SpriteBatchNode* second = batches->createBatchNode(20, 1, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, rare);
    // The three records are two for species 20 at rank 1 and one for rank 2. A lookup returns the
    // earliest match, so the second node stays behind the first.
    EXPECT_EQ(batches->getFishBatchs()->count(), 3u);
    EXPECT_EQ(batches->getBatchNode(20, 1, 0), rare);

    // The test takes its own references to the manager and the node, so both outlive the frame
    // steps and the removals below; each is released again further down.
    batches->retain();
    rare->retain();
    test_support::stepFrame();
    // The last super-rare fish goes: its node goes, the rare fish's stays.
    batches->removeBatchNode(20, 2, 0);
    EXPECT_EQ(batches->getBatchNode(20, 1, 0), rare);
    EXPECT_EQ(batches->getBatchNode(20, 2, 0), nullptr);
    const unsigned held = rare->getReferenceCount();
    batches->removeBatchNode(20, 1, 0);
    // The frame is stepped before the count is read, so that a release put off until the end of
    // the frame has happened too.
    test_support::stepFrame();
    EXPECT_EQ(rare->getReferenceCount(), held - 1) << "the record let its node go";
    rare->release();
    // One call removes one record, not all those of the triple, so the lookup now reaches the
    // second node.
    EXPECT_EQ(batches->getBatchNode(20, 1, 0), second);
    batches->removeBatchNode(40, 0, 0);  // no record: nothing happens
    EXPECT_EQ(batches->getFishBatchs()->count(), 1u);
    batches->removeBatchNodeAll();
    EXPECT_EQ(batches->getFishBatchs()->count(), 0u);
    EXPECT_EQ(batches->getBatchNode(20, 1, 0), nullptr);
    batches->release();
}

TEST_F(SheetsTest, ABatchNodeThatCannotBeMadeIsNotRecorded) {
    FishBatchManager* batches = FishBatchManager::create();
    // Species 0 is tried before the search path changes, so its failure comes from the species and
    // not from a picture that cannot be found.
    EXPECT_EQ(batches->createBatchNode(0, 0, 0), nullptr);
    engine::FileUtils::getInstance()->setSearchPaths({"images/common/hd"});
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(batches->createBatchNode(1, 0, 0), nullptr);
    // Asking again shows that the first failure left no half-made record for the second call to
    // find.
    EXPECT_EQ(batches->createBatchNode(1, 0, 0), nullptr);
    EXPECT_EQ(batches->getFishBatchs()->count(), 0u);
    EXPECT_EQ(batches->getBatchNode(1, 0, 0), nullptr);
    batches->removeBatchNode(1, 0, 0);
    EXPECT_EQ(batches->getFishBatchs()->count(), 0u);
}

TEST_F(SheetsTest, ABatchRecordHoldsItsNode) {
    ASSERT_NE(FishFactory::createFish(1, 0, 0), nullptr);
    engine::SpriteBatchNode* a = engine::SpriteBatchNode::create("sheet_fish_neontetra.png");
    engine::SpriteBatchNode* b = engine::SpriteBatchNode::create("sheet_fish_neontetra.png");
    ASSERT_TRUE(a && b);
    FishBatch* batch = FishBatch::create(1, 0, 0, a);
    // The checks compare with this count and not with fixed numbers, because other holders of the
    // node do not matter here.
    const unsigned aHeld = a->getReferenceCount();
    // The record must still own exactly one reference afterwards: one more would leak the node,
    // one fewer would free it too early.
    batch->setBatchNode(a);
    EXPECT_EQ(a->getReferenceCount(), aHeld) << "the same node is kept as it is";
    batch->setBatchNode(b);
    EXPECT_EQ(a->getReferenceCount(), aHeld - 1);
    EXPECT_EQ(batch->getBatchNode(), b);
    batch->setBatchNode(nullptr);
    EXPECT_EQ(batch->getBatchNode(), nullptr);
}

}  // namespace
}  // namespace fishtest
