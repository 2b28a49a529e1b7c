/*
 * Drives a ShopTabButton with injected touches and fixed frame steps, then checks its scale, its
 * click reports and its sound. The cases that touch a tab build it with addTab, which hands it the
 * fixture's delegate. Touches go in through the dispatcher, and results are read back from the
 * tab, the delegate's records and the recorded effects. The scale changes with time: a check right
 * after a touch sees the immediate reaction, one after stepFrames sees the animated one.
 */
#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "Util/ShopTabButton.h"
#include "Util/Sound.h"
#include "engine/Scene.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using uikit_test::UiKitTest;

namespace {

const char* const kTabSound = "switch02.ogg";
// The legs of the click wobble are whole numbers of these steps, 0.12 s being 12 frames and 0.03 s
// being 3, so a check can fall exactly where a leg ends.
constexpr float kFrameDt = 0.01f;

// Remembers the click and, when asked, stops the tab's wobble and sets its own scale.
class TabDelegate : public uikit_test::ClickLog {
public:
    void delegateClickedMenuButton(Sprite* button) override {
        ClickLog::delegateClickedMenuButton(button);
        // Counted before the takeover below, since stopAllActions would bring the number to 0.
        runningAtClick = button->getNumberOfRunningActions();
        if (takeOver) {
            button->stopAllActions();
            button->setScale(takeOverScale);
        }
    }
    unsigned runningAtClick = 0;
    bool takeOver = false;
    float takeOverScale = 1.f;
};

class ShopTabButtonTest : public UiKitTest {
protected:
    // A tab standing at (300, 100) with its bottom edge: picture 100 x 40 above that point.
    ShopTabButton* addTab(float startScale, float endScale) {
        ShopTabButton* tab = ShopTabButton::create("button.png", &delegate);
        EXPECT_NE(tab, nullptr);
        // EXPECT does not leave the function and ASSERT cannot be used in one that returns a
        // value, so a null tab has to leave here before it is dereferenced.
        if (!tab) return nullptr;
        tab->setTag(3);
        tab->setStartScale(startScale);
        tab->setEndScale(endScale);
        tab->setScale(startScale);
        tab->setPosition(300, 100);
        scene->addChild(tab);
        return tab;
    }

    TabDelegate delegate;
};

TEST_F(ShopTabButtonTest, FactoriesStandTheTabOnItsBottomEdgeWithTheBaseSoundOff) {
    ShopTabButton* fromFile = ShopTabButton::create("button.png", &delegate);
    ShopTabButton* fromFrame = ShopTabButton::createWithSpriteFrameName("button_frame.png", &delegate);
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFrame, nullptr);
    for (ShopTabButton* tab : {fromFile, fromFrame}) {
        EXPECT_EQ(tab->getAnchorPoint(), Vec2(0.5f, 0.f));
        EXPECT_FALSE(tab->isSoundOn());
        EXPECT_TRUE(tab->canTouch());
        EXPECT_EQ(tab->getStartScale(), 1.f);
        EXPECT_EQ(tab->getEndScale(), 1.f);
    }
    // A picture that cannot be found gives null, not a tab without a picture.
    EXPECT_EQ(ShopTabButton::create("missing.png", &delegate), nullptr);
    EXPECT_EQ(ShopTabButton::createWithSpriteFrameName("missing_frame.png", &delegate), nullptr);
}

TEST_F(ShopTabButtonTest, PressShrinksFromTheStartScale) {
    ShopTabButton* tab = addTab(0.9f, 1.f);
    // Scaled 0.9 the picture covers x 255..345 and y 100..136, above its point.
    const Rect press = tab->getPressBoundingBox();
    // The press box is the scaled picture, 90 x 36, grown by a tenth of its size on each side: x
    // starts at 255 - 9 = 246, y at 100 - 3.6 = 96.4, and the size is 108 x 43.2.
    EXPECT_NEAR(press.origin.x, 246.f, 1e-3);
    EXPECT_NEAR(press.origin.y, 96.4f, 1e-3);
    EXPECT_NEAR(press.size.width, 108.f, 1e-3);
    EXPECT_NEAR(press.size.height, 43.2f, 1e-3);
    touches()->injectTouchBegan(1, 300, 120);
    // The touch itself takes off 0.01 before a frame has run. After 30 frames the tab stands 0.2
    // below its start scale, at 0.7.
    EXPECT_FLOAT_EQ(tab->getScale(), 0.89f);
    stepFrames(30, kFrameDt);
    EXPECT_FLOAT_EQ(tab->getScale(), 0.7f);

    // Out and back in: the press restarts only from the start scale.
    touches()->injectTouchMoved(1, 500, 120);
    // The press box ends at x 246 + 108 = 354, so a finger at 500 is outside and the tab returns
    // to its start scale without waiting for a frame.
    EXPECT_FLOAT_EQ(tab->getScale(), 0.9f);
    touches()->injectTouchMoved(1, 300, 120);
    EXPECT_FLOAT_EQ(tab->getScale(), 0.89f);

    // Lifted outside: back to the start scale, no click, no sound.
    touches()->injectTouchEnded(1, 500, 120);
    EXPECT_FLOAT_EQ(tab->getScale(), 0.9f);
    EXPECT_TRUE(delegate.tags.empty());
    EXPECT_TRUE(playedEffects().empty());
}

TEST_F(ShopTabButtonTest, ClickTellsAtOnceAndWobblesToTheEndScale) {
    ShopTabButton* tab = addTab(1.f, 1.2f);
    touches()->injectTouchBegan(1, 300, 120);
    stepFrames(30, kFrameDt);
    touches()->injectTouchEnded(1, 300, 120);

    // Told while the wobble has just started, from the pressed scale.
    EXPECT_EQ(delegate.tags, std::vector<int>{3});
    ASSERT_EQ(delegate.scales.size(), 1u);
    EXPECT_FLOAT_EQ(delegate.scales[0], 0.8f);
    // One running action means the wobble was started before the delegate was called. A delegate
    // that stops the wobble from inside the click relies on this order.
    EXPECT_EQ(delegate.runningAtClick, 1u);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kTabSound});

    // Scale at the end of each step: up in 0.12 s, down, up, down in 0.06 s each, settle in 0.03 s.
    struct Mark {
        int frames;  // after the first, which counts no time
        float scale;
    };
    // Counted from the start, the legs end at frames 12, 18, 24, 30 and 33; only the last one
    // arrives at the end scale of 1.2.
    const Mark marks[] = {{12, 1.1f}, {6, 0.9f}, {6, 1.1f}, {6, 0.9f}, {3, 1.2f}};
    frame(kFrameDt);
    for (const Mark& mark : marks) {
        stepFrames(mark.frames, kFrameDt);
        EXPECT_NEAR(tab->getScale(), mark.scale, 1e-3) << "after " << mark.frames << " frames";
    }
    stepFrames(5, kFrameDt);
    EXPECT_FLOAT_EQ(tab->getScale(), 1.2f);
    EXPECT_EQ(tab->getNumberOfRunningActions(), 0u);
}

TEST_F(ShopTabButtonTest, TabSoundIgnoresTheButtonFlagButNotTheSetting) {
    addTab(1.f, 1.f);
    touches()->tap(300, 120);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{kTabSound});
    // Drops the first tap's sound, so that the empty list below speaks for the second tap alone.
    forgetPlayedEffects();
    Sound::switchSound(false);
    touches()->tap(300, 120);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(delegate.tags.size(), 2u);
}

TEST_F(ShopTabButtonTest, DelegateStoppingTheWobbleKeepsItsScale) {
    ShopTabButton* tab = addTab(1.f, 1.2f);
    delegate.takeOver = true;
    delegate.takeOverScale = 0.95f;
    touches()->tap(300, 120);
    // 40 frames last 0.4 s, longer than the 0.33 s wobble, so a wobble still alive would have
    // carried the scale to 1.2 by now.
    stepFrames(40, kFrameDt);
    EXPECT_FLOAT_EQ(tab->getScale(), 0.95f);
}

TEST_F(ShopTabButtonTest, CancelledTouchReturnsToTheStartScale) {
    ShopTabButton* tab = addTab(0.9f, 1.f);
    touches()->injectTouchBegan(1, 300, 120);
    stepFrames(10, kFrameDt);
    touches()->injectTouchCancelled(1, 300, 120);
    EXPECT_FLOAT_EQ(tab->getScale(), 0.9f);
    // A shrink that outlived the cancel would move the scale during these frames.
    stepFrames(30, kFrameDt);
    EXPECT_FLOAT_EQ(tab->getScale(), 0.9f);
    EXPECT_TRUE(delegate.tags.empty());
    EXPECT_TRUE(playedEffects().empty());
}

}  // namespace
