/*
 * Tests menus by calling items and menus directly and by sending taps and injected touches through
 * the dispatcher at window positions. Clicks end in a Handler that counts them and can remove the
 * sender or run a callback, so a case can change the tree in the middle of an activation. A
 * BackLayer beneath the menu counts the touches let through, which tells a swallowed touch from
 * one passed on. Cases that remove nodes from a handler step one frame first, so that the tree
 * holds the last reference.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DrawTestSupport.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/Scene.h"
#include "engine/draw/Menu.h"
#include "engine/draw/MenuItem.h"
#include "engine/draw/Sprite.h"

using namespace engine;
using draw_test::DrawTest;

namespace {

// Target for item callbacks. The sender is kept as a plain pointer without a reference, so after a
// removal `last` may only be compared, not followed.
class Handler : public Ref {
public:
    void clicked(Ref* sender) {
        ++clicks;
        last = sender;
        if (removeSender) static_cast<Node*>(sender)->removeFromParent();
        if (onClick) onClick();
    }
    std::function<void()> onClick;
    int clicks = 0;
    Ref* last = nullptr;
    bool removeSender = false;
};

// Below every menu: counts the touches that reach it.
class BackLayer : public Layer {
public:
    ENGINE_CREATE_FUNC(BackLayer)
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    // Reached only when the menu has not claimed the touch, so an unchanged count after a tap
    // means it was swallowed.
    bool onTouchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class MenuTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        draw_test::writePng(dir.file("button.png"), 80, 40);
        draw_test::writePng(dir.file("button_on.png"), 80, 40);
        draw_test::writePng(dir.file("button_off.png"), 80, 40);
    }
    void TearDown() override {
        DrawTest::TearDown();
        // Released after the engine is reset, because the items taken down there still have the
        // handler as their target.
        handlerObject->release();
    }

    // Makes new sprites on each call, since a node can have only one parent and each item takes
    // its images as children.
    MenuItemSprite* button(bool withDisabled = false) {
        return MenuItemSprite::create(Sprite::create(dir.file("button.png")), Sprite::create(dir.file("button_on.png")),
                                      withDisabled ? Sprite::create(dir.file("button_off.png")) : nullptr,
                                      handlerPtr(), menu_sel(Handler::clicked));
    }
    Handler* handlerPtr() { return handlerObject; }
    TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }

    // Two buttons side by side in a running menu: left (400..480, 300..340),
    // right (500..580, 300..340).
    Menu* runningMenu() {
        left = button();
        right = button();
        // The menu sits at (480, 320), so -40 puts the centre at x = 440 and the 80 wide button
        // spans 400 to 480. The right one is centred at 540, which leaves a gap from 480 to 500.
        left->setPosition(-40, 0);
        right->setPosition(60, 0);
        back = BackLayer::create();
        scene->addChild(back);
        // The closing nullptr ends the variable argument list; without it the call would read past
        // the items.
        Menu* menu = Menu::create(left, right, nullptr);
        scene->addChild(menu);
        return menu;
    }

    MenuItemSprite* left = nullptr;
    MenuItemSprite* right = nullptr;
    BackLayer* back = nullptr;

    // Starts with a reference count of one, owned by the fixture until TearDown releases it.
    Handler* handlerObject = new Handler();
    // Must stay declared after handlerObject, as members are initialised in declaration order and
    // this binds to what the pointer refers to.
    Handler& handler = *handlerObject;
};

TEST_F(MenuTest, ItemShowsTheImageOfItsState) {
    MenuItemSprite* item = button(true);
    ASSERT_NE(item, nullptr);
    Node* normal = item->getNormalImage();
    Node* selected = item->getSelectedImage();
    Node* disabled = item->getDisabledImage();
    EXPECT_EQ(item->getContentSize(), Size(80, 40));
    EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // All three images stay children in every state; a change of state only switches which one is
    // visible.
    EXPECT_EQ(item->getChildrenCount(), 3u);

    struct Expect {
        bool normal, selected, disabled;
    };
    auto shown = [&] { return Expect{normal->isVisible(), selected->isVisible(), disabled->isVisible()}; };
    auto check = [&](Expect e) {
        Expect s = shown();
        EXPECT_EQ(s.normal, e.normal);
        EXPECT_EQ(s.selected, e.selected);
        EXPECT_EQ(s.disabled, e.disabled);
    };
    check({true, false, false});
    item->selected();
    EXPECT_TRUE(item->isSelected());
    check({false, true, false});
    item->unselected();
    check({true, false, false});
    item->setEnabled(false);
    EXPECT_FALSE(item->isEnabled());
    check({false, false, true});
}

// A missing selected or disabled image falls back to the normal one, so the item does not vanish.
// The normal image itself is required: without it create returns null.
TEST_F(MenuTest, ItemWithoutExtraImagesShowsTheNormalOne) {
    MenuItemSprite* item = MenuItemSprite::create(Sprite::create(dir.file("button.png")), nullptr, handlerPtr(),
                                                  menu_sel(Handler::clicked));
    ASSERT_NE(item, nullptr);
    item->selected();
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    item->setEnabled(false);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_EQ(MenuItemSprite::create(nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, ActivateCallsTheHandlerWhenEnabled) {
    MenuItemSprite* item = button();
    item->activate();
    EXPECT_EQ(handler.clicks, 1);
    EXPECT_EQ(handler.last, item);
    item->setEnabled(false);
    // activate checks the enabled state itself, so even a direct call on a disabled item leaves
    // the count at 1.
    item->activate();
    EXPECT_EQ(handler.clicks, 1);
}

TEST_F(MenuTest, HandlerMayRemoveTheItem) {
    MenuItemSprite* item = button();
    Menu* menu = Menu::create(item, nullptr);
    scene->addChild(menu);
    stepFrames(1, 1.f / 60);  // the autoreleased item now lives in the tree only
    handler.removeSender = true;
    // The handler drops the tree's reference, the last one, while activate is still running, so
    // activate has to hold the item until it returns.
    item->activate();
    EXPECT_EQ(handler.clicks, 1);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
}

TEST_F(MenuTest, OpacityAndColourReachTheImages) {
    MenuItemSprite* item = button(true);
    item->setOpacity(90);
    item->setColor(Color3B(5, 6, 7));
    // The hidden images must change too, or the item would switch look with its next change of
    // state.
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        EXPECT_EQ(image->getOpacity(), 90);
        EXPECT_EQ(image->getColor(), Color3B(5, 6, 7));
    }
}

TEST_F(MenuTest, MenuSitsAtTheWindowCentreAndKeepsItemPositions) {
    MenuItemSprite* first = button();
    MenuItemSprite* second = button();
    first->setPosition(-100, 0);
    second->setPosition(120, 30);
    Menu* menu = Menu::create(first, second, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), 2u);
    // Half of the 960 × 640 window. Item positions are offsets from there, so the first item shows
    // at (380, 320).
    EXPECT_EQ(menu->getPosition(), Vec2(480, 320));
    EXPECT_EQ(first->getPosition(), Vec2(-100, 0));
    EXPECT_EQ(second->getPosition(), Vec2(120, 30));

    Array* items = Array::create();
    items->addObject(button());
    Menu* fromArray = Menu::createWithArray(items);
    ASSERT_NE(fromArray, nullptr);
    EXPECT_EQ(fromArray->getChildrenCount(), 1u);
    EXPECT_EQ(Menu::create()->getChildrenCount(), 0u);
}

TEST_F(MenuTest, FindsTheTopmostItemUnderAPoint) {
    MenuItemSprite* back = button();
    MenuItemSprite* front = button();
    MenuItemSprite* off = button();
    back->setPosition(0, 0);    // world (440..520, 300..340)
    front->setPosition(40, 0);  // world (480..560, 300..340)
    // Spans world x 240 to 320, so the point (280, 320) hits its centre and only the disabled
    // state keeps it from being found.
    off->setPosition(-200, 0);
    off->setEnabled(false);
    // The two enabled items overlap from x = 480 to 520. At (500, 320) the later child wins
    // because it lies on top.
    Menu* menu = Menu::create(back, front, off, nullptr);
    scene->addChild(menu);

    struct Case {
        Vec2 point;
        MenuItem* expected;
    };
    const Case cases[] = {
        {Vec2(450, 320), back},  {Vec2(500, 320), front}, {Vec2(550, 339), front},
        {Vec2(600, 320), nullptr}, {Vec2(280, 320), nullptr},  // the disabled one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menu->getItemForTouch(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    front->setVisible(false);
    // A hidden item no longer covers the one below it.
    EXPECT_EQ(menu->getItemForTouch(Vec2(500, 320)), back);
    menu->setEnabled(false);
    EXPECT_EQ(menu->getItemForTouch(Vec2(450, 320)), nullptr);
}

TEST_F(MenuTest, OnlyItemsJoinAMenu) {
    Menu* menu = Menu::create();
    LogCapture log;
    // A plain node is refused with a log message, and the menu stays empty.
    menu->addChild(Node::create());
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("Menu", "only menu items"));
    menu->addChild(button(), 3, 42);
    EXPECT_NE(menu->getChildByTag(42), nullptr);
}

TEST_F(MenuTest, AlignsItemsInARowOrColumn) {
    MenuItemSprite* a = button();
    MenuItemSprite* b = button();
    Menu* menu = Menu::create(a, b, nullptr);
    // Two widths of 80 and a gap of 10 make 170, so the row runs from -85 to 85 with centres at
    // -45 and 45. The column is 40 + 10 + 40 = 90 high and starts at the top, giving 25 and -25.
    menu->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), Vec2(-45, 0));
    EXPECT_EQ(b->getPosition(), Vec2(45, 0));
    menu->alignItemsVerticallyWithPadding(10);
    EXPECT_EQ(a->getPosition(), Vec2(0, 25));
    EXPECT_EQ(b->getPosition(), Vec2(0, -25));
}

// --- touches

TEST_F(MenuTest, TapOnAnItemActivatesItAndIsSwallowed) {
    Menu* menu = runningMenu();
    EXPECT_TRUE(menu->isTouchEnabled());
    EXPECT_EQ(menu->getTouchPriority(), Menu::kMenuHandlerPriority);
    touches()->tap(540, 320);
    EXPECT_EQ(handler.clicks, 1);
    EXPECT_EQ(handler.last, right);
    EXPECT_FALSE(right->isSelected());
    EXPECT_EQ(back->began, 0);

    // Between and beside the items the touch goes on to the layers below.
    touches()->tap(490, 320);
    touches()->tap(700, 320);
    EXPECT_EQ(handler.clicks, 1);
    // x = 490 is in the gap between the buttons and 700 is past the right one, so both taps get
    // through.
    EXPECT_EQ(back->began, 2);
}

TEST_F(MenuTest, SelectionFollowsTheFinger) {
    Menu* menu = runningMenu();
    // The first argument is the touch id; moves and the end must carry the same one to belong to
    // this touch.
    touches()->injectTouchBegan(1, 440, 320);
    EXPECT_TRUE(left->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), left);
    EXPECT_FALSE(left->getNormalImage()->isVisible());

    touches()->injectTouchMoved(1, 520, 310);
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());

    touches()->injectTouchMoved(1, 490, 310);  // between them
    EXPECT_FALSE(right->isSelected());
    // Over the gap nothing is selected, but the menu goes on following the touch, so sliding back
    // onto an item selects it again.
    EXPECT_EQ(menu->getSelectedItem(), nullptr);

    touches()->injectTouchMoved(1, 450, 330);
    touches()->injectTouchEnded(1, 450, 330);
    EXPECT_EQ(handler.clicks, 1);
    // The item under the finger at the end is the one activated, wherever the touch began or
    // passed.
    EXPECT_EQ(handler.last, left);
    EXPECT_FALSE(left->isSelected());
}

TEST_F(MenuTest, LiftingOffTheItemsOrCancellingActivatesNothing) {
    runningMenu();
    touches()->injectTouchBegan(1, 440, 320);
    touches()->injectTouchMoved(1, 440, 500);
    touches()->injectTouchEnded(1, 440, 500);
    EXPECT_EQ(handler.clicks, 0);

    touches()->injectTouchBegan(2, 440, 320);
    // The position is still over the left item, so it is the cancel alone that prevents the click.
    touches()->injectTouchCancelled(2, 440, 320);
    EXPECT_EQ(handler.clicks, 0);
    EXPECT_FALSE(left->isSelected());
}

TEST_F(MenuTest, DisabledOrHiddenMenuClaimsNothing) {
    Menu* menu = runningMenu();
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    // Each row blocks the tap in one way and is undone before the next, so the conditions are
    // tested singly. Hiding the scene shows that the menu heeds its ancestors' visibility, while
    // BackLayer still counts the touch.
    const Case cases[] = {
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"item disabled", [&] { left->setEnabled(false); }, [&] { left->setEnabled(true); }},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"scene hidden", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
        {"touch off", [&] { menu->setTouchEnabled(false); }, [&] { menu->setTouchEnabled(true); }},
    };
    int expectedBack = 0;
    for (const Case& c : cases) {
        c.set();
        touches()->tap(440, 320);
        EXPECT_EQ(handler.clicks, 0) << c.what;
        // Each blocked tap must reach the layer exactly once, so the expected count rises by one
        // per row.
        EXPECT_EQ(back->began, ++expectedBack) << c.what;
        c.undo();
    }
    touches()->tap(440, 320);
    EXPECT_EQ(handler.clicks, 1);
}

TEST_F(MenuTest, HandlerMayTakeTheMenuDown) {
    Menu* menu = runningMenu();
    stepFrames(1, 1.f / 60);  // the menu now lives in the tree only
    // Runs inside the menu's own touch handling and drops its last reference, so the menu has to
    // survive until that handling is done.
    handler.onClick = [&] { menu->removeFromParent(); };
    touches()->tap(440, 320);
    EXPECT_EQ(handler.clicks, 1);
    // Only the BackLayer is left, so the second tap finds no item to click.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    touches()->tap(440, 320);
    EXPECT_EQ(handler.clicks, 1);
}

TEST_F(MenuTest, MenuLeavingTheSceneDropsItsSelection) {
    Menu* menu = runningMenu();
    // Keeps the menu and its items readable after the removal; the release at the end balances it.
    menu->retain();
    touches()->injectTouchBegan(1, 440, 320);
    ASSERT_TRUE(left->isSelected());
    menu->removeFromParent();
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    // The touch ends after the menu has left the scene, and this late end must not click the item
    // it began on.
    touches()->injectTouchEnded(1, 440, 320);
    EXPECT_EQ(handler.clicks, 0);
    menu->release();
}

}  // namespace
