/*
 * Puts buttons into a running scene, injects touches and checks what comes out at both ends. The
 * fixture registers a claiming handler at priority 100, behind the buttons at -2, so its count
 * tells whether a touch was taken or passed on. Clicks arrive in a log that keeps tags and the
 * button's scale at that moment. Buttons measure their hit boxes on entering the scene, so a
 * position has to be set before they are added, or the boxes measured again.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "Util/MenuButton.h"
#include "Util/Sound.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/ShaderCache.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using uikit_test::ClickLog;
using uikit_test::UiKitTest;

namespace {

const char* const kClickSound = "bubble-burst1_custom2.ogg";

// Claims every touch it is offered, behind the buttons.
class Backstop : public Ref, public TargetedTouchDelegate {
public:
    // Registered as swallowing, so a touch claimed here goes no further. A rising count means that
    // no handler asked earlier swallowed the touch.
    bool onTouchBegan(Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

class MenuButtonTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        touches()->addTargetedDelegate(&backstop, 100, true);
    }
    void TearDown() override {
        // The dispatcher was given a pointer to a fixture member, so it has to let go of it before
        // the fixture is destroyed.
        touches()->removeDelegate(&backstop);
        UiKitTest::TearDown();
    }

    // A "button.png" button (100 x 40) at the place, in the running scene.
    MenuButton* addButton(const Vec2& position, int tag = 7, Node* parent = nullptr) {
        MenuButton* button = MenuButton::create("button.png", &clicks);
        // ASSERT_NE can't be used in a function that returns a value, so a failed creation is
        // recorded here and the caller gets null.
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        button->setTag(tag);
        // Set before addChild, because entering the scene measures the hit boxes; a move after
        // that would leave them at the old place.
        button->setPosition(position);
        (parent ? parent : scene)->addChild(button);
        return button;
    }

    ClickLog clicks;
    Backstop backstop;
};

TEST_F(MenuButtonTest, FactoriesMakeEnabledButtonsThatReportToTheirDelegate) {
    MenuButton* fromFile = MenuButton::create("button.png", &clicks);
    MenuButton* fromFrame = MenuButton::createWithSpriteFrameName("button_frame.png", &clicks);
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFrame, nullptr);
    for (MenuButton* button : {fromFile, fromFrame}) {
        EXPECT_TRUE(button->canTouch());
        EXPECT_TRUE(button->isSoundOn());
        EXPECT_EQ(button->getTouchPriority(), -2);
        EXPECT_EQ(button->getDelegate(), &clicks);
    }
    EXPECT_EQ(fromFile->getContentSize(), Size(uikit_test::kButtonWidth, uikit_test::kButtonHeight));
    EXPECT_EQ(fromFrame->getContentSize(), Size(uikit_test::kFrameWidth, uikit_test::kFrameHeight));

    EXPECT_EQ(MenuButton::create("missing.png", &clicks), nullptr);
    EXPECT_EQ(MenuButton::createWithSpriteFrameName("missing_frame.png", &clicks), nullptr);

    // Built by hand, a button takes no touch until a picture is set.
    MenuButton bare;
    EXPECT_FALSE(bare.canTouch());
    EXPECT_TRUE(bare.isSoundOn());
    EXPECT_EQ(bare.getTouchPriority(), -2);
    EXPECT_TRUE(bare.initWithFile("button.png"));
    EXPECT_TRUE(bare.canTouch());
}

TEST_F(MenuButtonTest, HitBoxesGrowAboutTheCentreInWorldSpace) {
    // Both boxes are in world coordinates. The position is the button's centre: 100 x 40 at (200,
    // 100) has its corner at (150, 80).
    struct Case {
        const char* name;
        Vec2 parentPosition;
        float parentScale;
        Vec2 position;
        float scale;
        Rect press;
        Rect release;
    };
    // In the second case the button's own 0.5 gives 50 x 20, then 60 x 24 from (170, 88). In the
    // third the corner (10 - 50, 10 - 20) = (-40, -10) becomes (300 - 80, 50 - 20) = (220, 30)
    // through the parent. From there the box is still 100 x 40, with its centre at (270, 50), and
    // growing it by 1.2 gives (210, 26, 120, 48).
    const Case cases[] = {
        // 100 x 40 at (150, 80): 1.2 times is 120 x 48, 1.3 times 130 x 52.
        {"in the scene", Vec2(), 1.f, Vec2(200, 100), 1.f, Rect(140, 76, 120, 48), Rect(135, 74, 130, 52)},
        {"scaled itself", Vec2(), 1.f, Vec2(200, 100), 0.5f, Rect(170, 88, 60, 24), Rect(167.5f, 87, 65, 26)},
        // The parent moves the corner, but its scale does not grow the box.
        {"in a scaled parent", Vec2(300, 50), 2.f, Vec2(10, 10), 1.f, Rect(210, 26, 120, 48),
         Rect(205, 24, 130, 52)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Node::create();
        parent->setPosition(c.parentPosition);
        parent->setScale(c.parentScale);
        scene->addChild(parent);
        MenuButton* button = MenuButton::create("button.png", &clicks);
        button->setPosition(c.position);
        button->setScale(c.scale);
        parent->addChild(button);  // measured on entering
        expectNear(button->getPressBoundingBox(), c.press);
        expectNear(button->getReleaseBoundingBox(), c.release);
        parent->removeFromParent();
    }
}

TEST_F(MenuButtonTest, PressNeedsThePressBoxAndClickTheReleaseBox) {
    addButton(Vec2(200, 100));  // press box x 140..260, release box x 135..265
    struct Case {
        const char* name;
        Vec2 down;
        Vec2 up;
        bool pressed;
        bool clicked;
    };
    // The x values lie one unit to either side of an edge: 141 and 139 around 140, 136 and 134
    // around 135. The press box spans y 76..124, so a touch at y 125 just misses it.
    const Case cases[] = {
        {"centre", Vec2(200, 100), Vec2(200, 100), true, true},
        {"10 % outside the picture", Vec2(141, 100), Vec2(141, 100), true, true},
        {"beyond the press box", Vec2(139, 100), Vec2(139, 100), false, false},
        {"above the press box", Vec2(200, 125), Vec2(200, 125), false, false},
        {"lifted 15 % outside", Vec2(200, 100), Vec2(136, 100), true, true},
        {"lifted beyond the release box", Vec2(200, 100), Vec2(134, 100), true, false},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.tags.clear();
        backstop.began = 0;
        touches()->injectTouchBegan(id, c.down.x, c.down.y);
        // A claimed press is swallowed before the handler behind is asked. Checking this ahead of
        // the lift judges the claim apart from the click.
        EXPECT_EQ(backstop.began, c.pressed ? 0 : 1);
        touches()->injectTouchMoved(id, c.up.x, c.up.y);
        touches()->injectTouchEnded(id, c.up.x, c.up.y);
        EXPECT_EQ(clicks.tags, c.clicked ? std::vector<int>{7} : std::vector<int>{});
        ++id;
    }
}

TEST_F(MenuButtonTest, PressShrinksAndReleaseRestoresBeforeTheClick) {
    MenuButton* button = addButton(Vec2(200, 100));
    button->setScale(0.9f);  // a screen's own scale is not kept
    touches()->injectTouchBegan(1, 200, 100);
    // The press sets 0.99 at once, whatever the scale was, and an action shrinks the button from
    // there. 20 frames, a third of a second, are enough for it to reach 0.8.
    EXPECT_FLOAT_EQ(button->getScale(), 0.99f);
    stepFrames(20, 1.f / 60.f);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    touches()->injectTouchEnded(1, 200, 100);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    // The log took the scale while the click was being reported, so a 1 in it shows that the
    // button was restored before its delegate was called.
    ASSERT_EQ(clicks.scales.size(), 1u);
    EXPECT_FLOAT_EQ(clicks.scales[0], 1.f);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kClickSound});
}

TEST_F(MenuButtonTest, FingerLeavingAndComingBack) {
    MenuButton* button = addButton(Vec2(200, 100));
    touches()->injectTouchBegan(1, 200, 100);
    // Five frames leave the shrinking unfinished, so a press wrongly started afresh by the next
    // move would show as a scale back at 0.99.
    stepFrames(5, 1.f / 60.f);
    const float pressed = button->getScale();
    EXPECT_LT(pressed, 0.99f);

    // Moving inside keeps the press going as it is.
    touches()->injectTouchMoved(1, 210, 100);
    EXPECT_FLOAT_EQ(button->getScale(), pressed);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);

    // Out of the press box: released look, nothing running.
    touches()->injectTouchMoved(1, 262, 100);
    // 262 is past the press box's edge at 260 but short of the release box's at 265. While the
    // finger moves, the look follows the press box.
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);

    // Back inside: pressed again.
    touches()->injectTouchMoved(1, 250, 100);
    EXPECT_FLOAT_EQ(button->getScale(), 0.99f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 1u);

    // Out again and lifted inside the release box but outside the press box: still a click.
    touches()->injectTouchMoved(1, 263, 100);
    touches()->injectTouchEnded(1, 263, 100);
    EXPECT_EQ(clicks.tags, std::vector<int>{7});
}

TEST_F(MenuButtonTest, CancelledTouchRestoresTheButtonWithoutAClick) {
    MenuButton* button = addButton(Vec2(200, 100));
    button->setScale(0.9f);
    touches()->injectTouchBegan(1, 200, 100);
    stepFrames(5, 1.f / 60.f);
    touches()->injectTouchCancelled(1, 200, 100);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    stepFrames(20, 1.f / 60.f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_TRUE(clicks.tags.empty());
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(MenuButtonTest, TouchesOffStopsNewPressesButNotOneUnderway) {
    MenuButton* button = addButton(Vec2(200, 100));
    touches()->injectTouchBegan(1, 200, 100);
    // The switch is read when a touch begins. This one is already claimed, so its end still
    // reports a click.
    button->touchOff();
    EXPECT_FALSE(button->canTouch());
    touches()->injectTouchEnded(1, 200, 100);
    EXPECT_EQ(clicks.tags, std::vector<int>{7});

    touches()->tap(200, 100);
    EXPECT_EQ(backstop.began, 1);  // passed on
    EXPECT_EQ(clicks.tags.size(), 1u);

    button->touchOn();
    touches()->tap(200, 100);
    EXPECT_EQ(clicks.tags.size(), 2u);
}

TEST_F(MenuButtonTest, HiddenAncestorLetsTheTouchThrough) {
    Node* holder = Node::create();
    Node* row = Node::create();
    scene->addChild(holder);
    holder->addChild(row);
    MenuButton* button = addButton(Vec2(200, 100), 7, row);
    // The button sits two levels below the holder and its own visible flag stays set, so the check
    // has to climb the chain of parents.
    EXPECT_TRUE(MenuButton::isVisibleReflexive(button));

    holder->setVisible(false);
    EXPECT_FALSE(MenuButton::isVisibleReflexive(button));
    touches()->tap(200, 100);
    EXPECT_EQ(backstop.began, 1);
    EXPECT_TRUE(clicks.tags.empty());

    holder->setVisible(true);
    touches()->tap(200, 100);
    EXPECT_EQ(clicks.tags, std::vector<int>{7});
}

TEST_F(MenuButtonTest, BoxesFollowAMoveOnlyWhenMeasuredAgain) {
    MenuButton* button = addButton(Vec2(200, 100));
    button->setPosition(600, 400);
    touches()->tap(600, 400);
    EXPECT_TRUE(clicks.tags.empty());
    touches()->tap(200, 100);  // still answers at its old place
    EXPECT_EQ(clicks.tags.size(), 1u);

    button->refreshFixBoundingBox();
    touches()->tap(600, 400);
    EXPECT_EQ(clicks.tags.size(), 2u);

    // With auto refresh, a move of the parent is followed at the next touch.
    button->autoRefreshFixBoundingBox();
    // No explicit refresh follows this move. The tap still finds the button because the boxes are
    // measured again before the touch is tested.
    button->setPosition(300, 300);
    touches()->tap(300, 300);
    EXPECT_EQ(clicks.tags.size(), 3u);
}

TEST_F(MenuButtonTest, RegisteredOnlyWhileInTheSceneAtThePriorityOfEntering) {
    MenuButton* button = MenuButton::create("button.png", &clicks);
    // The test's own reference keeps the button alive between removeFromParent and the second
    // addChild. The release at the end balances it.
    button->retain();
    EXPECT_FALSE(touches()->isRegistered(button));
    scene->addChild(button);
    EXPECT_TRUE(touches()->isRegistered(button));

    // A handler at -3 that claims everything is asked before the button at -2.
    Backstop front;
    touches()->addTargetedDelegate(&front, -3, true);
    button->changeTouchPriority(-4);  // no effect while registered
    // The button was never placed, so it is centred on the origin and its press box contains (0,
    // 0). The order of the two handlers alone decides who gets this tap.
    touches()->tap(0, 0);
    EXPECT_EQ(front.began, 1);
    EXPECT_TRUE(clicks.tags.empty());

    button->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(button));
    scene->addChild(button);  // re-entering takes -4: now ahead of the handler at -3
    touches()->tap(0, 0);
    EXPECT_EQ(front.began, 1);
    EXPECT_EQ(clicks.tags.size(), 1u);
    touches()->removeDelegate(&front);
    button->release();
}

TEST_F(MenuButtonTest, ClickSoundFollowsTheButtonAndTheSetting) {
    MenuButton* button = addButton(Vec2(200, 100));
    // Two switches have to be on for a sound, the button's own and the shared one. The three taps
    // try one off, then the other, then both on; the clicks are reported regardless.
    button->soundOff();
    touches()->tap(200, 100);
    EXPECT_TRUE(playedEffects().empty());
    button->soundOn();
    Sound::switchSound(false);
    touches()->tap(200, 100);
    EXPECT_TRUE(playedEffects().empty());
    Sound::switchSound(true);
    touches()->tap(200, 100);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kClickSound});
    EXPECT_EQ(clicks.tags.size(), 3u);
}

TEST_F(MenuButtonTest, ButtonWithoutDelegateClicksQuietlyIntoNothing) {
    MenuButton* button = addButton(Vec2(200, 100));
    // Without a delegate the press still runs its full course: the touch is claimed, the scale is
    // restored, and there is nobody to tell.
    button->setDelegate(nullptr);
    touches()->tap(200, 100);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(backstop.began, 0);  // still claimed
}

TEST_F(MenuButtonTest, DrawsWithTheAlphaTestAtThresholdZero) {
    MenuButton* button = addButton(Vec2(200, 100));
    GLProgram* alphaTest = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
    ASSERT_NE(alphaTest, nullptr);
    // The program is shared through the cache, so a uniform set by one drawable stays for the
    // next. Starting from 0.5 shows that the button sets its own threshold when it draws and
    // doesn't rely on what it finds.
    alphaTest->setUniformLocationWith1f(kUniformAlphaTestValue, 0.5f);  // left by another drawable
    const unsigned uses = alphaTest->getUseCount();
    button->visit();
    EXPECT_EQ(button->getShaderProgram(), alphaTest);
    EXPECT_EQ(alphaTest->getUseCount(), uses + 1);
    float threshold = -1.f;
    ASSERT_TRUE(alphaTest->getUniformValue1f(kUniformAlphaTestValue, threshold));
    EXPECT_EQ(threshold, 0.f);
}

}  // namespace
