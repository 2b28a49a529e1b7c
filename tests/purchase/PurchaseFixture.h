#pragma once
// The store purchase screen on the real engine with the app package's art,
// the host stand-in's store in the embedded JVM and the game server played
// by the local HTTPS server. A home scene stand-in logs the screen's
// delegate calls and the messages the game core passes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "engine/resources/UserDefault.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "server/ServerFixture.h"
#include "shop/BuyButton.h"
#include "shop/PurchaseButtonLayer.h"
#include "shop/PurchaseLayer.h"
#include "support/PackageScreens.h"
#include "support/QuietGameScene.h"
#include "support/StoreEntryPoints.h"
#include "support/TempDirectory.h"


namespace purchasetest {

using testsupport::PackageScreen;

// Serves as delegate of two senders, so the calls of the layer and the messages of the core stand
// in one log in the order they happened.
class HomeSceneStandIn : public PurchaseLayerDelegate, public testsupport::QuietGameScene<> {
public:
    explicit HomeSceneStandIn(CallLog& log) : _log(log) {}
    void delegate_openedPurchaseLayer() override { _log.push_back("opened"); }
    void delegaet_willClosePurchaseLayer() override { _log.push_back("willClose"); }
    void delegate_closedPurchaseLayer() override { _log.push_back("closed"); }
    void delegate_clickedBuyButton() override { _log.push_back("clickedBuy"); }
    void delegate_restartBuy() override { _log.push_back("restartBuy"); }
    void delegate_showMessage(const std::string& text, int kind) override {
        // Kind 0 is left out of the entry: text "x" logs "message:x" with kind 0 and
        // "message:x:kind2" with kind 2.
        _log.push_back("message:" + text + (kind == 0 ? "" : ":kind" + std::to_string(kind)));
    }

private:
    // A reference, not a copy: the log belongs to the creator and must outlive this object.
    CallLog& _log;
};

class PurchaseTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        writable = testsupport::makeTempDirectory("coralune-purchase");
        ASSERT_FALSE(writable.empty());
        screen.start(writable, false);
        setOnline(true);
        GameCore* core = GameCore::sharedGameCore();
        core->setDelegate(&home);
        Player* player = core->getPlayer();
        player->setId(77);
        player->setCode("c77");
        ASSERT_TRUE(testsupport::bindStoreEntryPoints(env()));
        purchase = PurchaseLayer::create(&home);
        ASSERT_NE(purchase, nullptr);
        screen.scene->addChild(purchase);
    }

    void TearDown() override {
        // The core may outlive the fixture, whose member home it points to. Asking for an existing
        // core first avoids creating one just to clear its delegate.
        if (GameCore::existingGameCore()) GameCore::sharedGameCore()->setDelegate(nullptr);
        screen.stop();
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, so the base TearDown
        // still runs.
        std::filesystem::remove_all(writable, ignored);
        ServerTest::TearDown();
    }

    // Longer than the 0.3 s slide.
    static void slide() { PackageScreen::stepFrames(24); }

    // Clearing the log drops the "opened" entry, so tests compare only what happens afterwards. A
    // failed ASSERT returns from this helper, not from the calling test.
    void openOn(PurchaseLayer::PURCHASE_TYPE tab) {
        purchase->open(tab);
        slide();
        ASSERT_TRUE(purchase->getOpened());
        log.clear();
    }

    // The index must be 0, 1 or 2, in the order of PURCHASE_TYPE. The page pointers are null again
    // once the screen has closed, so callers check them.
    PurchaseButtonLayer* page(int tab) const {
        PurchaseButtonLayer* const pages[] = {purchase->getGoldPage(), purchase->getDiamondPage(),
                                              purchase->getOtherPage()};
        return pages[tab];
    }

    ShopTabButton* tab(int type) const {
        ShopTabButton* const tabs[] = {purchase->getGoldTab(), purchase->getDiamondTab(), purchase->getOtherTab()};
        return tabs[type];
    }

    // Taps the product with the number on the page that is shown.
    void tapProduct(int no) {
        // Product 203 gives 203 / 100 - 1 = 1, the diamond page, and 203 % 100 = 3, the third
        // button there.
        PurchaseButtonLayer* shown = page(no / 100 - 1);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(shown->isVisible()) << no;
        PackageScreen::tapOn(shown->getBuyButton(no % 100));
    }

    // Coins, diamonds and bought holder places as an answer saves them.
    static void setMoney(int gold, int purchaseGold, int diamond, int purchaseDiamond) {
        // picojson stores numbers as doubles, which hold every 32-bit int exactly.
        JsonMap answer;
        answer["gold"] = picojson::value(static_cast<double>(gold));
        answer["purchase_gold"] = picojson::value(static_cast<double>(purchaseGold));
        answer["diamond"] = picojson::value(static_cast<double>(diamond));
        answer["purchase_diamond"] = picojson::value(static_cast<double>(purchaseDiamond));
        GameCore::sharedGameCore()->getPlayer()->save(answer);
    }
    static void setBoughtPlaces(int fish, int item, int friends) {
        JsonMap answer;
        for (const auto& [key, value] : {std::pair<const char*, int>{"fish", fish}, {"item", item}, {"friend", friends}}) {
            // Each holder gets 20 places of its own besides the bought ones: fish 66 becomes
            // fish_count 20 and add_fish_count 66.
            answer[std::string(key) + "_count"] = picojson::value(20.0);
            answer[std::string("add_") + key + "_count"] = picojson::value(static_cast<double>(value));
        }
        GameCore::sharedGameCore()->getPlayer()->save(answer);
    }

    // Writes the receipt straight into the stored records, so a purchase is pending without going
    // through the store.
    static void storePendingReceipt(const std::string& data, const std::string& signature) {
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, data);
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, signature);
    }

    std::string writable;
    PackageScreen screen;
    HomeSceneStandIn home{log};
    PurchaseLayer* purchase = nullptr;
};

}  // namespace purchasetest
