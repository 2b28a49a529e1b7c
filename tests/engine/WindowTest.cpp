/*
 * Checks how a GLView fits a design resolution into a window: the scale, the viewport in pixels
 * and the part of the design that stays visible. The table test sizes the view first, then hands
 * it to the director and reads the results through both. The two plain tests work on a view alone
 * and, having no fixture, clear the autorelease pool themselves.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/Director.h"
#include "engine/GLView.h"

namespace {

using engine::GLView;
using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;

// SHOW_ALL takes the smaller of the two axis scales and centres the picture. NO_BORDER takes the
// larger, so the viewport sticks out of the frame. FIXED_HEIGHT scales by the height and changes
// the design width to fill the frame.
struct FitCase {
    Size frame;
    ResolutionPolicy policy;
    Size design;     // after the policy
    float scale;     // pixels per design unit (x; y too unless EXACT_FIT)
    Rect viewPort;   // in pixels
    Size visible;
};

class WindowFitTest : public core_test::DirectorFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(WindowFitTest, FitsTheDesignResolutionIntoTheFrame) {
    const FitCase& c = GetParam();
    GLView* view = GLView::create("fit");
    view->setFrameSize(c.frame.width, c.frame.height);
    view->setDesignResolutionSize(960, 640, c.policy);
    director->setOpenGLView(view);

    EXPECT_EQ(view->getFrameSize(), c.frame);
    EXPECT_NEAR(director->getWinSize().width, c.design.width, 1e-3f);
    EXPECT_NEAR(director->getWinSize().height, c.design.height, 1e-3f);
    EXPECT_NEAR(view->getScaleX(), c.scale, 1e-4f);
    const Rect& port = view->getViewPortRect();
    EXPECT_NEAR(port.origin.x, c.viewPort.origin.x, 1e-2f);
    EXPECT_NEAR(port.origin.y, c.viewPort.origin.y, 1e-2f);
    EXPECT_NEAR(port.size.width, c.viewPort.size.width, 1e-2f);
    EXPECT_NEAR(port.size.height, c.viewPort.size.height, 1e-2f);
    EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 1e-2f);
    EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 1e-2f);
}

// For 1280 x 720 the axis scales are 1280 / 960 = 1.333 and 720 / 640 = 1.125. SHOW_ALL uses
// 1.125: 960 * 1.125 = 1080 pixels wide, with bars of (1280 - 1080) / 2 = 100. NO_BORDER uses
// 1.333: 853.333 high, origin near -66.7, and 720 / 1.333 = 540 design units visible.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, WindowFitTest,
    ::testing::Values(
        // Wider than 3:2: bars left and right.
        FitCase{Size(1136, 640), ResolutionPolicy::SHOW_ALL, Size(960, 640), 1.f, Rect(88, 0, 960, 640),
                Size(960, 640)},
        // 4:3: bars above and below.
        FitCase{Size(2048, 1536), ResolutionPolicy::SHOW_ALL, Size(960, 640), 2048.f / 960.f,
                Rect(0, (1536 - 1365.333f) / 2, 2048, 1365.333f), Size(960, 640)},
        FitCase{Size(1280, 720), ResolutionPolicy::SHOW_ALL, Size(960, 640), 1.125f, Rect(100, 0, 1080, 720),
                Size(960, 640)},
        FitCase{Size(960, 640), ResolutionPolicy::SHOW_ALL, Size(960, 640), 1.f, Rect(0, 0, 960, 640),
                Size(960, 640)},
        FitCase{Size(1280, 720), ResolutionPolicy::NO_BORDER, Size(960, 640), 4.f / 3.f,
                Rect(0, (720 - 853.333f) / 2, 1280, 853.333f), Size(960, 540)},
        FitCase{Size(1136, 640), ResolutionPolicy::FIXED_HEIGHT, Size(1136, 640), 1.f, Rect(0, 0, 1136, 640),
                Size(1136, 640)}));

TEST(WindowTest, RefusesSizesThatAreNotPositive) {
    GLView* view = GLView::create("bad");
    view->setFrameSize(800, 600);
    view->setFrameSize(0, 600);
    view->setFrameSize(800, -1);
    view->setDesignResolutionSize(0, 0, ResolutionPolicy::SHOW_ALL);
    // A refused call changes nothing, not even the side that was positive. With no valid design
    // size given, the design equals the frame.
    EXPECT_EQ(view->getFrameSize(), Size(800, 600));
    EXPECT_EQ(view->getDesignResolutionSize(), Size(800, 600));
    EXPECT_EQ(view->getViewPortRect(), Rect(0, 0, 800, 600));
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(WindowTest, LetterboxFollowsALaterFrameSize) {
    GLView* view = GLView::create("resize");
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::SHOW_ALL);
    view->setFrameSize(1136, 640);
    EXPECT_EQ(view->getViewPortRect(), Rect(88, 0, 960, 640));
    // The scale is min(960 / 960, 1280 / 640) = 1, which leaves (1280 - 640) / 2 = 320 above and
    // below. The viewport follows without the design size being set again.
    view->setFrameSize(960, 1280);
    EXPECT_EQ(view->getViewPortRect(), Rect(0, 320, 960, 640));
    EXPECT_EQ(view->getVisibleOrigin(), engine::Vec2(0, 0));
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
