#pragma once
// An empty engine reading the repository's app package with the search paths
// of one art size, no item sheet loaded; items are put into the running scene
// so that their actions run as frames are stepped.

#include <string>

#include "Util/WindowUtility.h"
#include "draw/DrawTestSupport.h"
#include "engine/Array.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "item/ItemSpriteFrameManager.h"

class ItemsTest : public draw_test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        useArt(true);
        sheets()->reset();
        kept = new engine::Array();
    }
    void TearDown() override {
        engine::releaseAndClear(kept);
        sheets()->reset();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::FileUtils::destroyInstance();
        DrawTest::TearDown();
    }

    // HD: a 1136 × 640 design size with the "hd" folders; SD: 568 × 320 with "sd".
    void useArt(bool hd, const std::string& package = REPO_SOURCE_DIR "/Resources") {
        WindowUtility::calculateDisplayScale(hd ? 1136.f : 568.f, hd ? 640.f : 320.f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(package);
        const std::string art = hd ? "hd" : "sd";
        files->setSearchPaths({"images", "images/common", "images/common/" + art, "images/common/" + art + "/item"});
        files->purgeCachedEntries();
    }

    static ItemSpriteFrameManager* sheets() { return ItemSpriteFrameManager::sharedInstance(); }
    static engine::SpriteFrameCache* frames() { return engine::SpriteFrameCache::getInstance(); }
    static engine::SpriteFrame* frame(const std::string& name) { return frames()->spriteFrameByName(name); }

    // A new item of the type, kept until the end of the case, whose sprite is
    // in the running scene.
    Item* shownItem(Item::ITEM_TYPE type) {
        Item* item = ItemFactory::createItem(type);
        if (!item) return nullptr;
        kept->addObject(item);
        scene->addChild(item->getSprite());
        return item;
    }

    // Actions take no time in their first frame; this frame starts the new ones.
    void startActions() { stepFrames(1, 0.f); }

    static bool shows(Item* item, const std::string& frameName) {
        engine::SpriteFrame* wanted = frame(frameName);
        return wanted && item->getSprite()->isFrameDisplayed(wanted);
    }

    engine::Array* kept = nullptr;  // the items of shownItem
};
