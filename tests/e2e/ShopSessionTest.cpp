// Shopping end to end in the real home scene against the local game server:
// the shop opened through the menu, a fish and an item bought with coins on
// the count board, both touched where they are drawn, the fish swimming and
// the item placed in the aquarium, and the server's stored state holding them.
#include <chrono>
#include <thread>
#include <vector>

#include "Util/MenuButton.h"
#include "Util/PNRecordIO.h"
#include "Util/ShopTabButton.h"
#include "bridge/LaunchLayout.h"
#include "e2e/E2eFixture.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/SpriteFrameCache.h"
#include "scene/MenuLayer.h"
#include "scene/SelfGameScene.h"
#include "scene/WindowMode.h"
#include "shop/ShopBoardLayer.h"
#include "shop/ShopFixture.h"
#include "support/NodeTouch.h"

namespace e2etest {
namespace {

class ShopSessionTest : public E2eTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        E2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        account = signUpPastTutorial("Kai");
        signIn(account);
        ASSERT_TRUE(GameCore::sharedGameCore()->haveFinishedTutorial());

        // The English art of the home screens from the app package alone.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths(LaunchLayout::searchPathsFor(false, true));
        files->purgeCachedEntries();
        testsupport::HostRecord::answer("NativeCodeDownload.getSavePath", "");
        testsupport::HostRecord::answer("NativeCodeDownload.getItemSavePath", "");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_message.plist");
        // No help picture of the first start stands in the way.
        for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1", "gold_fish", "light_add_2"}) {
            PNRecordIO::write(seen, 1);
        }
        SelfGameScene::loadSpriteFrameCache();
        engine::Scene* scene = SelfGameScene::scene();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        home = dynamic_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
        ASSERT_NE(home, nullptr);
        frames(30);
        ASSERT_TRUE(home->getWindowMode()->isNormalMode());
    }

    void TearDown() override {
        engine::Director::getInstance()->resetForTests();
        engine::AutoreleasePool::getInstance()->clear();
        E2eTest::TearDown();
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }

    // Frames, with the network's time between them, until `done` holds.
    static bool framesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The shop through the menu board, as the player opens it.
    void openShop() {
        MenuLayer* menu = home->getMenuLayer();
        testsupport::tapOn(menu->getMenuButton());
        frames(40);
        testsupport::tapOn(menu->getButton(MenuLayer::kShopTag));
        frames(40);
        ASSERT_TRUE(home->getShopLayer()->getOpened());
        ASSERT_TRUE(home->getWindowMode()->isShopMode());
    }

    // The board for the good behind the list's buy button, `more` taps on plus, then OK.
    void buyOnTheBoard(MasterLayer* list, int type, int more) {
        ASSERT_NE(list, nullptr);
        MenuButton* buy = shoptest::buttonTagged(list, type);
        ASSERT_NE(buy, nullptr);
        testsupport::tapOn(buy);
        ShopBoardLayer* board = home->getShopBoardLayer();
        ASSERT_TRUE(board->isShown()) << "the list's checks passed and the board opened";
        for (int i = 0; i < more; ++i) testsupport::tapOn(board->getPlusItem());
        ASSERT_EQ(board->getCount(), 1 + more);
        testsupport::tapOn(board->getOkButton());
        EXPECT_FALSE(board->isShown());
    }

    void savePicture(const std::string& name) {
        engine::Image picture;
        ASSERT_TRUE(engine::Director::getInstance()->renderPicture(&picture));
        ASSERT_TRUE(engine::saveImageFile(picture, name));
    }

    int stored(const char* list, const char* key, int value) {
        int count = 0;
        const picojson::value state = servers->state(account.id);
        for (const picojson::value& row : state.get(list).get<picojson::array>()) {
            count += number(row, key) == value;
        }
        return count;
    }

    Account account;
    SelfGameScene* home = nullptr;
};

// Tests that two fish bought with coins on the count board swim in the aquarium, and that an item bought with coins
// stands in it as the focus of an item edit mode, with both stored by the server.
TEST_F(ShopSessionTest, BoughtFishSwimAndABoughtItemStandsInTheAquarium) {
    WaterBox* waterBox = Session::currentWaterBox();
    const unsigned fishBefore = waterBox->getFishes()->count();
    const unsigned itemsBefore = waterBox->getItems()->count();
    const int goldBefore = player()->getGold();
    const int storedFishBefore = stored("fish", "fish_no", 1);
    const int storedItemsBefore = stored("items", "item_no", 1);

    openShop();
    buyOnTheBoard(home->getShopLayer()->getFishList(), 1, 1);
    ASSERT_TRUE(framesUntil([&] { return waterBox->getFishes()->count() == fishBefore + 2; }))
        << ::testing::PrintToString(log);
    ASSERT_TRUE(framesUntil([&] { return home->getWindowMode()->isNormalMode(); }));
    EXPECT_FALSE(home->getShopLayer()->isVisible());
    EXPECT_EQ(player()->getGold(), goldBefore - 2 * Fish::buyPrice(1));

    std::vector<Fish*> bought;
    std::vector<engine::Vec2> places;
    for (unsigned i = fishBefore; i < waterBox->getFishes()->count(); ++i) {
        auto* fish = static_cast<Fish*>(waterBox->getFishes()->objectAtIndex(i));
        ASSERT_NE(fish->getSprite(), nullptr);
        ASSERT_NE(fish->getSprite()->getParent(), nullptr);
        EXPECT_EQ(fish->getSprite()->getParent()->getParent(), home->getWaterLayer()->getObjectNode());
        bought.push_back(fish);
        places.push_back(fish->getSprite()->getPosition());
    }
    frames(90);
    for (std::size_t i = 0; i < bought.size(); ++i) {
        EXPECT_NE(bought[i]->getSprite()->getPosition(), places[i]) << "fish " << i << " swims";
    }
    EXPECT_EQ(stored("fish", "fish_no", 1), storedFishBefore + 2);
    savePicture("shop_session_fish.png");

    openShop();
    testsupport::tapOn(home->getShopLayer()->getTab(ShopLayer::PANEL_ITEM));
    buyOnTheBoard(home->getShopLayer()->getItemList(), 1, 0);
    ASSERT_TRUE(framesUntil([&] { return waterBox->getItems()->count() == itemsBefore + 1; }))
        << ::testing::PrintToString(log);
    auto* item = static_cast<Item*>(waterBox->getItems()->lastObject());
    ASSERT_EQ(item->getItemType(), 1);
    ASSERT_NE(item->getSprite(), nullptr);
    ASSERT_NE(item->getSprite()->getParent(), nullptr);
    EXPECT_EQ(item->getSprite()->getParent()->getParent(), home->getWaterLayer()->getObjectNode());
    EXPECT_TRUE(home->getWindowMode()->isItemEditMode());
    EXPECT_EQ(home->getWindowMode()->getFocusItem(), item);
    EXPECT_TRUE(home->getWaterLayer()->getSuccessBuyItemEditMode());
    EXPECT_FALSE(home->isPausedForItemPurchase()) << "the edit mode holds the scene now";
    EXPECT_EQ(stored("items", "item_no", 1), storedItemsBefore + 1);
    frames(10);
    savePicture("shop_session_item.png");

    expectModelMatchesServer();
}

}  // namespace
}  // namespace e2etest
