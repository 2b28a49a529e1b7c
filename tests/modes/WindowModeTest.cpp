// The screen mode on the home scene: taps and the long press through the
// real dispatcher, the topmost object by depth, the overlay band, the edit
// modes' focus, the exits and the mode pairs.
#include "AquariumFixture.h"

namespace modestest {
namespace {

constexpr int kTboxOpenCloseTag = 300;
constexpr float kX = 300.f;
constexpr float kY = 200.f;

class WindowModeTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        parkAll();
    }
    // A press of `held` seconds at (kX, kY).
    void press(float held) {
        touches()->injectTouchBegan(1, kX, kY);
        seconds(held);
        touches()->injectTouchEnded(1, kX, kY);
    }
};

// Tests that a short press on a fish opens its detail and a long press takes it into fish edit mode; on the
// treasure box a short press opens it and a long press takes it into item edit mode.
TEST_F(WindowModeTest, TapAgainstLongPressOnAFishAndOnAnItem) {
    struct Case {
        const char* name;
        bool onFish;
        float held;
        WindowMode::MODE_TYPE mode;
    };
    const Case cases[] = {
        {"tap on a fish", true, 0.5f, WindowMode::MODE_FISH_DETAIL},
        {"long press on a fish", true, 1.0f, WindowMode::MODE_FISH_EDIT},
        {"tap on an item", false, 0.5f, WindowMode::MODE_NORMAL},
        {"long press on an item", false, 1.0f, WindowMode::MODE_ITEM_EDIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        parkAll();
        Fish* fish = fishAt(0);
        Item* tbox = itemOfType(75);
        ASSERT_NE(tbox, nullptr);
        tbox->getSprite()->stopAllActions();
        if (c.onFish) {
            place(fish, kX, kY, -50.f);
        } else {
            place(tbox, kX, kY, -50.f);
        }
        press(c.held);
        EXPECT_EQ(mode->getMode(), c.mode);
        if (c.mode == WindowMode::MODE_FISH_DETAIL || c.mode == WindowMode::MODE_FISH_EDIT) {
            EXPECT_EQ(mode->getFocusFish(), fish);
        }
        if (c.mode == WindowMode::MODE_ITEM_EDIT) {
            EXPECT_EQ(mode->getFocusItem(), tbox);
        }
        // Only the short press on the box plays its opening.
        EXPECT_EQ(tbox->getSprite()->getActionByTag(kTboxOpenCloseTag) != nullptr, !c.onFish && c.held < 0.8f);
        if (c.mode == WindowMode::MODE_FISH_EDIT) {
            EXPECT_FALSE(tbox->getSprite()->isVisible());
            mode->exitFishEditMode();
            EXPECT_TRUE(tbox->getSprite()->isVisible());
        } else if (c.mode == WindowMode::MODE_ITEM_EDIT) {
            EXPECT_FALSE(fish->getSprite()->isVisible());
            mode->exitItemEditMode();
            EXPECT_TRUE(fish->getSprite()->isVisible());
        } else if (c.mode == WindowMode::MODE_FISH_DETAIL) {
            // The opened detail claims every touch; its quiet close brings the scene back to normal mode.
            EXPECT_TRUE(home->getFishDetailLayer()->isShown());
            home->getFishDetailLayer()->forceClose();
        } else {
            mode->normalMode();
        }
        EXPECT_TRUE(mode->isNormalMode());
        EXPECT_EQ(mode->getFocusFish(), nullptr);
        EXPECT_EQ(mode->getFocusItem(), nullptr);
    }
}

// Tests that a short press where a fish and an item overlap opens the fish detail and plays the item's tap.
TEST_F(WindowModeTest, ATapOnAFishOverAnItemDoesBoth) {
    Item* tbox = itemOfType(75);
    place(tbox, kX, kY, -20.f);
    place(fishAt(1), kX, kY, -60.f);
    press(0.3f);
    EXPECT_TRUE(mode->isFishDetailMode());
    EXPECT_EQ(mode->getPreMode(), WindowMode::MODE_NORMAL);
    EXPECT_EQ(mode->getFocusFish(), fishAt(1));
    EXPECT_NE(tbox->getSprite()->getActionByTag(kTboxOpenCloseTag), nullptr);
    EXPECT_EQ(mode->getFocusItem(), nullptr);
}

// Tests that among overlapping fish the nearest one is hit, and the first one on equal depth.
TEST_F(WindowModeTest, TheTopmostFishByDepth) {
    const struct {
        const char* name;
        float depths[3];
        int expected;
    } cases[] = {
        {"the last nearest", {-90.f, -60.f, -20.f}, 2},
        {"the first nearest", {-15.f, -60.f, -20.f}, 0},
        {"the middle nearest", {-50.f, -11.f, -50.f}, 1},
        {"equal depths keep the first", {-40.f, -40.f, -40.f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) place(fishAt(i), kX + i, kY, c.depths[i]);
        EXPECT_EQ(mode->topmostFish(engine::Vec2(kX, kY), false), fishAt(c.expected));
    }
}

// Tests the long press's choice between a fish and an item under the finger.
TEST_F(WindowModeTest, TheLongPressChoosesByDepthAndTheOverlayNeverHidesAFish) {
    const struct {
        const char* name;
        int itemType;
        float fishDepth;
        float itemDepth;
        WindowMode::MODE_TYPE mode;
    } cases[] = {
        {"the fish behind the box", 75, -60.f, -30.f, WindowMode::MODE_ITEM_EDIT},
        {"the fish before the box", 75, -20.f, -30.f, WindowMode::MODE_FISH_EDIT},
        {"equal depths favour the fish", 75, -30.f, -30.f, WindowMode::MODE_FISH_EDIT},
        {"the overlay before the fish", 208, -60.f, -5.f, WindowMode::MODE_FISH_EDIT},
    };
    const float h = director()->getWinSize().height;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parkAll();
        Fish* fish = fishAt(0);
        Item* item = itemOfType(c.itemType);
        ASSERT_NE(item, nullptr);
        // The overlay's band starts at half the window's height.
        const float y = c.itemType == 208 ? 0.7f * h : kY;
        place(fish, kX, y, c.fishDepth);
        if (c.itemType == 208) {
            place(item, director()->getWinSize().width / 2, h / 2, c.itemDepth);
        } else {
            place(item, kX, y, c.itemDepth);
        }
        touches()->injectTouchBegan(1, kX, y);
        seconds(1.f);
        EXPECT_EQ(mode->getMode(), c.mode);
        EXPECT_EQ(mode->getPreMode(), WindowMode::MODE_NORMAL);
        touches()->injectTouchEnded(1, kX, y);
        if (c.mode == WindowMode::MODE_FISH_EDIT) {
            EXPECT_EQ(mode->getFocusFish(), fish);
            EXPECT_EQ(mode->getFocusItem(), nullptr);
            mode->exitFishEditMode();
        } else {
            EXPECT_EQ(mode->getFocusItem(), item);
            EXPECT_EQ(mode->getFocusFish(), nullptr);
            mode->exitItemEditMode();
        }
        EXPECT_EQ(mode->getPreMode(), c.mode);
    }
}

// Tests that the overlay is hit only in its band, and there whatever lies before it earlier in the holder.
TEST_F(WindowModeTest, TheOverlayIsHitInItsBandOnly) {
    const engine::Size window = director()->getWinSize();
    Item* snow = itemOfType(208);
    Item* tbox = itemOfType(75);
    place(snow, window.width / 2, window.height / 2, -5.f);
    place(tbox, kX, 0.7f * window.height, -20.f);
    EXPECT_EQ(mode->topmostItem(engine::Vec2(kX, 0.7f * window.height), false), snow);
    EXPECT_EQ(mode->topmostItem(engine::Vec2(kX, 0.45f * window.height), false), nullptr);
    EXPECT_EQ(mode->topmostItem(engine::Vec2(kX, 0.95f * window.height), false), nullptr);
}

// Tests that moving off the pressed fish cancels only the fish: the item under the finger still wins.
TEST_F(WindowModeTest, MovingOffAnObjectCancelsItsPressOnly) {
    Fish* fish = fishAt(0);
    Item* tbox = itemOfType(75);
    place(fish, kX, kY, -20.f);
    // The box overlaps the right edge of the fish's box by a few points.
    const float edge = fish->box().getMaxX();
    const float boxX = edge + tbox->getSprite()->boundingBox().size.width / 2 - 4.f;
    place(tbox, boxX, kY, -50.f);
    touches()->injectTouchBegan(1, edge - 2.f, kY);
    ASSERT_TRUE(mode->hasPendingFishPress());
    ASSERT_TRUE(mode->hasPendingItemPress());
    touches()->injectTouchMoved(1, boxX, kY);
    EXPECT_FALSE(mode->hasPendingFishPress());
    EXPECT_TRUE(mode->hasPendingItemPress());
    seconds(1.f);
    EXPECT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(mode->getFocusItem(), tbox);
    touches()->injectTouchEnded(1, kX, kY);
}

// Tests that during the tutorial the long press keeps its pending press, so lifting the finger taps.
TEST_F(WindowModeTest, DuringTheTutorialALongPressActsAsATap) {
    setTutorialFinished(false);
    place(fishAt(0), kX, kY, -20.f);
    press(1.5f);
    EXPECT_TRUE(mode->isFishDetailMode());
    EXPECT_EQ(mode->getFocusFish(), fishAt(0));
}

// Tests that in item edit mode a touch takes another item, but never one rolling back, and that the pseudo
// exit releases the focus without leaving the mode.
TEST_F(WindowModeTest, ItemEditModeTakesTheTouchedItem) {
    Item* tbox = itemOfType(75);
    Item* other = itemOfType(20);
    place(tbox, kX, kY, -50.f);
    place(other, kX + 300.f, kY, -50.f);
    mode->directEditMode(tbox);
    ASSERT_TRUE(mode->isItemEditMode());
    touches()->injectTouchBegan(1, kX + 300.f, kY);
    EXPECT_TRUE(mode->getSuccessTouchFocus());
    EXPECT_EQ(mode->getFocusItem(), other);
    EXPECT_EQ(other->getEditModeAdjustPosition(), engine::Vec2());
    touches()->injectTouchEnded(1, kX + 300.f, kY);

    // Nothing under the finger takes nothing.
    touches()->injectTouchBegan(1, 5.f, 600.f);
    EXPECT_FALSE(mode->getSuccessTouchFocus());
    EXPECT_EQ(mode->getFocusItem(), other);
    touches()->injectTouchEnded(1, 5.f, 600.f);

    mode->exitItemEditModePseudo();
    EXPECT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(mode->getFocusItem(), nullptr);
    // Without a focus the touched item is taken but not focused.
    touches()->injectTouchBegan(1, kX, kY);
    EXPECT_TRUE(mode->getSuccessTouchFocus());
    EXPECT_EQ(mode->getFocusItem(), nullptr);
    touches()->injectTouchEnded(1, kX, kY);
}

// Tests that levelup mode and its revert bring back the mode in front and its previous mode.
TEST_F(WindowModeTest, LevelupAndRevertModePairs) {
    WindowMode own(nullptr);
    const struct {
        const char* name;
        void (WindowMode::*enter)();
        WindowMode::MODE_TYPE entered;
    } cases[] = {
        {"food", &WindowMode::foodMode, WindowMode::MODE_FOOD},
        {"cleaning", &WindowMode::cleaningMode, WindowMode::MODE_CLEANING},
        {"shop", &WindowMode::shopMode, WindowMode::MODE_SHOP},
        {"normal", &WindowMode::normalMode, WindowMode::MODE_NORMAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        own.settingMode();
        (own.*c.enter)();
        own.levelupMode();
        EXPECT_TRUE(own.isLevelupMode());
        EXPECT_EQ(own.getPreMode(), c.entered);
        own.revertMode();
        EXPECT_EQ(own.getMode(), c.entered);
        EXPECT_EQ(own.getPreMode(), WindowMode::MODE_LEVELUP);
        own.revertMode();
        own.revertMode();
        EXPECT_EQ(own.getMode(), c.entered);
        EXPECT_EQ(own.getPreMode(), WindowMode::MODE_LEVELUP);
    }
}

// Tests that the banner shows again exactly on the shop, challenge, friend, info and favourite panels.
TEST_F(WindowModeTest, TheDynamicShowPages) {
    WindowMode own(nullptr);
    void (WindowMode::*setters[])() = {
        &WindowMode::normalMode,   &WindowMode::fishDetailMode, &WindowMode::fishEditMode, &WindowMode::itemEditMode,
        &WindowMode::shopMode,     &WindowMode::challengeMode,  &WindowMode::foodMode,     &WindowMode::cleaningMode,
        &WindowMode::friendMode,   &WindowMode::settingMode,    &WindowMode::infoMode,     &WindowMode::favoriteMode,
        &WindowMode::purchaseMode, &WindowMode::levelupMode,
    };
    for (int m = 0; m < 14; ++m) {
        SCOPED_TRACE(m);
        (own.*setters[m])();
        EXPECT_EQ(own.getMode(), m);
        EXPECT_EQ(own.isADynamicShowPage(), m == 4 || m == 5 || m == 8 || m == 10 || m == 11);
    }
}

}  // namespace
}  // namespace modestest
