#include <gtest/gtest.h>

#include "UiKitTestSupport.h"
#include "Util/TScrollView.h"
#include "Util/WindowUtility.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using uikit_test::UiKitTest;

namespace {

class TScrollViewTest : public UiKitTest {
protected:
    // A 400 x 300 view at (100, 50) whose container holds rows every 50 units up to 2000.
    TScrollView* makeList() {
        Node* container = Node::create();
        container->setContentSize(Size(400, 2000));
        for (int i = 0; i < 40; ++i) {
            Node* row = Node::create();
            row->setPosition(0, 50.f * static_cast<float>(i));
            container->addChild(row, 0, i);
        }
        TScrollView* view = TScrollView::create(Size(400, 300), container);
        EXPECT_NE(view, nullptr);
        view->setPosition(100, 50);
        scene->addChild(view);
        return view;
    }

    static bool visible(TScrollView* view, int row) { return view->getContainer()->getChildByTag(row)->isVisible(); }
};

TEST_F(TScrollViewTest, HandlesItsOwnScrolls) {
    TScrollView* view = makeList();
    EXPECT_EQ(view->getDelegate(), view);
    EXPECT_EQ(view->getViewSize(), Size(400, 300));

    TScrollView* bare = TScrollView::create(Size(100, 100));
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->getContainer(), nullptr);
    bare->setContentOffset(Vec2(0, -10));  // an empty container culls nothing
}

TEST_F(TScrollViewTest, RowsFarOutsideTheWindowAreHidden) {
    struct Case {
        const char* name;
        float designHeight;  // the art size: resizeY(100) is 100 on HD, 50 on SD
        float offsetY;       // the container's y
        int lastVisibleBelow; // rows at or below this index are hidden
        int firstHiddenAbove;
    };
    // The window spans world y 50..350. With offset -500 row i lies at y 50 * i - 450.
    const Case cases[] = {
        // HD: visible from y -50 (row 8 at y -50 exactly) to y 450 (row 18).
        {"HD", 640.f, -500.f, 7, 19},
        // SD: visible from y 0 (row 9) to y 400 (row 17).
        {"SD", 320.f, -500.f, 8, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowUtility::calculateDisplayScale(c.designHeight * 1.5f, c.designHeight);
        TScrollView* view = makeList();
        view->setContentOffset(Vec2(0, c.offsetY));
        for (int row = 0; row < 40; ++row) {
            const bool expected = row > c.lastVisibleBelow && row < c.firstHiddenAbove;
            EXPECT_EQ(visible(view, row), expected) << "row " << row;
        }
        view->removeFromParent();
    }
}

TEST_F(TScrollViewTest, RowExactlyAtTheMarginStaysVisible) {
    TScrollView* view = makeList();
    Node* row = view->getContainer()->getChildByTag(0);
    // The view's bottom is at world y 50, so the margin reaches down to y -50;
    // the row lies at world y -50 + the offset.
    row->setPosition(0, -100.f);
    struct Case {
        float offsetY;
        bool visible;
    };
    const Case cases[] = {{-10.f, false}, {0.f, true}, {-0.25f, false}, {-5.f, false}, {0.f, true}};
    for (const Case& c : cases) {
        view->setContentOffset(Vec2(0, c.offsetY));
        EXPECT_EQ(row->isVisible(), c.visible) << "offset " << c.offsetY;
    }
}

TEST_F(TScrollViewTest, CullingFollowsADrag) {
    TScrollView* view = makeList();
    view->setContentOffset(Vec2(0, 0));
    EXPECT_TRUE(visible(view, 0));
    EXPECT_FALSE(visible(view, 11));  // y 600: beyond 350 + 100
    // Drag the content down by 400 units with the finger.
    touches()->injectTouchBegan(1, 300, 300);
    for (int step = 1; step <= 8; ++step) {
        touches()->injectTouchMoved(1, 300, 300.f - 50.f * static_cast<float>(step));
        frame();
    }
    touches()->injectTouchEnded(1, 300, -100);
    // Row 11 (y 600 at rest) has come within the margin, row 0 (y 50) has left it.
    EXPECT_LE(view->getContentOffset().y, -150.f);
    EXPECT_TRUE(visible(view, 11));
    EXPECT_FALSE(visible(view, 0));
}

}  // namespace
