/*
 * Drives a ScrollView with injected touches and stepped frames, then checks its content offset,
 * its claim on the touch and the calls its delegate gets. The fixture puts one vertical view into
 * a scene; a case feeds fingers in through the dispatcher, lets frames advance animation and
 * gliding, and reads the result from the view or the recording delegate. Offsets are container
 * positions, so content 800 high in a window 200 high runs from -600, where its top shows, to 0,
 * where its bottom shows. Raising a finger raises the offset.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/Layer.h"
#include "engine/input/ScrollView.h"

using engine::ScrollView;
using engine::ScrollViewDirection;
using engine::Size;
using engine::Vec2;

namespace {

struct CountingDelegate : engine::ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override {
        ++scrolls;
        // Keeps the offset at the moment of the call, so a case can check the whole path of a drag
        // and not just its end.
        offsets.push_back(view->getContentOffset());
    }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
    std::vector<Vec2> offsets;
};

// A layer behind the list that claims every touch.
struct ClaimAllLayer : engine::Layer {
    // The comma operator counts the touch and then yields true, which claims it; without the claim
    // the moves and the end would not arrive.
    bool onTouchBegan(engine::Touch*) override { return ++began, true; }
    void onTouchMoved(engine::Touch*) override { ++moved; }
    void onTouchEnded(engine::Touch*) override { ++ended; }
    int began = 0, moved = 0, ended = 0;
};

// A vertical list window of 300 x 200 at (100, 50) over content 300 x 800.
class ScrollViewTest : public input_test::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        view = ScrollView::create(Size(300, 200));
        view->setDirection(ScrollViewDirection::VERTICAL);
        view->setPosition(100, 50);
        view->setContentSize(Size(300, 800));
        view->setContentOffset(Vec2(0, -600));  // the top of the content
        // Attached after the offset is set, so the jump to -600 is not counted and a case starts
        // with zero scrolls.
        view->setDelegate(&delegate);
        scene->addChild(view);
    }

    // Leaves the finger down, so the caller chooses how the touch finishes. From (200, 100) to
    // (200, 160) in 6 steps the moves land at y 110, 120 and so on up to 160. With steps at 0 no
    // move is sent.
    void drag(int id, Vec2 from, Vec2 to, int steps) {
        touches()->injectTouchBegan(id, from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            // Computed from the start point each time, so rounding does not add up. Without the
            // cast, i / steps would be an integer division and give 0 until the last step.
            Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
            touches()->injectTouchMoved(id, p.x, p.y);
        }
    }

    ScrollView* view = nullptr;
    CountingDelegate delegate;
};

TEST_F(ScrollViewTest, DefaultsAndSizes) {
    EXPECT_EQ(view->getViewSize(), Size(300, 200));
    EXPECT_EQ(view->getContentSize(), Size(300, 800));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(300, 800));
    EXPECT_EQ(view->boundingBox(), engine::Rect(100, 50, 300, 200));
    EXPECT_EQ(view->getViewRect(), engine::Rect(100, 50, 300, 200));
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_FALSE(view->isSwallowsTouches());
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_EQ(view->getTouchPriority(), 0);
    EXPECT_TRUE(touches()->isRegistered(view));

    auto* own = engine::Node::create();
    ScrollView* other = ScrollView::create(Size(50, 60), own);
    EXPECT_EQ(other->getContainer(), own);
    EXPECT_EQ(own->getParent(), other);
    EXPECT_EQ(ScrollView::create()->getViewSize(), Size(200, 200));

    // A container taken from elsewhere, then replaced.
    auto* label = engine::Node::create();
    // An anchor other than (0, 0) makes the reset by setContainer visible; the offset is the
    // container's position, so it has to mean the lower left corner.
    label->setAnchorPoint(Vec2(0, 1));
    scene->addChild(label);
    other->setContainer(label);
    EXPECT_EQ(label->getParent(), other);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(own->getParent(), nullptr);
    // One child shows that the old container was taken out and not left beside the new one.
    EXPECT_EQ(other->getChildrenCount(), 1u);
    // Null does not leave the view without a container: it gets a new one, and the label is let
    // go.
    other->setContainer(nullptr);
    EXPECT_NE(other->getContainer(), nullptr);
    EXPECT_EQ(label->getParent(), nullptr);
}

// For an axis the lowest offset is view size minus content size, and the highest is 0. Content
// smaller than the view has one resting place instead: height 120 in 200 is held at 200 - 120 =
// 80, against the top, and width 100 in 300 at 0, against the left.
struct RangeCase {
    const char* what;
    Size content;
    Vec2 asked, held;
};

class ScrollViewRangeTest : public ScrollViewTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScrollViewRangeTest, OffsetsWithoutBounceStayInTheRange) {
    const RangeCase& c = GetParam();
    // Bounce must be off before the offset is set, since a bouncing view keeps an offset outside
    // the range as asked.
    view->setBounceable(false);
    view->setContentSize(c.content);
    view->setContentOffset(c.asked);
    EXPECT_EQ(view->getContentOffset(), c.held) << c.what;
    EXPECT_EQ(view->getContainer()->getPosition(), c.held) << c.what;
}

// The wide case runs on a view whose direction is still vertical, yet x is accepted down to 300 -
// 900 = -600: the direction limits dragging, not offsets set by code.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollViewRangeTest,
    ::testing::Values(RangeCase{"tall, inside", {300, 800}, {0, -300}, {0, -300}},
                      RangeCase{"tall, past the top of the content", {300, 800}, {0, -900}, {0, -600}},
                      RangeCase{"tall, past the bottom", {300, 800}, {0, 40}, {0, 0}},
                      RangeCase{"short content rests at the top", {300, 120}, {0, 0}, {0, 80}},
                      RangeCase{"short content cannot move", {300, 120}, {0, -50}, {0, 80}},
                      RangeCase{"wide content", {900, 200}, {-700, 0}, {-600, 0}},
                      RangeCase{"narrow content rests at the left", {100, 200}, {150, 0}, {0, 0}}));

TEST_F(ScrollViewTest, OffsetChangesTellTheDelegate) {
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(0, -900));  // bounce on: kept as asked
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -900));
    view->setContentOffset(Vec2(0, -100));
    EXPECT_EQ(delegate.scrolls, 2);
    EXPECT_EQ(delegate.zooms, 0);
}

TEST_F(ScrollViewTest, AnimatedOffsetMovesFrameByFrameAndEndsExactly) {
    // Relies on the default duration being longer than the first 5 frames (0.05) and over by the
    // 25th (0.25). Nothing moves until a frame runs, so the offset is still -600 right after the
    // call.
    view->setContentOffset(Vec2(0, -300), true);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    frames(5, 0.01f);
    EXPECT_GT(view->getContentOffset().y, -600.f);
    EXPECT_LT(view->getContentOffset().y, -300.f);
    frames(20, 0.01f);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -300));
    const int scrolls = delegate.scrolls;
    // A lower bound, not an exact count: it shows that the delegate is told along the way and not
    // just once at the end.
    EXPECT_GE(scrolls, 15);
    frames(5);
    EXPECT_EQ(delegate.scrolls, scrolls) << "nothing after the end";

    // A direct offset stops a running animation.
    view->setContentOffsetInDuration(Vec2(0, 0), 1.f);
    // One frame of 0.1 leaves the animation of 1 second unfinished. The 20 frames after the direct
    // offset add 2 seconds, so an animation still running would reach (0, 0) and fail the check.
    frame(0.1f);
    view->setContentOffset(Vec2(0, -50));
    frames(20, 0.1f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -50));
}

TEST_F(ScrollViewTest, DragFollowsTheFingerAlongItsAxisAfterAShortTravel) {
    touches()->injectTouchBegan(1, 200, 100);
    // The claim is taken when the finger lands, before it is known whether a drag will follow;
    // isDragging is already true while isTouchMoved waits for enough travel.
    EXPECT_TRUE(touches()->hasClaim(view, touches()->findTouch(1)));
    EXPECT_TRUE(view->isDragging());
    touches()->injectTouchMoved(1, 203, 105);  // jitter
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    touches()->injectTouchMoved(1, 210, 110);  // the drag starts here, no jump
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    // Counted from where the drag started, y goes from 110 to 150, so the offset rises by 40 to
    // -560. Counting from the landing point at y 100 would give -550.
    touches()->injectTouchMoved(1, 250, 150);  // sideways travel is ignored
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -560));
    touches()->injectTouchMoved(1, 250, 170);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -540));
    EXPECT_EQ(delegate.offsets.back(), Vec2(0, -540));
}

TEST_F(ScrollViewTest, HorizontalViewMovesOnlyAlongX) {
    view->setDirection(ScrollViewDirection::HORIZONTAL);
    view->setContentSize(Size(900, 200));
    view->setContentOffset(Vec2(-300, 0));
    // The finger also rises by 80, which must leave y at 0. The exact x is not checked, because
    // the travel before the drag starts does not count.
    drag(1, Vec2(300, 100), Vec2(200, 180), 10);
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset().y, 0.f);
    EXPECT_LT(view->getContentOffset().x, -300.f);
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWhileHiddenAreNotClaimed) {
    // The window covers x 100 to 400 and y 50 to 250, so each of these two touches misses it by
    // one point.
    touches()->injectTouchBegan(1, 99, 100);
    touches()->injectTouchBegan(2, 200, 251);
    EXPECT_FALSE(touches()->hasClaim(view, touches()->findTouch(1)));
    EXPECT_FALSE(touches()->hasClaim(view, touches()->findTouch(2)));

    auto* panel = engine::Node::create();
    // Holds the view while it has no parent; without this, removeFromParent could drop the last
    // reference before the panel takes it.
    view->retain();
    view->removeFromParent();
    panel->addChild(view);
    view->release();
    scene->addChild(panel);
    // Hides the parent and not the view itself, so the view has to look at its ancestors before it
    // claims.
    panel->setVisible(false);
    touches()->injectTouchBegan(3, 200, 100);
    EXPECT_FALSE(touches()->hasClaim(view, touches()->findTouch(3)));
    panel->setVisible(true);
    // A new finger is needed, because the claim is decided when a touch begins and finger 3 has
    // already been refused.
    touches()->injectTouchBegan(4, 200, 100);
    EXPECT_TRUE(touches()->hasClaim(view, touches()->findTouch(4)));
}

TEST_F(ScrollViewTest, FollowsOneTouchAtATime) {
    touches()->injectTouchBegan(1, 200, 100);
    touches()->injectTouchBegan(2, 210, 120);
    EXPECT_FALSE(touches()->hasClaim(view, touches()->findTouch(2)));
    touches()->injectTouchEnded(1, 200, 100);
    // Same point as the refused touch 2, so the difference comes from touch 1 having ended.
    touches()->injectTouchBegan(3, 210, 120);
    EXPECT_TRUE(touches()->hasClaim(view, touches()->findTouch(3)));
}

TEST_F(ScrollViewTest, NonSwallowingViewAboveAClaimEverythingLayerLetsItSeeTheTouch) {
    auto* detail = new ClaimAllLayer();
    detail->init();
    // Hands the reference from new to the autorelease pool; the scene keeps the layer once it is
    // added.
    detail->autorelease();
    detail->setTouchPriority(-100);
    detail->setTouchEnabled(true);
    scene->addChild(detail);
    // Below -100, so the view is asked before the layer and its swallow flag decides whether the
    // layer is asked at all.
    view->setTouchPriority(-106);

    drag(1, Vec2(200, 100), Vec2(200, 160), 6);
    touches()->injectTouchEnded(1, 200, 160);
    EXPECT_EQ(detail->began, 1);
    EXPECT_EQ(detail->moved, 6);
    EXPECT_EQ(detail->ended, 1);
    EXPECT_GT(view->getContentOffset().y, -600.f) << "the view scrolled too";

    view->setSwallowsTouches(true);
    touches()->tap(200, 100);
    EXPECT_EQ(detail->began, 1) << "a swallowing view keeps the touch";
    touches()->tap(50, 100);  // outside the view
    EXPECT_EQ(detail->began, 2);
}

TEST_F(ScrollViewTest, ReleaseGlidesThenSettlesInsideTheRange) {
    // The finger rises 180, so the offset is at most -420 on release and there is room to glide
    // before the edge at 0.
    drag(1, Vec2(200, 60), Vec2(200, 240), 12);  // flick upwards: content moves up
    touches()->injectTouchEnded(1, 200, 240);
    const float atRelease = view->getContentOffset().y;
    EXPECT_TRUE(view->isDecelerating());
    frames(3);
    EXPECT_GT(view->getContentOffset().y, atRelease) << "it glides on";
    frames(300);
    EXPECT_FALSE(view->isDecelerating());
    EXPECT_FALSE(view->isAnimating());
    const Vec2 rest = view->getContentOffset();
    // Clamping leaves an offset inside the range unchanged, so equality proves that the view came
    // to rest within it.
    EXPECT_EQ(view->clampOffset(rest), rest);
    const int scrolls = delegate.scrolls;
    frames(10);
    EXPECT_EQ(delegate.scrolls, scrolls);
}

TEST_F(ScrollViewTest, PulledPastAnEdgeSpringsBack) {
    view->setContentOffset(Vec2(0, -600));
    // Drag down at the top of the content: past the edge.
    drag(1, Vec2(200, 240), Vec2(200, 100), 7);
    // How far the offset follows past the edge is left open; the case needs it to have passed
    // -600, or there would be nothing to spring back from.
    EXPECT_LT(view->getContentOffset().y, -600.f);
    touches()->injectTouchEnded(1, 200, 100);
    frames(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, WithoutBounceADragNeverLeavesTheRange) {
    view->setBounceable(false);
    drag(1, Vec2(200, 240), Vec2(200, 60), 9);
    // Looks at each recorded offset, since an overshoot that was corrected later would not show in
    // the final one.
    for (const Vec2& offset : delegate.offsets) EXPECT_GE(offset.y, -600.f);
    touches()->injectTouchEnded(1, 200, 60);
    frames(120);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, CancelledDragSettlesAndTouchOffStopsFollowing) {
    drag(1, Vec2(200, 240), Vec2(200, 100), 7);
    // A cancel has to settle the view as a release does; otherwise the content would stay beyond
    // its edge.
    touches()->cancelTouch(touches()->findTouch(1));
    EXPECT_FALSE(view->isDragging());
    frames(60);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));

    drag(2, Vec2(200, 100), Vec2(200, 150), 5);
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(touches()->isRegistered(view));
    const Vec2 offset = view->getContentOffset();
    // Finger 2 is still down, but the view has left the dispatcher and dropped the drag, so the
    // move must not reach it.
    touches()->injectTouchMoved(2, 200, 190);
    EXPECT_EQ(view->getContentOffset(), offset);
    view->setTouchEnabled(true);
    // Finger 2 was never lifted, so this claim also shows that switching touch off forgot the old
    // finger.
    touches()->injectTouchBegan(3, 200, 100);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(ScrollViewTest, ZoomKeepsTheViewCentreAndTellsTheDelegate) {
    view->setDirection(ScrollViewDirection::BOTH);
    view->setContentOffset(Vec2(0, -300));
    // The content point under the centre (150, 100) is (150, 400).
    view->setZoomScale(2.f);
    EXPECT_EQ(view->getZoomScale(), 2.f);
    // At scale 2 the point (150, 400) lies at (300, 800) in the container, so keeping it under the
    // centre needs (150, 100) - (300, 800) = (-150, -700).
    EXPECT_EQ(view->getContentOffset(), Vec2(150 - 300, 100 - 800));
    EXPECT_EQ(delegate.zooms, 1);
    view->setZoomScale(10.f);  // held at the maximum: no change
    EXPECT_EQ(delegate.zooms, 1);
    view->setMinScale(1.f);
    view->setZoomScale(0.1f);
    EXPECT_EQ(view->getZoomScale(), 1.f);
    // The range follows the scaled size: back at scale 1 it is 200 - 800 = -600 again.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, NodeVisibilityFollowsTheOffset) {
    auto* row = engine::Node::create();
    row->setContentSize(Size(300, 50));
    row->setPosition(0, 700);  // near the top of the content
    view->getContainer()->addChild(row);
    // At offset -600 the window shows content from y 600 to 800, and the row spans 700 to 750. At
    // offset 0 it shows 0 to 200, which misses the row.
    EXPECT_TRUE(view->isNodeVisible(row));
    view->setContentOffset(Vec2(0, 0));  // the bottom of the content shows
    EXPECT_FALSE(view->isNodeVisible(row));
    EXPECT_FALSE(view->isNodeVisible(nullptr));
}

}  // namespace
