/*
 * Checks a gauge built from three sprite frames: a frame, a bar cut to the frame's shape, and an
 * overlay. The tests reach the parts by child order, 0 for the frame, 1 for the clipping node that
 * holds the bar and 2 for the overlay, so a change of that order breaks them. Expected positions
 * and scales follow from the sizes in WidgetSheet.h, where the frame is 100 wide and the bar 80.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Util/ProgressBar.h"
#include "WidgetSheet.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"

using engine::ClippingNode;
using engine::Sprite;
using engine::Vec2;

namespace {

class ProgressBarTest : public WidgetSheetTest {
protected:
    ProgressBar* makeGauge() {
        return ProgressBar::create("gauge_frame.png", "gauge_bar.png", "gauge_cover.png", Vec2(200, 100));
    }
    // Casts only as far as Node; callers narrow the result, with dynamic_cast where the type
    // itself is under test.
    engine::Node* child(engine::Node* parent, unsigned index) {
        return static_cast<engine::Node*>(parent->getChildren()->objectAtIndex(index));
    }
};

TEST_F(ProgressBarTest, FrameClippedBarAndOverlayLieAtThePoint) {
    ProgressBar* gauge = makeGauge();
    ASSERT_NE(gauge, nullptr);
    ASSERT_EQ(gauge->getChildrenCount(), 3u);

    // This local hides the fixture's frame() lookup, which is why the calls below go through
    // this->.
    auto* frame = dynamic_cast<Sprite*>(child(gauge, 0));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isFrameDisplayed(this->frame("gauge_frame.png")));
    EXPECT_EQ(frame->getPosition(), Vec2(200, 100));

    // With the clip at the origin, its contents share the gauge's coordinates, so stencil and
    // frame both stand at (200, 100).
    auto* clip = dynamic_cast<ClippingNode*>(child(gauge, 1));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(clip->getPosition(), Vec2(0, 0));
    EXPECT_EQ(clip->getContentSize(), engine::Director::getInstance()->getWinSize());
    EXPECT_EQ(clip->getAlphaThreshold(), 0.f);
    auto* stencil = dynamic_cast<Sprite*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    // The visible frame is already a child of the gauge, so the stencil has to be a second sprite
    // with the same image.
    EXPECT_NE(stencil, frame);
    EXPECT_TRUE(stencil->isFrameDisplayed(this->frame("gauge_frame.png")));
    EXPECT_EQ(stencil->getPosition(), Vec2(200, 100));

    Sprite* bar = gauge->getBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    EXPECT_EQ(child(clip, 0), bar);
    EXPECT_TRUE(bar->isFrameDisplayed(this->frame("gauge_bar.png")));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(bar->getPosition(), Vec2(160, 100));  // 200 - 80 / 2

    auto* overlay = dynamic_cast<Sprite*>(child(gauge, 2));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isFrameDisplayed(this->frame("gauge_cover.png")));
    EXPECT_EQ(overlay->getPosition(), Vec2(200, 100));
}

TEST_F(ProgressBarTest, RatioScalesTheBarFromItsLeftEdge) {
    ProgressBar* gauge = makeGauge();
    ASSERT_NE(gauge, nullptr);
    struct Case {
        float ratio;
        float scale;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The bar starts at x = 160 and is 80 wide, so scale 1 ends at 240 and 1.125 ends at 250,
    // which is 200 + 100 / 2. The expected scales are exact in binary, so EXPECT_EQ needs no
    // tolerance.
    const Case cases[] = {
        {0.5f, 0.5f}, {0.f, 0.f}, {1.f, 1.f},
        {1.5f, 1.5f},   // stretched past the frame; the frame still cuts it
        {-0.25f, 0.f},  // never mirrored out to the left of the frame
        {std::nanf(""), 0.f},
        {inf, 1.125f},  // just past the frame's right edge: (100 + 80) / (2 × 80)
        {-inf, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // One gauge takes the cases in turn, so a ratio must replace the last scale, not multiply
        // it: after 0 the bar still comes back to 1.
        gauge->setProgressBarRatio(c.ratio);
        EXPECT_EQ(gauge->getProgressBarRatio(), c.scale);
        EXPECT_EQ(gauge->getBar()->getScaleX(), c.scale);
        EXPECT_EQ(gauge->getBar()->getScaleY(), 1.f);
        EXPECT_EQ(gauge->getBar()->getPosition(), Vec2(160, 100));
    }
}

TEST_F(ProgressBarTest, MissingFramesAndBarGiveNoGaugeButAMissingOverlayIsLeftOut) {
    EXPECT_EQ(ProgressBar::create("nope.png", "gauge_bar.png", "gauge_cover.png", Vec2()), nullptr);
    EXPECT_EQ(ProgressBar::create("gauge_frame.png", "nope.png", "gauge_cover.png", Vec2()), nullptr);
    ProgressBar* bare = ProgressBar::create("gauge_frame.png", "gauge_bar.png", "nope.png", Vec2(10, 10));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getChildrenCount(), 2u);
    bare->setProgressBarRatio(0.25f);
    EXPECT_EQ(bare->getProgressBarRatio(), 0.25f);
}

// The stencil is not among the clip's children, which hold just the bar, so entering and leaving
// the scene must be passed on to it separately.
TEST_F(ProgressBarTest, StencilEntersAndLeavesWithTheGauge) {
    ProgressBar* gauge = makeGauge();
    ASSERT_NE(gauge, nullptr);
    auto* clip = static_cast<ClippingNode*>(child(gauge, 1));
    scene->addChild(gauge);
    EXPECT_TRUE(clip->getStencil()->isRunning());
    EXPECT_TRUE(gauge->getBar()->isRunning());
    gauge->removeFromParent();
    EXPECT_FALSE(clip->getStencil()->isRunning());
}

}  // namespace
