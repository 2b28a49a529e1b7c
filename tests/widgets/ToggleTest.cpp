/*
 * Checks two on/off widgets: a check box that shows or hides a mark over its box, and a sprite
 * that swaps between two frames. Both are driven through toggle, on and off from step tables, and
 * after a step the stored state and the visible result must agree. The two fixture names are
 * aliases of WidgetSheetTest, so the tests report as separate suites while sharing one set of
 * frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "Util/TCheckBox.h"
#include "Util/TToggleSprite.h"
#include "WidgetSheet.h"
#include "engine/Array.h"
#include "engine/resources/SpriteFrame.h"

using engine::Vec2;

namespace {

using CheckBoxTest = WidgetSheetTest;

// A failed ASSERT_NE returns from this helper alone; the calling test carries on.
void expectTicked(const TCheckBox* box, bool ticked) {
    EXPECT_EQ(box->isCheckOn(), ticked);
    ASSERT_NE(box->getCheckMark(), nullptr);
    EXPECT_EQ(box->getCheckMark()->isVisible(), ticked);
}

// The box is 30 × 30, so its centre, where the mark belongs, is (15, 15) in the box's own
// coordinates.
TEST_F(CheckBoxTest, NewBoxIsEmptyWithTheMarkCentredAndHidden) {
    TCheckBox* box = TCheckBox::createWithSpriteFrameName("box.png", "check.png");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isFrameDisplayed(frame("box.png")));
    expectTicked(box, false);
    engine::Sprite* mark = box->getCheckMark();
    EXPECT_TRUE(mark->isFrameDisplayed(frame("check.png")));
    EXPECT_EQ(mark->getParent(), box);
    EXPECT_EQ(mark->getPosition(), Vec2(15, 15));
}

TEST_F(CheckBoxTest, OperationsSetStateAndMarkTogether) {
    struct Step {
        const char* operation;
        bool ticked;
    };
    // The repeated "on" shows that it sets the state and does not flip it: one toggle after two
    // calls still gives false. "off" on an empty box likewise changes nothing.
    const Step steps[] = {{"toggle", true}, {"toggle", false}, {"on", true},  {"on", true},
                          {"toggle", false}, {"off", false},   {"on", true},  {"off", false}};
    TCheckBox* box = TCheckBox::createWithSpriteFrameName("box.png", "check.png");
    ASSERT_NE(box, nullptr);
    int index = 0;
    for (const Step& step : steps) {
        // Operations recur in the table, so the step number is what tells a failing one apart.
        SCOPED_TRACE(std::to_string(index++) + " " + step.operation);
        // As a std::string the name is compared by its text; comparing const char* values would
        // compare addresses.
        const std::string operation = step.operation;
        if (operation == "toggle") box->toggle();
        if (operation == "on") box->on();
        if (operation == "off") box->off();
        expectTicked(box, step.ticked);
    }
}

// The ticked state is held apart from the mark, so toggle must work with a null mark and no child
// to show.
TEST_F(CheckBoxTest, MissingBoxGivesNoneAndMissingMarkKeepsStateOnly) {
    EXPECT_EQ(TCheckBox::createWithSpriteFrameName("nope.png", "check.png"), nullptr);
    TCheckBox* box = TCheckBox::createWithSpriteFrameName("box.png", "nope.png");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCheckMark(), nullptr);
    EXPECT_EQ(box->getChildrenCount(), 0u);
    box->toggle();
    EXPECT_TRUE(box->isCheckOn());
}

TEST_F(CheckBoxTest, BoxKeepsItsMarkUntilItGoes) {
    TCheckBox* box = TCheckBox::createWithSpriteFrameName("box.png", "check.png");
    ASSERT_NE(box, nullptr);
    engine::Sprite* mark = box->getCheckMark();
    // The mark is retained so its count can still be read once the box is gone, and the box so
    // that it outlives the clearing of the pool, having no parent to hold it.
    mark->retain();
    box->retain();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(mark->getReferenceCount(), 3u);  // this test, the box's field and its children
    box->release();                            // the last reference
    EXPECT_EQ(mark->getReferenceCount(), 1u);
    mark->release();
}

using ToggleSpriteTest = WidgetSheetTest;

TEST_F(ToggleSpriteTest, ShowsTheOffFrameUntilOn) {
    TToggleSprite* lock = TToggleSprite::createWithSpriteFrameName("lock_on.png", "lock_off.png");
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->isOn());
    EXPECT_TRUE(lock->isFrameDisplayed(frame("lock_off.png")));
    EXPECT_EQ(lock->getContentSize(), engine::Size(14, 18));

    // The two frames differ in width, 16 for on and 14 for off, so the content size shows whether
    // the sprite was resized along with the frame.
    struct Step {
        const char* operation;
        bool on;
    };
    const Step steps[] = {{"on", true},   {"on", true},   {"toggle", false}, {"toggle", true},
                          {"off", false}, {"off", false}, {"toggle", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.operation);
        const std::string operation = step.operation;
        if (operation == "toggle") lock->toggle();
        if (operation == "on") lock->on();
        if (operation == "off") lock->off();
        EXPECT_EQ(lock->isOn(), step.on);
        EXPECT_TRUE(lock->isFrameDisplayed(frame(step.on ? "lock_on.png" : "lock_off.png")));
        EXPECT_EQ(lock->getContentSize(), step.on ? engine::Size(16, 18) : engine::Size(14, 18));
    }
}

TEST_F(ToggleSpriteTest, MissingFrameGivesNone) {
    EXPECT_EQ(TToggleSprite::createWithSpriteFrameName("nope.png", "lock_off.png"), nullptr);
    EXPECT_EQ(TToggleSprite::createWithSpriteFrameName("lock_on.png", "nope.png"), nullptr);
}

TEST_F(ToggleSpriteTest, KeepsBothFramesAfterTheCacheDropsThem) {
    TToggleSprite* lock = TToggleSprite::createWithSpriteFrameName("lock_on.png", "lock_off.png");
    ASSERT_NE(lock, nullptr);
    engine::SpriteFrame* onFrame = frame("lock_on.png");
    // Copied before the cache is emptied, because frame() looks names up in that cache and cannot
    // serve the checks after it.
    const engine::Rect onRect = onFrame->getRect();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    lock->on();
    EXPECT_TRUE(lock->isOn());
    EXPECT_EQ(lock->getTextureRect(), onRect);
    lock->off();
    // This is the rectangle of lock_off.png as written in WidgetSheet.h.
    EXPECT_EQ(lock->getTextureRect(), engine::Rect(116, 20, 14, 18));
}

}  // namespace
