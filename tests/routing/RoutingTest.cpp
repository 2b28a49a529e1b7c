// The home scene's reactions to its screens' reports: modes, locks, covers,
// the camera button, the banner calls in the host's record and the back key.
#include <functional>
#include <string>
#include <vector>

#include "Util/BackgroundLayer.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/TouchLayer.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "home/HomeFixture.h"
#include "model/EventManager.h"
#include "model/Player.h"
#include "scene/WindowMode.h"
#include "support/NodeTouch.h"

namespace hometest {
namespace {

class RoutingTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        home = startSettledHome();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(home->getWindowMode()->isNormalMode());
        testsupport::HostRecord::reset();
        packagedPicturesOnly();
    }

    bool covered() const {
        return !home->getBackgroundLayer()->isVisible() && !home->getWaterLayer()->isVisible() &&
               !home->getStatusLayer()->isVisible() && !home->getMenuLayer()->isVisible();
    }
    bool uncovered() const {
        return home->getBackgroundLayer()->isVisible() && home->getWaterLayer()->isVisible() &&
               home->getStatusLayer()->isVisible() && home->getMenuLayer()->isVisible();
    }
    // The sub-screen setting: touch layer off, the three heads-up layers locked.
    bool subScreen() const {
        return !home->getTouchLayer()->isTouchEnabled() && home->getMenuLayer()->isLocked() &&
               home->getStatusLayer()->isLocked() && !home->getWaterBoxLayer()->getSwitcherButton()->canTouch();
    }
    bool normalSetting() const {
        return home->getWindowMode()->isNormalMode() && home->getTouchLayer()->isTouchEnabled() &&
               !home->getMenuLayer()->isLocked() && !home->getStatusLayer()->isLocked() &&
               home->getWaterBoxLayer()->getSwitcherButton()->canTouch();
    }
    bool cameraButtonShown() const { return home->getCameraLayer()->getCameraButton()->isVisible(); }

    // The banner calls so far, in order: "on"/"off" for the banner, "promo on"/"promo off" for the panel.
    static std::vector<std::string> bannerCalls() {
        std::vector<std::string> seen;
        for (const auto& call : testsupport::HostRecord::calls()) {
            if (call.method == "NativeCodeAD.displayADynamic") {
                seen.push_back(call.arguments.size() == 1 && call.arguments[0] == "true" ? "on" : "off");
            } else if (call.method == "NativeCodeAD.displayDovucon") {
                seen.push_back("promo on");
            } else if (call.method == "NativeCodeAD.nonDisplayDovucon") {
                seen.push_back("promo off");
            }
        }
        return seen;
    }

    SelfGameScene* home = nullptr;
};

// One full-screen panel: its button, its three reports and the mode it sets.
struct PanelCase {
    const char* name;
    std::function<void(SelfGameScene*)> button, opened, closing, closed;
    WindowMode::MODE_TYPE mode;
    // The menu board closes without animation when the panel has opened.
    bool closesMenu;
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

const PanelCase kPanels[] = {
    {"shop", [](SelfGameScene* s) { s->delegate_clickedShopButton(); },
     [](SelfGameScene* s) { s->delegate_openedShopLayer(); }, [](SelfGameScene* s) { s->delegate_beginCloseShopLayer(); },
     [](SelfGameScene* s) { s->delegate_endedCloseShopLayer(); }, WindowMode::MODE_SHOP, true},
    {"challenges", [](SelfGameScene* s) { s->delegate_clickedChallengeButton(); },
     [](SelfGameScene* s) { s->delegate_openedChallengeLayer(); },
     [](SelfGameScene* s) { s->delegate_beganCloseChallengeLayer(); },
     [](SelfGameScene* s) { s->delegate_endedCloseChallengeLayer(); }, WindowMode::MODE_CHALLENGE, true},
    {"friends", [](SelfGameScene* s) { s->delegate_clickedFriendButton(); },
     [](SelfGameScene* s) { s->delegate_openedFriendLayer(); }, [](SelfGameScene* s) { s->delegate_willCloseFriendLayer(); },
     [](SelfGameScene* s) { s->delegate_closedFriendLayer(); }, WindowMode::MODE_FRIEND, true},
    {"settings", [](SelfGameScene* s) { s->delegate_clickedSettingButton(); },
     [](SelfGameScene* s) { s->delegate_openedSettingLayer(); },
     [](SelfGameScene* s) { s->delegate_willCloseSettingLayer(); },
     [](SelfGameScene* s) { s->delegate_closedSettingLayer(); }, WindowMode::MODE_SETTING, true},
    {"mailbox", [](SelfGameScene* s) { s->delegate_clickedMailBoxButton(); },
     [](SelfGameScene* s) { s->delegate_openedMailBoxLayer(); }, [](SelfGameScene* s) { s->delegate_clickedCloseButton(); },
     [](SelfGameScene* s) { s->delegate_closedMailBoxLayer(); }, WindowMode::MODE_INFO, false},
    {"likes", [](SelfGameScene* s) { s->delegate_clickedFavoriteButton(); },
     [](SelfGameScene* s) { s->delegate_openedFavoriteLayer(); },
     [](SelfGameScene* s) { s->delegate_beginCloseFavoriteLayer(); },
     [](SelfGameScene* s) { s->delegate_endedCloseFavoriteLayer(); }, WindowMode::MODE_FAVORITE, false},
};

class PanelRoutingTest : public RoutingTest, public ::testing::WithParamInterface<PanelCase> {};

// Tests that a panel's button, opening, closing start and end set the mode, the locks, the cover and the camera
// button in turn, and that the panel's close neither asks for the next event nor touches the banner.
TEST_P(PanelRoutingTest, APanelPassesThroughButtonOpenedClosingAndClosed) {
    const PanelCase& panel = GetParam();
    ASSERT_TRUE(cameraButtonShown());

    panel.button(home);
    EXPECT_EQ(home->getWindowMode()->getMode(), panel.mode);
    EXPECT_TRUE(subScreen());
    EXPECT_TRUE(uncovered());

    panel.opened(home);
    EXPECT_TRUE(covered());
    EXPECT_TRUE(subScreen());
    EXPECT_EQ(home->getWindowMode()->getMode(), panel.mode);

    panel.closing(home);
    EXPECT_TRUE(uncovered());
    EXPECT_TRUE(subScreen()) << "locked until the panel has gone";

    panel.closed(home);
    EXPECT_TRUE(normalSetting());
    EXPECT_TRUE(uncovered());
    EXPECT_TRUE(cameraButtonShown());
    EXPECT_TRUE(bannerCalls().empty()) << "the panels turn the banner on themselves";
    EXPECT_FALSE(GameCore::sharedGameCore()->getEventManager()->isEventing());
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelRoutingTest, ::testing::ValuesIn(kPanels),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

// Tests that the mailbox and likes buttons hide the camera button at once and that their close leaves it hidden
// while the menu board stays open.
TEST_F(RoutingTest, ClosingTheMailboxOrLikesWithTheMenuOpenLeavesTheCameraButtonHidden) {
    MenuLayer* menu = home->getMenuLayer();
    testsupport::tapOn(menu->getMenuButton());
    seconds(0.5f);
    ASSERT_EQ(menu->getMenuState(), MenuLayer::kOpen);
    ASSERT_FALSE(cameraButtonShown());

    home->delegate_clickedMailBoxButton();
    home->delegate_openedMailBoxLayer();
    home->delegate_clickedCloseButton();
    home->delegate_closedMailBoxLayer();
    EXPECT_TRUE(normalSetting());
    EXPECT_FALSE(cameraButtonShown());

    home->delegate_clickedFavoriteButton();
    home->delegate_openedFavoriteLayer();
    home->delegate_beginCloseFavoriteLayer();
    home->delegate_endedCloseFavoriteLayer();
    EXPECT_TRUE(normalSetting());
    EXPECT_FALSE(cameraButtonShown());
    EXPECT_EQ(menu->getMenuState(), MenuLayer::kOpen);
}

// Tests that the purchase screen opened from the shop returns to the shop, covered, with the banner on again.
TEST_F(RoutingTest, PurchaseFromTheShopReturnsToTheShopWithTheBannerOn) {
    home->delegate_clickedShopButton();
    home->delegate_openedShopLayer();
    testsupport::HostRecord::reset();

    home->delegate_clickedOpenDiamondPurchaseButton();
    EXPECT_TRUE(home->getWindowMode()->isPurchaseMode());
    EXPECT_TRUE(home->getWindowMode()->isShopPreMode());
    EXPECT_EQ(bannerCalls(), (std::vector<std::string>{"off", "promo off"}));
    EXPECT_FALSE(cameraButtonShown());
    home->delegate_openedPurchaseLayer();
    home->delegaet_willClosePurchaseLayer();
    EXPECT_TRUE(covered()) << "the shop still covers the aquarium";
    home->delegate_closedPurchaseLayer();

    EXPECT_TRUE(home->getWindowMode()->isShopMode());
    EXPECT_TRUE(subScreen());
    EXPECT_TRUE(covered());
    EXPECT_EQ(bannerCalls(), (std::vector<std::string>{"off", "promo off", "on", "promo on"}));
}

// Tests that the purchase screen opened from the aquarium ends in the normal setting with the banner still off.
TEST_F(RoutingTest, PurchaseFromTheAquariumLeavesTheBannerOff) {
    home->delegate_clickedOpenGoldPurchaseButton();
    EXPECT_TRUE(home->getWindowMode()->isPurchaseMode());
    EXPECT_TRUE(home->getMenuLayer()->isLocked());
    EXPECT_TRUE(home->getStatusLayer()->isLocked());
    home->delegate_openedPurchaseLayer();
    EXPECT_TRUE(covered());
    home->delegaet_willClosePurchaseLayer();
    EXPECT_TRUE(uncovered());
    home->delegate_closedPurchaseLayer();

    EXPECT_TRUE(normalSetting());
    EXPECT_TRUE(cameraButtonShown());
    EXPECT_EQ(bannerCalls(), (std::vector<std::string>{"off", "promo off"}));
}

// Tests that the fish detail notice is ignored once the mode has left fish detail mode, and taken while in it.
TEST_F(RoutingTest, TheFishDetailNoticeCountsOnlyInFishDetailMode) {
    home->delegateChangedWindowModeToFishDetailMode();
    EXPECT_TRUE(normalSetting());

    home->getWindowMode()->fishDetailMode();
    home->delegateChangedWindowModeToFishDetailMode();
    EXPECT_TRUE(subScreen());
    home->delegate_clickedFishDetailModeCancelButton();
    EXPECT_TRUE(normalSetting());
}

// One state of the screen for the back key and what the key must do there.
struct BackCase {
    const char* name;
    std::function<void(SelfGameScene*)> arrange;
    // Asks the host for its exit advertisement.
    bool exitAd;
    // Still true after the key when the key was ignored; checked only when given.
    std::function<bool(SelfGameScene*)> untouched;
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

const BackCase kBackCases[] = {
    {"plainAquarium", [](SelfGameScene*) {}, true, nullptr},
    {"tutorial", [](SelfGameScene*) { GameCore::sharedGameCore()->getPlayer()->setEventBit(0); }, false, nullptr},
    {"requestRunning", [](SelfGameScene* s) { s->getNetworkLayer()->start(); }, false,
     [](SelfGameScene* s) { return s->getNetworkLayer()->runningIndicator(); }},
    {"loginBonus", [](SelfGameScene* s) { s->getLoginBonusLayer()->setVisible(true); }, false, nullptr},
    {"levelUpBoard", [](SelfGameScene* s) { s->getLevelUpLayer()->showLevelUpBoard(JsonMap()); }, false, nullptr},
    {"helpPicture",
     [](SelfGameScene* s) {
         s->getOnePointHelpLayer()->generate(OnePointHelpLayer::OnePointHelpTypeShopLimitItem);
         s->getOnePointHelpLayer()->show();
     },
     false, [](SelfGameScene* s) { return s->getOnePointHelpLayer()->isShowing(); }},
    {"cameraBoard", [](SelfGameScene* s) { s->getCameraLayer()->getDimmer()->setVisible(true); }, false,
     [](SelfGameScene* s) { return !s->getCameraLayer()->isBoardVisible(); }},
    {"shopPanel", [](SelfGameScene* s) { s->delegate_clickedShopButton(); }, false,
     [](SelfGameScene* s) { return s->getWindowMode()->isShopMode(); }},
};

class BackKeyTest : public RoutingTest, public ::testing::WithParamInterface<BackCase> {};

// Tests that the back key asks for the exit advertisement only in the plain aquarium, and that a camera board
// takes the key first.
TEST_P(BackKeyTest, TheFirstRuleThatAppliesDecides) {
    const BackCase& c = GetParam();
    c.arrange(home);
    testsupport::HostRecord::reset();
    home->keyBackClicked();
    EXPECT_EQ(hostCalls("NativeCodeAD.displayBead"), c.exitAd ? 1 : 0);
    if (c.untouched) EXPECT_TRUE(c.untouched(home));
}

INSTANTIATE_TEST_SUITE_P(States, BackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

// Tests that the challenge panel, once slid in, hides the aquarium and the heads-up layers; the picture is kept.
TEST_F(RoutingTest, ThePictureOfAnOpenPanelShowsThePanelOverNoAquarium) {
    home->delegate_clickedChallengeButton();
    seconds(1.f);
    EXPECT_TRUE(covered());
    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    ASSERT_TRUE(engine::saveImageFile(picture, "routing_challenge_open.png"));
}

}  // namespace
}  // namespace hometest
