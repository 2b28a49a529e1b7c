// The aquarium switcher on the home scene: the board's pages, the switch to
// another aquarium behind the black cover, and the tank purchase against the
// local HTTPS server.
#include <regex>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "model/Player.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "SwitcherFixture.h"
#include "scene/WaterBoxLayer.h"
#include "scene/WaterBoxSelectBoardSprite.h"
#include "support/FrameSteps.h"
#include "support/MessageBoards.h"

namespace hometest {
namespace {

constexpr const char* kRoute = "/page_route.php";

// A sign-in answer of the fixture player with `count` aquarium ids 1.. and that many diamonds.
std::string signInWith(int count, int diamonds) {
    std::string text = fixtureText("sign_in.json");
    text = std::regex_replace(text, std::regex("\"diamond\": 15"), "\"diamond\": " + std::to_string(diamonds));
    text = std::regex_replace(text, std::regex("\"purchase_diamond\": 5"), "\"purchase_diamond\": 0");
    std::string boxes;
    for (int i = 2; i < count; ++i) {
        boxes += "\"waterbox_" + std::to_string(i) + "\": {\"w_i\": " + std::to_string(i + 1) +
                 ", \"m_c\": 0, \"w_l_d_l\": 0, \"w_b_f\": 0},\n ";
    }
    if (count < 2) {
        text = std::regex_replace(text, std::regex("\"waterbox_1\": \\{[^}]*\\},"), "");
    }
    return std::regex_replace(text, std::regex("\"fish_0\""), boxes + "\"fish_0\"");
}

class SwitcherTest : public SwitcherSceneTest {
protected:
    void start(int count = 2, int diamonds = 15) {
        startWith(signInWith(count, diamonds));
        if (HasFatalFailure()) return;
        layer = home->getWaterBoxLayer();
        ASSERT_NE(layer, nullptr);
        board = layer->getBoard();
        ASSERT_NE(board, nullptr);
    }

    void openBoard() {
        tap(layer->getSwitcherButton());
        frames(12);
        ASSERT_EQ(board->getStatus(), 2);
    }
    MenuButton* tank(int id) { return board->getTank(id); }
    int numberOf(MenuButton* button) {
        auto* label = dynamic_cast<engine::LabelAtlas*>(button->getChildByTag(WaterBoxSelectBoardSprite::kNumberTag));
        return label ? std::stoi(label->getString()) : 0;
    }
    void answerBuy(const std::string& body) {
        httpsServer->answerPage(kRoute, "buy_waterbox", test_support::ServerAnswer::json(body));
    }
    void deliver() {
        ASSERT_GE(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20)), 1u);
        frames(2);
    }
    void savePicture(const std::string& name) {
        engine::Image picture;
        ASSERT_TRUE(director()->renderPicture(&picture));
        ASSERT_TRUE(engine::saveImageFile(picture, name));
    }

    WaterBoxLayer* layer = nullptr;
    WaterBoxSelectBoardSprite* board = nullptr;
};

struct PageCase {
    const char* name;
    int aquariums;
    int pages;
    bool buyButton;
    bool paging;
};

class SwitcherPagesTest : public SwitcherTest, public ::testing::WithParamInterface<PageCase> {};

// Tests the board's pages, buy button and paging controls for a number of aquariums at home.
TEST_P(SwitcherPagesTest, PagesFollowTheAquariumCount) {
    const PageCase& c = GetParam();
    start(c.aquariums);
    ASSERT_EQ(board->getTanks()->count(), static_cast<unsigned>(c.aquariums));
    EXPECT_EQ(board->getPageCount(), c.pages);
    EXPECT_EQ(board->getBuyTank() != nullptr, c.buyButton);
    EXPECT_EQ(board->getScrollView()->isTouchEnabled(), c.paging);
    EXPECT_EQ(board->getForwardButton()->canTouch(), c.paging);
    EXPECT_EQ(board->getForwardOff()->isVisible(), !c.paging);
    // Buttons are numbered and placed in order, the buy button after the last tank.
    float lastX = -1.f;
    for (int id = 1; id <= c.aquariums; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(tank(id), nullptr);
        EXPECT_EQ(numberOf(tank(id)), id);
        EXPECT_GT(tank(id)->getPositionX(), lastX);
        lastX = tank(id)->getPositionX();
    }
    if (c.buyButton) EXPECT_GT(board->getBuyTank()->getPositionX(), lastX);
}

INSTANTIATE_TEST_SUITE_P(Home, SwitcherPagesTest,
                         ::testing::Values(PageCase{"Two", 2, 1, true, false}, PageCase{"Three", 3, 2, true, true},
                                           PageCase{"Nine", 9, 3, false, true}),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// Tests that visiting pages by four: three aquariums make one page, four make two with paging.
TEST_F(SwitcherTest, AVisitBoardPagesByFour) {
    start(2);
    for (int count : {3, 4}) {
        SCOPED_TRACE(count);
        WaterBoxSelectBoardSprite* visit = WaterBoxSelectBoardSprite::createWithSpriteFrameName("bg_tank.png", -102, 4);
        ASSERT_NE(visit, nullptr);
        for (int id = 1; id <= count; ++id) {
            MenuButton* button = MenuButton::createWithSpriteFrameName("btn_tank.png", nullptr);
            ASSERT_NE(button, nullptr);
            button->setUserObject(engine::Integer::create(id));
            visit->setTank(button);
        }
        EXPECT_EQ(visit->getPageCount(), count == 3 ? 1 : 2);
        EXPECT_EQ(visit->getScrollView()->isTouchEnabled(), count == 4);
    }
}

// Tests that the forward and back buttons move by whole pages and the span decides which tanks take touches.
TEST_F(SwitcherTest, PagingMovesByPagesAndTouchesFollowTheSpan) {
    start(9);
    openBoard();
    EXPECT_FALSE(board->getBackButton()->isVisible());
    EXPECT_FALSE(tank(1)->canTouch()) << "the current aquarium's button";
    EXPECT_NE(tank(1)->getChildByTag(WaterBoxSelectBoardSprite::kMaskTag), nullptr);
    EXPECT_TRUE(tank(2)->canTouch());
    EXPECT_FALSE(tank(4)->canTouch()) << "on the next page";

    tap(board->getForwardButton());
    frames(20);
    EXPECT_FLOAT_EQ(board->getScrollView()->getContentOffset().x, -board->getPageWidth());
    EXPECT_EQ(board->getCurrentPage(), 1);
    EXPECT_TRUE(board->getBackButton()->isVisible());
    EXPECT_FALSE(tank(2)->canTouch());
    EXPECT_TRUE(tank(4)->canTouch());

    tap(board->getForwardButton());
    frames(20);
    EXPECT_EQ(board->getCurrentPage(), 2);
    EXPECT_FALSE(board->getForwardButton()->isVisible()) << "the last of three pages";
    EXPECT_TRUE(tank(9)->canTouch());
    savePicture("switcher_last_page.png");

    tap(board->getBackButton());
    frames(20);
    EXPECT_EQ(board->getCurrentPage(), 1);
}

// Tests that a tap on another tank switches the aquarium behind the cover and the board stays open.
TEST_F(SwitcherTest, ATankTapSwitchesTheAquarium) {
    // Three aquariums: the strip's paging is on under the buttons.
    start(3);
    ASSERT_TRUE(board->getScrollView()->isTouchEnabled());
    openBoard();
    savePicture("switcher_open.png");
    tap(tank(2));
    EXPECT_TRUE(layer->isSwitching());
    // A second tap while the switch runs is ignored.
    tap(tank(2));
    seconds(1.5f);
    EXPECT_EQ(currentWaterBox()->getWaterBoxId(), 2);
    EXPECT_FALSE(layer->isSwitching());
    EXPECT_EQ(board->getStatus(), 2);
    EXPECT_NE(tank(2)->getChildByTag(WaterBoxSelectBoardSprite::kMaskTag), nullptr);
    EXPECT_EQ(tank(1)->getChildByTag(WaterBoxSelectBoardSprite::kMaskTag), nullptr);
    EXPECT_FALSE(tank(2)->canTouch());
    EXPECT_TRUE(tank(1)->canTouch());
}

// Tests that a tap outside the open board closes it and gives the switcher its touch back.
TEST_F(SwitcherTest, ATapOutsideClosesTheBoard) {
    start(2);
    openBoard();
    EXPECT_FALSE(layer->getSwitcherButton()->canTouch());
    touches()->tap(480.f, 100.f);
    frames(12);
    EXPECT_EQ(board->getStatus(), 0);
    EXPECT_FALSE(board->isVisible());
    EXPECT_TRUE(layer->getSwitcherButton()->canTouch());
    EXPECT_FALSE(layer->isTouchEnabled());
}

// Tests that 99 diamonds bring message 4 and no purchase window.
TEST_F(SwitcherTest, NinetyNineDiamondsAreTooFew) {
    start(2, 99);
    openBoard();
    tap(board->getBuyTank());
    frames(2);
    EXPECT_FALSE(layer->getPurchaseWindow()->isVisible());
    const auto texts = testsupport::boardTexts(home->getMessageLayer());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], Language::lan(4));
    EXPECT_TRUE(httpsServer->requests().empty());
}

// Tests the purchase at exactly 100 diamonds: the command, the new tank after the last, the buy button one place on.
TEST_F(SwitcherTest, AHundredDiamondsBuyATank) {
    start(2, 100);
    openBoard();
    MenuButton* buy = board->getBuyTank();
    const float buyX = buy->getPositionX();
    tap(buy);
    frames(2);
    ASSERT_TRUE(layer->getPurchaseWindow()->isVisible());
    EXPECT_FALSE(tank(2)->canTouch()) << "tank touches are off under the window";
    savePicture("switcher_purchase.png");
    // A tap on the window's background does nothing.
    tap(layer->getPurchaseWindow());
    frames(2);
    EXPECT_TRUE(layer->getPurchaseWindow()->isVisible());

    answerBuy("{\"exception\":0,\"diamond\":0,\"purchase_diamond\":0,\"waterbox_0\":{\"w_i\":3,\"m_c\":0,\"w_l_d_l\":0,\"w_b_f\":0}}");
    tap(layer->getYesButton());
    deliver();
    ASSERT_EQ(httpsServer->requests().size(), 1u);
    EXPECT_EQ(httpsServer->requests()[0].field("page"), "buy_waterbox");
    EXPECT_EQ(httpsServer->requests()[0].field("spend_diamond"), "100");
    EXPECT_EQ(httpsServer->requests()[0].field("spend_gold"), "0");

    ASSERT_NE(tank(3), nullptr);
    EXPECT_FLOAT_EQ(tank(3)->getPositionX(), buyX);
    EXPECT_EQ(numberOf(tank(3)), 3);
    ASSERT_NE(board->getBuyTank(), nullptr);
    EXPECT_NE(board->getBuyTank(), buy);
    EXPECT_GT(board->getBuyTank()->getPositionX(), buyX);
    EXPECT_FALSE(layer->getPurchaseWindow()->isVisible());
    EXPECT_TRUE(tank(2)->canTouch());
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getDiamond(), 0);
    EXPECT_EQ(board->getPageCount(), 2);
}

// Tests that a purchase answer without an aquarium still ends the purchase: window closed, tank touches back.
TEST_F(SwitcherTest, AnAnswerWithoutAnAquariumEndsThePurchase) {
    start(2, 150);
    openBoard();
    MenuButton* buy = board->getBuyTank();
    tap(buy);
    frames(2);
    answerBuy("{\"exception\":0,\"diamond\":150}");
    tap(layer->getYesButton());
    deliver();
    EXPECT_FALSE(layer->getPurchaseWindow()->isVisible());
    EXPECT_FALSE(layer->getYesButton()->canTouch());
    EXPECT_TRUE(tank(2)->canTouch());
    EXPECT_EQ(board->getBuyTank(), buy);
    EXPECT_EQ(board->getTanks()->count(), 2u);
}

// Tests that the no button closes the window and gives the tanks their touches back; the back key acts as no.
TEST_F(SwitcherTest, NoAndTheBackKeyCloseTheWindow) {
    start(2, 200);
    openBoard();
    tap(board->getBuyTank());
    frames(2);
    tap(layer->getNoButton());
    frames(2);
    EXPECT_FALSE(layer->getPurchaseWindow()->isVisible());
    EXPECT_TRUE(tank(2)->canTouch());
    tap(board->getBuyTank());
    frames(2);
    layer->keyBackClickedForLayer();
    EXPECT_FALSE(layer->getPurchaseWindow()->isVisible());
    EXPECT_EQ(board->getStatus(), 2);
    layer->keyBackClickedForLayer();
    frames(12);
    EXPECT_EQ(board->getStatus(), 0);
    EXPECT_TRUE(httpsServer->requests().empty());
}

}  // namespace
}  // namespace hometest
