// The sell and grow list over the fish detail: its rows, the ticks and locks
// reached through the touch points the detail layer relays, and its buttons.
#include <string>
#include <vector>

#include "DetailFixture.h"
#include "Util/TCheckBox.h"
#include "Util/TScrollView.h"
#include "engine/Array.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "scene/FishSellListLayer.h"

namespace detailtest {
namespace {

// Stands in for the home scene's routing: relays the detail layer's touch
// points to the list and records what the list asks for.
class Relay : public FishDetailLayerDelegate, public FishSellListLayerDelegate {
public:
    void delegate_relayTouchBeganToFishSellListLayer(const engine::Vec2& point) override {
        if (list) list->relayTouchBegan(point);
    }
    void delegate_relayTouchEndedToFishSellListLayer(const engine::Vec2& point) override {
        if (list) list->relayTouchEnded(point);
    }
    void delegate_clickedSellButton(engine::Array* fishes) override { sold = ids(fishes); }
    void delegate_clickedGrowButton(engine::Array* fishes) override { grown = ids(fishes); }
    void delegate_clickedCloseButtonInFishSellListLayer() override { ++closed; }

    static std::vector<int> ids(engine::Array* fishes) {
        std::vector<int> found;
        for (engine::Ref* fish : *fishes) found.push_back(static_cast<Fish*>(fish)->getId());
        return found;
    }

    FishSellListLayer* list = nullptr;
    std::vector<int> sold;
    std::vector<int> grown;
    int closed = 0;
};

class SellListTest : public DetailTest {
protected:
    // The list opened from the detail mode's list button, as the scene will.
    bool openList(bool tutorialDone = true) {
        if (!start(tutorialDone)) return false;
        fishWithId(5)->born();
        own = FishDetailLayer::create(&relay);
        relay.list = FishSellListLayer::create(&relay);
        if (!own || !relay.list) return false;
        home->addChild(own, 3);
        home->addChild(relay.list, 3);
        own->showFishWindow(fishWithId(2));
        frames(1);
        tapDetailButton(FishDetailLayer::TAG_LIST);
        relay.list->genarate();
        relay.list->show();
        frames(1);
        return own->getState() == FishDetailLayer::STATE_LIST;
    }

    void tapDetailButton(int tag) {
        tapNode(own->getButton(tag));
        frames(1);
    }

    void tapListButton(int tag) {
        tapNode(relay.list->getButton(tag));
        frames(1);
    }

    FishList* list() const { return relay.list->getFishList(); }

    TCheckBox* boxOf(int fishId) const {
        for (engine::Ref* object : *list()->getCheckBoxes()) {
            auto* box = static_cast<TCheckBox*>(object);
            if (static_cast<Fish*>(box->getUserObject())->getId() == fishId) return box;
        }
        return nullptr;
    }

    std::vector<int> ticked() const {
        std::vector<int> ids;
        for (engine::Ref* object : *list()->getCheckBoxes()) {
            auto* box = static_cast<TCheckBox*>(object);
            if (box->isCheckOn()) ids.push_back(static_cast<Fish*>(box->getUserObject())->getId());
        }
        return ids;
    }

    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    // A finger down at `from`, moved and lifted at `to`, through the dispatcher.
    static void drag(const engine::Vec2& from, const engine::Vec2& to) {
        touches()->injectTouchBegan(7, from.x, from.y);
        frames(1);
        touches()->injectTouchMoved(7, to.x, to.y);
        frames(1);
        touches()->injectTouchEnded(7, to.x, to.y);
        frames(1);
    }

    Relay relay;
    FishDetailLayer* own = nullptr;
};

// Tests the rows: purchase order from the bottom, the newest on top and in view, and one set per opening.
TEST_F(SellListTest, RowsFollowPurchaseOrderWithTheNewestOnTop) {
    ASSERT_TRUE(openList());
    std::vector<int> ids;
    float previousY = -1.f;
    for (engine::Ref* object : *list()->getCheckBoxes()) {
        auto* box = static_cast<TCheckBox*>(object);
        ids.push_back(static_cast<Fish*>(box->getUserObject())->getId());
        EXPECT_GT(box->getPositionY(), previousY);
        previousY = box->getPositionY();
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 7, 9}));
    EXPECT_FLOAT_EQ(list()->getListHeight(), WindowUtility::resizeY(4) * 5 + WindowUtility::resizeY(100) * 4);
    // The newest fish's row is inside the board.
    const float top = worldOf(boxOf(9)).y;
    EXPECT_LT(top, list()->getTopY());
    EXPECT_GT(top, list()->getBottomY());
    EXPECT_FALSE(relay.list->getButton(FishSellListLayer::TAG_SELL_TICKED)->canTouch());

    const unsigned children = list()->getChildrenCount();
    relay.list->genarate();
    EXPECT_EQ(list()->getChildrenCount(), children);
    EXPECT_EQ(list()->getCheckBoxes()->count(), 4u);
    EXPECT_EQ(list()->getSellButtons()->count(), 4u);

    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    ASSERT_TRUE(engine::saveImageFile(picture, "fish_sell_list.png"));
}

struct TickCase {
    const char* name;
    float dx;    // from the box's centre at the start
    float move;  // travel of the finger before it lifts
    bool toggles;
};

class SellListTickTest : public SellListTest, public ::testing::WithParamInterface<TickCase> {};

// Tests that a relayed tap near a check box ticks it and a scroll-like travel does not.
TEST_P(SellListTickTest, ARelayedTapTicksTheNearestBox) {
    const TickCase& c = GetParam();
    ASSERT_TRUE(openList());
    const engine::Vec2 at = worldOf(boxOf(7));
    const engine::Vec2 from(at.x + WindowUtility::resizeX(c.dx), at.y);
    drag(from, engine::Vec2(from.x + WindowUtility::resizeX(c.move), from.y));
    EXPECT_EQ(ticked(), c.toggles ? std::vector<int>{7} : std::vector<int>{});
    EXPECT_EQ(relay.list->getButton(FishSellListLayer::TAG_SELL_TICKED)->canTouch(), c.toggles);
    EXPECT_EQ(relay.list->getButton(FishSellListLayer::TAG_GROW_TICKED)->canTouch(), c.toggles);
}

INSTANTIATE_TEST_SUITE_P(Touches, SellListTickTest,
                         ::testing::Values(TickCase{"OnTheBox", 0.f, 0.f, true}, TickCase{"WithinFortyFour", 40.f, 0.f, true},
                                           TickCase{"SmallWobble", 0.f, 12.f, true},
                                           TickCase{"MovedPastSixteen", 0.f, 20.f, false}),
                         [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// Tests tick-all and tick-bred, each flipping its own flag.
TEST_F(SellListTest, TickAllAndTickBredKeepTheirOwnFlags) {
    ASSERT_TRUE(openList());
    tapListButton(FishSellListLayer::TAG_CHECK_BRED);
    EXPECT_EQ(ticked(), (std::vector<int>{5}));
    tapListButton(FishSellListLayer::TAG_CHECK_ALL);
    EXPECT_EQ(ticked(), (std::vector<int>{2, 5, 7, 9}));
    tapListButton(FishSellListLayer::TAG_CHECK_BRED);
    EXPECT_EQ(ticked(), (std::vector<int>{2, 7, 9}));
    tapListButton(FishSellListLayer::TAG_CHECK_ALL);
    EXPECT_EQ(ticked(), (std::vector<int>{}));
    EXPECT_FALSE(relay.list->getButton(FishSellListLayer::TAG_SELL_TICKED)->canTouch());
}

// Tests that the ticked fish go to the scene in row order and a row's own buttons send their fish.
TEST_F(SellListTest, TickedFishAndRowButtonsReachTheScene) {
    ASSERT_TRUE(openList());
    drag(worldOf(boxOf(9)), worldOf(boxOf(9)));
    drag(worldOf(boxOf(5)), worldOf(boxOf(5)));
    tapListButton(FishSellListLayer::TAG_SELL_TICKED);
    EXPECT_EQ(relay.sold, (std::vector<int>{5, 9}));
    EXPECT_FALSE(relay.list->getBoard()->isVisible());

    relay.list->show();
    frames(1);
    auto* grow = static_cast<MenuButton*>(list()->getGrowButtons()->objectAtIndex(3));
    tapNode(grow);
    frames(1);
    EXPECT_EQ(relay.grown, (std::vector<int>{9}));
    // An adult's grow button is off.
    auto* adult = static_cast<MenuButton*>(list()->getGrowButtons()->objectAtIndex(0));
    EXPECT_FALSE(adult->canTouch());

    // A row scrolled out of the window does not react.
    relay.grown.clear();
    auto* low = static_cast<MenuButton*>(list()->getGrowButtons()->objectAtIndex(2));
    relay.list->getScrollView()->setContentOffset(engine::Vec2(0, -WindowUtility::resizeY(2000)), false);
    list()->delegateClickedMenuButton(low);
    EXPECT_TRUE(relay.grown.empty());
}

// Tests a relayed tap on a row's lock toggle: the lock command and its answer.
TEST_F(SellListTest, ARelayedTapOnALockSendsTheLock) {
    ASSERT_TRUE(openList());
    answer("fish_lock", R"({"exception":0,"fish_0":)" + fishRecord(7, 1, 0, 1) + "}");
    auto* lock = static_cast<TToggleSprite*>(list()->getLocks()->objectAtIndex(2));
    ASSERT_EQ(static_cast<Fish*>(lock->getUserObject())->getId(), 7);
    drag(worldOf(lock), worldOf(lock));
    const test_support::ReceivedRequest sent = sentOnce("fish_lock");
    EXPECT_EQ(sent.field("fish_id"), "7");
    EXPECT_TRUE(lock->isOn());
    EXPECT_FALSE(static_cast<MenuButton*>(list()->getSellButtons()->objectAtIndex(2))->canTouch());
    EXPECT_TRUE(ticked().empty());
}

// Tests that the close button hides the board and tells the scene, and destroy empties the rows.
TEST_F(SellListTest, CloseHidesTheBoardAndDestroyEmptiesTheRows) {
    ASSERT_TRUE(openList());
    tapListButton(FishSellListLayer::TAG_CLOSE);
    EXPECT_EQ(relay.closed, 1);
    EXPECT_FALSE(relay.list->getBoard()->isVisible());
    relay.list->destroy();
    EXPECT_EQ(list()->getCheckBoxes()->count(), 0u);
    EXPECT_EQ(list()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace detailtest
