// The item base class on real species: the perspective scale by height and
// size step, the resize cycle, turning, the pulsing edit highlight, remember
// and roll back, pausing the animation, and the type tests.
#include <gtest/gtest.h>

#include <set>

#include "ItemsFixture.h"
#include "engine/Director.h"

namespace {

constexpr float kTolerance = 1e-5f;

// storedStep is what getScaleType() returns afterwards; it differs from step when the step lies
// outside 1 to 3.
struct ScaleCase {
    const char* name;
    int type;
    float y;
    int step;
    float scale;
    int storedStep;
};

TEST_F(ItemsTest, ScaleFollowsHeightAndStepButNotForLights) {
    // An ordinary item's scale is (1 - y / 400) times 0.7, 0.85 or 1 for steps 1, 2 and 3, with y
    // capped at 66 but not at 0. At y 300 and step 1 that is (1 - 66 / 400) * 0.7 = 0.5845, and at
    // y -20 with step 3 it is 1.05. Lights use the step's factor alone, whatever their height.
    const ScaleCase cases[] = {
        {"on the floor, full size", 1, 0.f, 3, 1.f, 3},
        {"at the band's top, small", 1, 66.f, 1, 0.835f * 0.7f, 1},
        {"above the band, as at its top", 1, 300.f, 1, 0.835f * 0.7f, 1},
        {"half way up, middle size", 2, 33.f, 2, (1.f - 33.f / 400.f) * 0.85f, 2},
        {"below the floor the scale passes 1", 1, -20.f, 3, 1.05f, 3},
        {"step 0 is full size and becomes 3", 1, 0.f, 0, 1.f, 3},
        {"step 7 is full size and becomes 3", 1, 66.f, 7, 0.835f, 3},
        {"small spot light high up", 95, 400.f, 1, 0.7f, 1},
        {"middle spot light on the floor", 106, 0.f, 2, 0.85f, 2},
        {"large light high up", 110, 500.f, 3, 1.f, 3},
        {"large light with a bad step", 107, 200.f, -4, 1.f, 3},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Item* item = ItemFactory::createItem(c.type);
        ASSERT_NE(item, nullptr);
        // The height goes in before setScaleType(), which works out the scale from where the
        // sprite stands at that moment.
        item->getSprite()->setPosition(100.f, c.y);
        item->setScaleType(c.step);
        EXPECT_NEAR(item->getSprite()->getScaleX(), c.scale, kTolerance);
        EXPECT_NEAR(item->getSprite()->getScaleY(), c.scale, kTolerance);
        EXPECT_EQ(item->getScaleType(), c.storedStep);
    }
}

TEST_F(ItemsTest, FullHeightOverlaysKeepTheirScaleAndAnyStep) {
    for (int type : {208, 246}) {
        SCOPED_TRACE(type);
        Item* item = ItemFactory::createItem(type);
        ASSERT_NE(item, nullptr);
        item->getSprite()->setScale(1.f, 2.4f);
        for (int step : {1, 9}) {
            // For these types the call stores the step and leaves the sprite's scale alone. Even 9
            // is kept, where an ordinary item would store 3.
            item->setScaleType(step);
            EXPECT_EQ(item->getScaleType(), step);
            EXPECT_FLOAT_EQ(item->getSprite()->getScaleX(), 1.f);
            EXPECT_FLOAT_EQ(item->getSprite()->getScaleY(), 2.4f);
        }
    }
}

TEST_F(ItemsTest, ResizeCyclesThroughTheStepsAndRescales) {
    Item* item = ItemFactory::createItem(1);
    ASSERT_NE(item, nullptr);
    // At height 0 the perspective factor is 1, so the scales below are the bare factors of the
    // steps.
    item->getSprite()->setPosition(100.f, 0.f);
    EXPECT_EQ(item->getScaleType(), 3);
    // A new item is at step 3, so the first resize wraps round to 1.
    const int cycle[] = {1, 2, 3, 1};
    const float scales[] = {0.7f, 0.85f, 1.f, 0.7f};
    for (int i = 0; i < 4; ++i) {
        item->resize();
        EXPECT_EQ(item->getScaleType(), cycle[i]);
        EXPECT_NEAR(item->getSprite()->getScale(), scales[i], kTolerance);
    }
    item->setScaleType(0);  // stored as 3 by the rescale
    item->resize();
    EXPECT_EQ(item->getScaleType(), 1);
}

TEST_F(ItemsTest, ANewItemStandsAtItsStartingPlace) {
    Item* item = ItemFactory::createItem(2);
    ASSERT_NE(item, nullptr);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(item->getSprite()->getPositionX(), window.width * 0.75f);
    EXPECT_FLOAT_EQ(item->getSprite()->getPositionY(), WindowUtility::resizeY(10.f));
    // The anchor is the middle of the bottom edge, so the position is the item's foot, and its y
    // is the height that the perspective scale uses.
    EXPECT_EQ(item->getSprite()->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_EQ(item->getMemoryScale(), 1.f);
    EXPECT_FALSE(item->getIngRollback());
}

TEST_F(ItemsTest, FocusPutsAPulsingCopyOfTheShownFrameOverTheSprite) {
    Item* item = shownItem(2);  // frames 0, 1, 2, 3 at 0.6 s
    ASSERT_NE(item, nullptr);
    engine::Sprite* sprite = item->getSprite();
    sprite->setVertexZ(-42.f);
    sprite->setFlipX(true);
    item->startItemAnimation();
    startActions();
    // At 0.6 s a frame, 1.5 s falls inside the third frame, which lasts from 1.2 to 1.8 s and has
    // index 2.
    stepFrames(1, 1.5f);
    ASSERT_TRUE(shows(item, "amazon_sword_2.png"));

    item->focus();
    // Pausing stops the sprite's own animation but not the highlight's pulse, which runs on the
    // child.
    item->pauseAnimation();
    auto* highlight = dynamic_cast<engine::Sprite*>(sprite->getChildByTag(Item::kFocusTag));
    ASSERT_NE(highlight, nullptr);
    EXPECT_TRUE(highlight->isFrameDisplayed(frame("amazon_sword_2.png")));
    EXPECT_EQ(highlight->getOpacity(), 180);
    EXPECT_FLOAT_EQ(highlight->getVertexZ(), -42.f);
    EXPECT_TRUE(highlight->isFlipX());
    // A child's position counts from its parent's lower left corner, so half the content size
    // centres the copy on the sprite.
    EXPECT_EQ(highlight->getPosition(),
              engine::Vec2(sprite->getContentSize().width / 2.f, sprite->getContentSize().height / 2.f));
    EXPECT_EQ(highlight->getColor().r, 0);
    startActions();

    // Black to white in 0.5 s, back to black in the next 0.5 s, for ever.
    stepFrames(1, 0.25f);
    // Half of the first 0.5 s has passed, so the colour is half way from 0 to 255; the tolerance
    // allows for rounding.
    EXPECT_NEAR(highlight->getColor().r, 127, 2);
    stepFrames(1, 0.25f);
    EXPECT_EQ(highlight->getColor().g, 255);
    stepFrames(1, 0.5f);
    EXPECT_EQ(highlight->getColor().b, 0);
    // Four quarter seconds make one whole period, so black here means that the pulse went through
    // a second cycle.
    stepFrames(4, 0.25f);
    EXPECT_EQ(highlight->getColor().r, 0);
    EXPECT_EQ(highlight->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "the species animation stays paused";

    // The highlight has a depth of its own, so code that moves the sprite to another depth has to
    // call reloadFocusVertexZ() afterwards.
    sprite->setVertexZ(-7.f);
    item->reloadFocusVertexZ();
    EXPECT_FLOAT_EQ(highlight->getVertexZ(), -7.f);
}

TEST_F(ItemsTest, TurningMirrorsTheSpriteAndItsHighlight) {
    Item* item = shownItem(1);
    ASSERT_NE(item, nullptr);
    item->focus();
    engine::Sprite* sprite = item->getSprite();
    auto* highlight = static_cast<engine::Sprite*>(sprite->getChildByTag(Item::kFocusTag));
    ASSERT_NE(highlight, nullptr);
    // turn() toggles the flip on the sprite and its highlight together, so a second call undoes
    // the first on both.
    item->turn();
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_TRUE(highlight->isFlipX());
    item->turn();
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_FALSE(highlight->isFlipX());
}

TEST_F(ItemsTest, UnFocusRemovesEveryChildAndTheirActions) {
    Item* item = shownItem(1);
    ASSERT_NE(item, nullptr);
    // This child has nothing to do with the highlight, yet unFocus() removes it as well. Nothing
    // that must survive an edit can hang on an item's sprite.
    item->getSprite()->addChild(engine::Node::create(), 0, 7);
    item->focus();
    engine::Node* highlight = item->getSprite()->getChildByTag(Item::kFocusTag);
    ASSERT_NE(highlight, nullptr);
    // The extra reference keeps the highlight alive after its removal, so that its actions can
    // still be counted; the release below balances it.
    highlight->retain();
    item->unFocus();
    EXPECT_EQ(item->getSprite()->getChildrenCount(), 0u);
    EXPECT_EQ(highlight->getNumberOfRunningActions(), 0u);
    highlight->release();
    item->reloadFocusVertexZ();  // nothing to give the depth to
}

TEST_F(ItemsTest, RollbackMovesBackInAFifthOfASecondThenRestoresTheDepth) {
    Item* item = shownItem(1);
    ASSERT_NE(item, nullptr);
    engine::Sprite* sprite = item->getSprite();
    sprite->setPosition(100.f, 20.f);
    sprite->setVertexZ(-40.f);
    // Set after the position, so the scale to remember is (1 - 20 / 400) * 0.85 = 0.8075.
    item->setScaleType(2);
    item->memory();
    EXPECT_EQ(item->getMemoryPoint(), engine::Vec2(100.f, 20.f));
    EXPECT_FLOAT_EQ(item->getMemoryScale(), sprite->getScale());
    EXPECT_FLOAT_EQ(item->getMemoryVertexZ(), -40.f);
    const float remembered = sprite->getScale();

    item->focus();
    // Position, scale and depth are all changed, so a value that rollback() failed to restore
    // would show.
    sprite->setPosition(300.f, 220.f);
    sprite->setScale(0.5f);
    sprite->setVertexZ(-5.f);
    item->rollback();
    EXPECT_TRUE(item->getIngRollback());
    startActions();
    stepFrames(1, 0.1f);
    EXPECT_TRUE(item->getIngRollback());
    // Half of the 0.2 s has passed, so x is half way from 300 back to 100.
    EXPECT_NEAR(sprite->getPositionX(), 200.f, 1.f);
    EXPECT_FLOAT_EQ(sprite->getVertexZ(), -5.f) << "the depth comes back at the end";
    // This brings the total to 0.21 s, just past the end of the move, when the flag clears and the
    // depth returns to both the sprite and its highlight.
    stepFrames(1, 0.11f);
    EXPECT_FALSE(item->getIngRollback());
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(100.f, 20.f));
    EXPECT_FLOAT_EQ(sprite->getScale(), remembered);
    EXPECT_FLOAT_EQ(sprite->getVertexZ(), -40.f);
    EXPECT_FLOAT_EQ(sprite->getChildByTag(Item::kFocusTag)->getVertexZ(), -40.f);
    EXPECT_EQ(item->getScaleType(), 2);
}

TEST_F(ItemsTest, PauseStopsTheAnimationAndResumeStartsItFromTheFirstFrame) {
    Item* item = shownItem(7);  // bubble_0 to bubble_5 at 0.2 s
    ASSERT_NE(item, nullptr);
    item->startItemAnimation();
    startActions();
    // At 0.2 s a frame, 0.5 s falls in the third frame, bubble_2, well away from a frame change.
    stepFrames(1, 0.5f);
    ASSERT_TRUE(shows(item, "bubble_2.png"));
    item->pauseAnimation();
    EXPECT_EQ(item->getSprite()->getNumberOfRunningActions(), 0u);
    stepFrames(1, 0.5f);
    EXPECT_TRUE(shows(item, "bubble_2.png"));
    item->resumeAnimation();
    startActions();
    stepFrames(1, 0.1f);
    // Had the animation gone on from where it stopped, 0.5 s in, it would have left bubble_0
    // behind by now.
    EXPECT_TRUE(shows(item, "bubble_0.png"));
}

TEST(ItemTypeTests, LightsAndThirtyTwoBitSheets) {
    const std::set<int> rgba8888 = {7, 208, 218, 236, 246, 263};
    // The static tests take a bare number and need no item, so they must also answer for -1 and 0.
    // The range crosses both ends of each light group: 94 to 95, 106 to 107 and 110 to 111.
    for (int type = -1; type <= 318; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Item::isSpotLight(type), type >= 95 && type <= 106);
        EXPECT_EQ(Item::isLargeLight(type), type >= 107 && type <= 110);
        EXPECT_EQ(Item::isPicFormatRGBA8888(type), rgba8888.count(type) == 1);
    }
}

TEST_F(ItemsTest, TheTypeTestsOfAnItemFollowItsType) {
    // 94 and 111 lie just outside the lights; 7 and 246 are two of the 32-bit types.
    for (int type : {1, 7, 94, 95, 102, 110, 111, 246}) {
        SCOPED_TRACE(type);
        Item* item = ItemFactory::createItem(type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->canMoveAllSpace(), type >= 95 && type <= 110);
        EXPECT_EQ(item->isPicFormatRGBA8888(), type == 7 || type == 246);
    }
}

}  // namespace
