#pragma once
// The shop screen on the real engine with the app package's art and the game
// server played by the local HTTPS server. A home scene stand-in logs the
// shop's delegate calls and the messages the game core passes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Util/MenuButton.h"
#include "Util/ShopTabButton.h"
#include "bridge/NativeCodeDownload.h"
#include "engine/Array.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "server/ServerFixture.h"
#include "shop/ShopLayer.h"
#include "shop/ShopProduct.h"
#include "support/JsonAnswer.h"
#include "support/PackageScreens.h"
#include "support/QuietGameScene.h"
#include "support/TempDirectory.h"

namespace shoptest {

// A new fish of type 1 in aquarium 1, as the purchase answer carries it.
constexpr const char* kFishRecord =
    R"("fish_0":{"c_w_b_i":1,"fish_id":501,"fish_no":1,"fish_buy_timestamp":1700000000,"fish_rank":0,)"
    R"("kind_type":0,"fish_hungry_percent_update_timestamp":1700000000,"fish_hungry_percent":50,)"
    R"("fish_full_grown":0,"fish_full_grown_timestamp":9999999999,"fish_shortest_born_timestamp":9999999999,)"
    R"("fish_born_step":0,"fish_lock":0,"fish_scale_type":0})";

using testsupport::PackageScreen;

// The list's button with the tag (the good's type or the pack); null when there is none.
inline MenuButton* buttonTagged(MasterLayer* list, int tag) {
    const engine::Array* buttons = list->getMenuButtonList();
    for (unsigned i = 0; i < buttons->count(); ++i) {
        auto* button = dynamic_cast<MenuButton*>(buttons->objectAtIndex(i));
        // Entries of another class are passed over, and the first button with the tag wins.
        if (button && button->getTag() == tag) return button;
    }
    return nullptr;
}

// Entries are a fixed word, followed by the arguments after a colon where the tests need them.
// Tests compare these strings literally, so a changed format here breaks their expectations. No
// call answers the shop; a confirmation waits until a test runs the stored handler.
class HomeSceneStandIn : public ShopLayerDelegate, public testsupport::QuietGameScene<> {
public:
    // Keeps a reference, so the log must outlive this object.
    explicit HomeSceneStandIn(CallLog& log) : _log(log) {}
    void delegate_openedShopLayer() override { _log.push_back("opened"); }
    void delegate_endedCloseShopLayer() override { _log.push_back("endedClose"); }
    void delegate_switchItemTab() override { _log.push_back("switchItemTab"); }
    void delegate_switchGoldFishTab() override { _log.push_back("switchGoldFishTab"); }
    void delegate_beginCloseShopLayer() override { _log.push_back("beginClose"); }
    void delegate_closedShopLayerByShoppedFish(engine::Array* fishes) override {
        _log.push_back("closedByFish:" + std::to_string(fishes->count()));
    }
    void delegate_closedShopLayerByShoppedItem(engine::Array* items) override {
        _log.push_back("closedByItem:" + std::to_string(items->count()));
    }
    void delegate_closedShopLayerByShoppedExp() override { _log.push_back("closedByExp"); }
    void delegate_closedShopLayerByShoppedExpLevelup() override { _log.push_back("closedByExpLevelup"); }
    // The handlers are stored and not run, which lets a test look at the state between the
    // question and the answer.
    void delegate_confirmBuyDiamondExp(int pack, engine::Ref* target, engine::SEL_CallFuncO ok,
                                       engine::SEL_CallFuncO cancel) override {
        _log.push_back("confirmDiamondExp:" + std::to_string(pack));
        confirmTarget = target;
        confirmOk = ok;
        confirmCancel = cancel;
    }
    void delegate_showLevelupBoard(const JsonMap&) override { _log.push_back("levelupBoard"); }
    // Type and count are joined by an x: five fish of type 3 give "confirmDiamondFish:3x5".
    void delegate_confirmBuyDiamondFish(Fish::FISH_TYPE type, int count, engine::Ref* target,
                                        engine::SEL_CallFuncO ok, engine::SEL_CallFuncO cancel) override {
        _log.push_back("confirmDiamondFish:" + std::to_string(type) + "x" + std::to_string(count));
        confirmTarget = target;
        confirmOk = ok;
        confirmCancel = cancel;
    }
    void delegate_confirmBuyDiamondItem(Item::ITEM_TYPE type, int count, engine::Ref* target,
                                        engine::SEL_CallFuncO ok, engine::SEL_CallFuncO cancel) override {
        _log.push_back("confirmDiamondItem:" + std::to_string(type) + "x" + std::to_string(count));
        confirmTarget = target;
        confirmOk = ok;
        confirmCancel = cancel;
    }
    // Mode and type of the product are both logged, in that order, since the type alone would not
    // show which mode was asked for.
    void delegate_confirmBuyGoldTicket(ShopProduct* product, engine::Ref* target, engine::SEL_CallFuncO ok,
                                       engine::SEL_CallFuncO cancel) override {
        _log.push_back("confirmGoldTicket:" + std::to_string(product->getMode()) + ":" +
                       std::to_string(product->getType()));
        confirmTarget = target;
        confirmOk = ok;
        confirmCancel = cancel;
    }
    void delegate_showLimitItemHelp() override { _log.push_back("limitItemHelp"); }
    void delegate_buyFishes(Fish::FISH_TYPE type) override { _log.push_back("buyFishes:" + std::to_string(type)); }
    void delegate_buyItems(Item::ITEM_TYPE type) override { _log.push_back("buyItems:" + std::to_string(type)); }
    void delegate_shopLayerBeforeDestory() override { _log.push_back("beforeDestory"); }
    void delegate_useDiamondCancelForItem() override { _log.push_back("cancelForItem"); }
    // Logs the text as shown to the player and drops the number, so tests have to turn message ids
    // into text before they compare.
    void delegate_showMessage(const std::string& text, int) override { _log.push_back("message:" + text); }

    // These hold the latest confirmation only: the next one overwrites them. They are null until
    // the first arrives.
    engine::Ref* confirmTarget = nullptr;
    engine::SEL_CallFuncO confirmOk = nullptr;
    engine::SEL_CallFuncO confirmCancel = nullptr;

private:
    CallLog& _log;
};

class ShopTest : public ServerTest {
protected:
    // The base class comes first, and the shop last, once player, clock and sprite sheets are in
    // place.
    void SetUp() override {
        ServerTest::SetUp();
        // A skip or a fatal failure inside the base SetUp ends only that function, so it has to be
        // checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        writable = testsupport::makeTempDirectory("coralune-shop");
        ASSERT_FALSE(writable.empty());
        screen.start(writable, false);
        setOnline(true);
        GameCore* core = GameCore::sharedGameCore();
        // Tests calculate with these numbers: 620 experience plus a pack of 1150 makes 1770, and
        // 30 diamonds less 5 leave 25. There is room for 20 fish and 20 items, and one aquarium,
        // number 1.
        core->initSetUp(testsupport::answer(R"({"total_experience":620,"gold":5000,"diamond":30,"fish_count":20,"add_fish_count":0,"item_count":20,"add_item_count":0,)"
                                            R"("waterbox_0":{"w_i":1,"m_c":5}})"));
        // Messages from the core reach the same log as the shop's calls. The core keeps a pointer
        // to a member of this fixture, so TearDown has to take it back.
        core->setDelegate(&home);
        Player* player = core->getPlayer();
        player->setId(77);
        player->setCode("c77");
        // With 1 the tutorial counts as done. Tests of the tutorial set it to 0 before they open
        // the shop.
        player->setEventBit(1);
        // The sheets of item types 1 and 316 (a limited one) as the image downloader would have stored it, loaded anew for this engine.
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        // The clock stands at the second in which the fish of kFishRecord was bought.
        setUpClock(1700000000, 100);
        // The folder has to exist before the sheets are copied into it.
        ASSERT_TRUE(dovunative::NativeCodeDownload::createResourceDownloadDir());
        for (Item::ITEM_TYPE type : {1, 316}) {
            const std::string sheet = ItemSpriteFrameManager::getPngName(type);
            // Without the overwrite option a sheet left by an earlier test would make copy_file
            // throw.
            std::filesystem::copy_file(REPO_SOURCE_DIR "/Resources/images/common/hd/item/" + sheet,
                                       dovunative::NativeCodeDownload::getItemSavePath() + "/" + sheet,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The home scene keeps the lists' icon and name sheets loaded.
        for (const char* sheet : {"sheet_fish_shop_icon", "sheet_fish_shop_name", "sheet_item_shop_icon",
                                  "sheet_item_shop_name", "sheet_event", "sheet_event_icon",
                                  "sheet_fish_shop_icon_g", "sheet_fish_shop_name_g"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(sheet) + ".plist");
        }
        shop = ShopLayer::create(&home);
        ASSERT_NE(shop, nullptr);
        screen.scene->addChild(shop);
    }

    void TearDown() override {
        // SetUp may have returned before there was a core, so its existence is asked first.
        if (GameCore::existingGameCore()) GameCore::sharedGameCore()->setDelegate(nullptr);
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        screen.stop();
        std::error_code ignored;
        // The error code overload reports a failed removal there instead of throwing, so cleaning
        // up cannot fail a test.
        std::filesystem::remove_all(writable, ignored);
        ServerTest::TearDown();
    }

    // Longer than the 0.3 s slide.
    static void slide() { PackageScreen::stepFrames(24); }

    // The shop counts as opened only after its slide, so the frames are stepped before the check.
    // A test that needs the state in between calls open() itself.
    void openShop() {
        shop->open();
        slide();
        ASSERT_TRUE(shop->getOpened());
    }

    void closeShop() {
        ASSERT_NE(shop->getCloseButton(), nullptr);
        PackageScreen::tapOn(shop->getCloseButton());
        slide();
    }

    // The highest level there is, as a sign-in with a vast experience gives it.
    static void reachTopLevel() {
        JsonMap answer;
        // JSON numbers are doubles in picojson. The value still fits a signed 32-bit integer,
        // whose limit is 2147483647.
        answer["total_experience"] = picojson::value(2000000000.0);
        GameCore::sharedGameCore()->getPlayer()->initPlayerData(answer, false);
    }

    static WaterBox* current() { return GameCore::sharedGameCore()->getWaterBoxManager_I()->getCurrentWaterBox(); }

    // The confirmation's button as the scene was handed it: the shop as target and its own handler, pressed.
    void press(engine::SEL_CallFuncO handed, void (ShopLayer::*handler)(engine::Ref*)) {
        // A failed check returns before the handler runs, so a wrong target or handler is reported
        // here and not hidden by a purchase that works anyway.
        ASSERT_EQ(home.confirmTarget, shop);
        // The scene received the handler as a member pointer of the base type, so the ShopLayer
        // one is cast to that type before the two can be compared.
        ASSERT_TRUE(handed == static_cast<engine::SEL_CallFuncO>(handler));
        (shop->*handler)(nullptr);
    }

    std::string writable;
    PackageScreen screen;
    // The log belongs to the base class and so exists before this member is built.
    HomeSceneStandIn home{log};
    // A plain pointer that is not deleted here: the shop was added to the scene as a child.
    ShopLayer* shop = nullptr;
};

}  // namespace shoptest
