/*
 * Checks a pager that slides sideways between pages: how it claims a touch, turns it into a slide,
 * picks a page on the lift and tells its delegate. The fixture puts three pages 400 wide over the
 * view rect and logs the delegate's calls in order. A test injects a touch at a fixed height,
 * reads the position while the finger is down, lifts it, and steps frames until the move to the
 * page has ended. State such as the current page changes when a move begins, while the delegate
 * hears of the page on arrival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitTestSupport.h"
#include "Util/MenuButton.h"
#include "Util/ScrollSprite.h"
#include "Util/ScrollSpriteDelegate.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;
using uikit_test::UiKitTest;

namespace {

constexpr float kWidth = 400.f;
constexpr float kHeight = 300.f;
// The view: x 0..400, y 100..400.
const Rect kViewRect(0, 100, kWidth, kHeight);
constexpr float kTouchY = 250.f;

class PagerLog : public ScrollSpriteDelegate {
public:
    // The different calls go into one list of strings, so a test can compare their order as well
    // as their number.
    void scrollSpriteScrollingStarted(ScrollSprite*) override { calls.push_back("started"); }
    void scrollSpriteScrolledToPageNumber(ScrollSprite* scroller, unsigned page) override {
        calls.push_back("page " + std::to_string(page));
        // Read during the call, because the flag may be changed before the test gets to look. It
        // shows whether the pager still counts as moving when it reports its arrival.
        movingWhenTold = scroller->getMoving();
    }
    void delegate_touchBeganFishWindow(Touch* touch) override {
        calls.push_back("touch");
        lastTouch = touch;
    }

    std::vector<std::string> calls;
    Touch* lastTouch = nullptr;
    bool movingWhenTold = false;
};

// A handler that records what reaches it; claims at will, swallowing or not.
class Witness : public Ref, public TargetedTouchDelegate {
public:
    bool onTouchBegan(Touch*) override {
        calls.push_back("began");
        return true;
    }
    void onTouchMoved(Touch*) override { calls.push_back("moved"); }
    void onTouchEnded(Touch*) override { calls.push_back("ended"); }
    void onTouchCancelled(Touch*) override { calls.push_back("cancelled"); }
    std::vector<std::string> calls;
};

// A button in front of the pager that lets its touches go on to the pager,
// as a pager can only take away touches that it was offered too.
class PassThroughButton : public MenuButton {
public:
    static PassThroughButton* create(MenuButtonDelegate* delegate) {
        PassThroughButton* button = new PassThroughButton();
        button->initWithFile("button.png");
        button->setDelegate(delegate);
        button->autorelease();
        return button;
    }
    void onEnter() override {
        // The base class enters first, then the button is registered with swallowing off. The
        // priority is read at this moment, so changeTouchPriority has to be called before the
        // button is added to its parent.
        MenuButton::onEnter();
        Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
    }
};

class ScrollSpriteTest : public UiKitTest {
protected:
    void SetUp() override {
        UiKitTest::SetUp();
        pager = makePager(3, 0.f);
    }

    // A pager of `count` pictures over the view rect, in the scene.
    ScrollSprite* makePager(int count, float offset) {
        Array* pages = Array::create();
        for (int i = 0; i < count; ++i) {
            Sprite* page = Sprite::create("page.png");
            page->setTag(100 + i);
            pages->addObject(page);
        }
        ScrollSprite* scroller = new ScrollSprite();
        EXPECT_TRUE(scroller->initWithSprites(pages, offset, kViewRect));
        scroller->autorelease();
        scroller->setDelegate(&log);
        scene->addChild(scroller);
        return scroller;
    }

    // A finger put down at x, moved through the points, lifted at the last.
    void drag(float from, const std::vector<float>& through) {
        touches()->injectTouchBegan(1, from, kTouchY);
        for (float x : through) touches()->injectTouchMoved(1, x, kTouchY);
        // With no points the finger is lifted where it went down; calling back() on an empty
        // vector would be undefined behaviour.
        touches()->injectTouchEnded(1, through.empty() ? from : through.back(), kTouchY);
    }

    // Long enough for a move to its page to finish.
    void settle() { stepFrames(25, 1.f / 60.f); }

    std::vector<std::string> pageTags() const {
        std::vector<std::string> tags;
        for (Ref* object : *pager->getPages()) tags.push_back(std::to_string(static_cast<Node*>(object)->getTag()));
        return tags;
    }

    PagerLog log;
    ScrollSprite* pager = nullptr;
};

TEST_F(ScrollSpriteTest, StartsWithItsDefaults) {
    EXPECT_EQ(pager->getTotalScreens(), 3u);
    EXPECT_EQ(pager->getCurrentScreen(), 0);
    EXPECT_EQ(pager->getMinimumTouchLengthToSlide(), 30.f);
    EXPECT_EQ(pager->getMinimumTouchLengthToChangePage(), 100.f);
    EXPECT_TRUE(pager->getStealTouches());
    EXPECT_TRUE(pager->getShowPagesIndicator());
    EXPECT_EQ(pager->getMarginOffset(), kWidth);
    EXPECT_EQ(pager->getPagesIndicatorPosition(), Vec2(200, 38));  // ceil(300 / 8)
    EXPECT_FALSE(pager->getMoving());
    EXPECT_EQ(pager->getTouchPriority(), -105);
    EXPECT_TRUE(touches()->isRegistered(pager));
}

TEST_F(ScrollSpriteTest, PagesLieOneViewWidthApart) {
    for (unsigned i = 0; i < 3; ++i) {
        Node* page = static_cast<Node*>(pager->getPages()->objectAtIndex(i));
        EXPECT_EQ(page->getParent(), pager);
        // The anchor is the middle of the left edge, so y 150 centres a page in the 300 high view
        // and x is where the page begins.
        EXPECT_EQ(page->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(page->getPosition(), Vec2(400.f * static_cast<float>(i), 150.f));
    }
    struct Case {
        float offset;
        int page;
        Vec2 position;
    };
    // The pager moves left by the page number times the view width less the offset. With offset
    // 100, page 2 rests at -2 * (400 - 100) = -600.
    const Case cases[] = {{0.f, 0, Vec2(0, 0)}, {0.f, 2, Vec2(-800, 0)}, {100.f, 2, Vec2(-600, 0)},
                          {100.f, 1, Vec2(-300, 0)}};
    for (const Case& c : cases) {
        pager->setPagesWidthOffset(c.offset);
        EXPECT_EQ(pager->positionForPageWithNumber(c.page), c.position) << c.offset << " " << c.page;
    }
}

TEST_F(ScrollSpriteTest, NearestPageOfAPosition) {
    struct Case {
        float offset;
        float x;
        int page;
    };
    // The position is divided by the step between pages and rounded, with a half going down: -600
    // / -400 = 1.5 gives page 1, while -601 gives 2. With offset 100 the step is 300, so the half
    // lies at -450. The result is held to 0..2: -5000 gives 2 and 300 gives 0.
    const Case cases[] = {
        {0.f, 0.f, 0},      {0.f, -199.f, 0},   {0.f, -200.f, 0},  // an exact half goes to the lower page
        {0.f, -201.f, 1},   {0.f, -600.f, 1},   {0.f, -601.f, 2},   {0.f, -1000.f, 2},
        {0.f, -5000.f, 2},  {0.f, 300.f, 0},    {100.f, -450.f, 1}, {100.f, -451.f, 2},
    };
    for (const Case& c : cases) {
        pager->setPagesWidthOffset(c.offset);
        pager->setPosition(c.x, 0);
        EXPECT_EQ(pager->pageNumberForPosition(), c.page) << "offset " << c.offset << " x " << c.x;
    }
}

TEST_F(ScrollSpriteTest, SmallDragSnapsBackWithTheMove) {
    // The finger ends 29 from its start, one short of the 30 that begin a slide. The delegate
    // hears of no scrolling, yet the lift still starts a move to the current page.
    drag(300, {315, 329});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"touch"}));
    EXPECT_TRUE(pager->getMoving());
    EXPECT_EQ(pager->getPosition(), Vec2(0, 0));
    // 25 frames of 1/60 s are about 0.42 s, longer than the 0.3 s of a move. The arrival is
    // reported even though the pager stood at its target from the beginning.
    settle();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"touch", "page 0"}));
    EXPECT_EQ(pager->getCurrentScreen(), 0);
}

TEST_F(ScrollSpriteTest, SlideFollowsTheFingerAndSnapsByDistance) {
    struct Case {
        const char* name;
        int startPage;
        std::vector<float> path;  // from x 300; sliding starts at the first point
        float positionBeforeLift;
        int endPage;
    };
    // Distance counts from where the slide started, not from where the finger went down: 300 to
    // 171 would be 129, but 270 to 171 is 99 and the page stays. From 100 on, a slide that is
    // still nearest to its own page turns to the neighbour, so -100 leads to page 1. A longer one
    // goes to the nearest page: -670 / -400 is about 1.7, hence page 2. On the last page a slide
    // to the left has no neighbour to turn to.
    const std::vector<Case> cases = {
        {"99 to the left stays", 0, {270, 171}, -99.f, 0},
        {"100 to the left turns", 0, {270, 170}, -100.f, 1},
        {"far to the left picks the nearest", 0, {270, 150, -400}, -670.f, 2},
        {"100 to the right turns back", 2, {330, 430}, -700.f, 1},
        {"on the last page it stays", 2, {270, 170}, -900.f, 2},
        {"back over half a page", 1, {330, 400, 600}, -130.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pager->selectPage(c.startPage);
        log.calls.clear();
        touches()->injectTouchBegan(1, 300, kTouchY);
        for (float x : c.path) touches()->injectTouchMoved(1, x, kTouchY);
        // Read before the lift, because lifting starts the move that carries the pager away from
        // here.
        EXPECT_FLOAT_EQ(pager->getPositionX(), c.positionBeforeLift);
        touches()->injectTouchEnded(1, c.path.back(), kTouchY);
        EXPECT_EQ(pager->getCurrentScreen(), c.endPage);
        settle();
        EXPECT_EQ(pager->getPosition(), pager->positionForPageWithNumber(c.endPage));
        EXPECT_EQ(log.calls,
                  (std::vector<std::string>{"touch", "started", "page " + std::to_string(c.endPage)}));
    }
}

TEST_F(ScrollSpriteTest, SlideStartsFromTheCurrentPagesRestPosition) {
    struct Case {
        const char* name;
        float displacedX;  // where the pager stands when the finger goes down
    };
    // Page 1 rests at -400. A slide starting from -350 or -470 would carry that error along, so
    // the pager jumps to -400 on the move that starts the slide and follows the finger from there.
    const Case cases[] = {{"at rest", -400.f}, {"moved by its owner", -350.f}, {"past its page", -470.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pager->selectPage(1);
        pager->setPosition(c.displacedX, 0);
        touches()->injectTouchBegan(1, 300, kTouchY);
        touches()->injectTouchMoved(1, 290, kTouchY);
        EXPECT_FLOAT_EQ(pager->getPositionX(), c.displacedX) << "not sliding yet";
        touches()->injectTouchMoved(1, 270, kTouchY);  // the slide starts here
        EXPECT_FLOAT_EQ(pager->getPositionX(), -400.f);
        EXPECT_EQ(pager->getPositionY(), 0.f);
        touches()->injectTouchMoved(1, 250, kTouchY);
        EXPECT_FLOAT_EQ(pager->getPositionX(), -420.f);
        touches()->injectTouchCancelled(1, 250, kTouchY);
    }
}

TEST_F(ScrollSpriteTest, OverscrollAtTheEndsFollowsTheMargin) {
    struct Case {
        float margin;
        int page;
        float to;
        float position;
    };
    // Beyond the first or last rest position the finger's way is scaled by margin / 400. With
    // margin 200 a way of 100 moves the pager by 50, so page 2 goes from -800 to -850. Page 1 has
    // neighbours on both sides, so even with margin 0 it goes the full way from -400 to -300.
    const Case cases[] = {
        {kWidth, 0, 430, 100},         // the whole way
        {0.f, 0, 430, 0},              // not past the rest position
        {kWidth / 2.f, 0, 430, 50},    // half the way
        {kWidth / 2.f, 2, 170, -850},  // the last page, to the left
        {0.f, 1, 430, -300},           // between pages the finger is followed freely
    };
    for (const Case& c : cases) {
        pager->setMarginOffset(c.margin);
        pager->selectPage(c.page);
        // The slide starts 30 away in the direction of the drag. From there both 330 to 430 and
        // 270 to 170 are 100, which makes the cases comparable.
        const float slideStart = c.to > 300 ? 330.f : 270.f;
        touches()->injectTouchBegan(1, 300, kTouchY);
        touches()->injectTouchMoved(1, slideStart, kTouchY);
        touches()->injectTouchMoved(1, c.to, kTouchY);
        EXPECT_FLOAT_EQ(pager->getPositionX(), c.position) << "margin " << c.margin << " page " << c.page;
        EXPECT_EQ(pager->getPositionY(), 0.f);
        touches()->injectTouchCancelled(1, c.to, kTouchY);
    }
}

TEST_F(ScrollSpriteTest, MoveToPageSetsItsStateAtOnceAndTellsOnArrival) {
    pager->moveToPage(2);
    EXPECT_EQ(pager->getCurrentScreen(), 2);
    EXPECT_TRUE(pager->getMoving());
    stepFrames(10, 1.f / 60.f);  // under 0.3 s: still on its way
    EXPECT_GT(pager->getPositionX(), -800.f);
    EXPECT_LT(pager->getPositionX(), 0.f);
    EXPECT_TRUE(log.calls.empty());
    settle();
    EXPECT_EQ(pager->getPosition(), Vec2(-800, 0));
    EXPECT_EQ(log.calls, std::vector<std::string>{"page 2"});
    EXPECT_TRUE(log.movingWhenTold);  // the owner clears it
    pager->setMoving(false);

    // A newer move replaces one under way: one arrival, at the newer page.
    log.calls.clear();
    pager->moveToPage(0);
    // One frame gets the first move going. Were it not stopped by the second, its end would add a
    // "page 0" to the log.
    frame();
    pager->moveToPage(1);
    settle();
    EXPECT_EQ(log.calls, std::vector<std::string>{"page 1"});
    EXPECT_EQ(pager->getPosition(), Vec2(-400, 0));
}

TEST_F(ScrollSpriteTest, PageNumbersOutsideThePagesAreIgnored) {
    pager->selectPage(1);
    EXPECT_EQ(pager->getPosition(), Vec2(-400, 0));
    EXPECT_EQ(pager->getCurrentScreen(), 1);
    // -1 and 3 lie just outside the valid 0..2. The calls must not start a move that reports a
    // page later, which is why the log is read after settling.
    for (int n : {-1, 3, 100, -100}) {
        pager->moveToPage(n);
        pager->selectPage(n);
        pager->removePageWithNumber(n);
    }
    settle();
    EXPECT_EQ(pager->getCurrentScreen(), 1);
    EXPECT_EQ(pager->getPosition(), Vec2(-400, 0));
    EXPECT_EQ(pager->getTotalScreens(), 3u);
    EXPECT_FALSE(pager->getMoving());
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(ScrollSpriteTest, PagesAddedAndRemoved) {
    // Held here too: removed pages are freed with their last owner.
    Sprite* front = Sprite::create("page.png");
    front->retain();
    front->setTag(200);
    pager->addPage(front, 0);
    Sprite* back = Sprite::create("page.png");
    back->setTag(201);
    pager->addPage(back, 99);  // beyond the end: appended
    Sprite* last = Sprite::create("page.png");
    last->retain();
    last->setTag(202);
    pager->addPage(last);
    pager->addPage(nullptr);
    EXPECT_EQ(pageTags(), (std::vector<std::string>{"200", "100", "101", "102", "201", "202"}));
    EXPECT_EQ(front->getParent(), pager);
    EXPECT_EQ(front->getPosition(), Vec2(0, 150));
    // Appended as index 5, so it lies at 5 * 400 = 2000. The null page added after it takes no
    // place in the list.
    EXPECT_EQ(last->getPosition(), Vec2(2000, 150));
    settle();
    EXPECT_EQ(log.calls.back(), "page 0");

    // Removing the current last page makes the one before it current.
    pager->selectPage(5);
    log.calls.clear();
    pager->removePageWithNumber(5);
    EXPECT_EQ(pager->getCurrentScreen(), 4);
    EXPECT_EQ(last->getParent(), nullptr);
    settle();
    EXPECT_EQ(pager->getPosition(), Vec2(-1600, 0));
    EXPECT_EQ(log.calls, std::vector<std::string>{"page 4"});

    pager->removePage(front);
    EXPECT_EQ(pageTags(), (std::vector<std::string>{"100", "101", "102", "201"}));
    EXPECT_EQ(static_cast<Node*>(pager->getPages()->objectAtIndex(0))->getPosition(), Vec2(0, 150));
    // The current page was 4, the last of five. With four pages left the highest index is 3, so
    // the current page has to come down too.
    EXPECT_EQ(pager->getCurrentScreen(), 3);
    pager->removePage(front);  // no longer a page
    EXPECT_EQ(pager->getTotalScreens(), 4u);

    // Index 0 works four times because the remaining pages close up after a removal. The emptied
    // pager still answers with page 0, not with a negative number.
    for (int i = 0; i < 4; ++i) pager->removePageWithNumber(0);
    EXPECT_EQ(pager->getTotalScreens(), 0u);
    EXPECT_EQ(pager->getChildrenCount(), 0u);
    EXPECT_EQ(pager->pageNumberForPosition(), 0);
    front->release();
    last->release();
}

TEST_F(ScrollSpriteTest, MissingOrEmptyPageListGivesAnEmptyPagerAndIsLogged) {
    for (bool null : {true, false}) {
        SCOPED_TRACE(null ? "no list" : "empty list");
        // Has to exist before the pager is made, because the error is logged during creation. A
        // fresh capture per case lets the line count be exactly one.
        LogCapture capture;
        ScrollSprite* empty = ScrollSprite::nodeWithSprites(null ? nullptr : Array::create(), 0.f);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(capture.contains("ScrollSprite", "ScrollSprite.cpp"));
        EXPECT_TRUE(capture.contains("ScrollSprite", "initWithSprites"));
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].priority, LOG_ERROR);
        EXPECT_EQ(empty->getViewRect(), Rect(0, 0, 960, 640));
        EXPECT_EQ(empty->getTotalScreens(), 0u);
        empty->moveToPage(0);
        empty->selectPage(0);
        EXPECT_FALSE(empty->getMoving());
        // Pages can still be added later.
        empty->addPage(Sprite::create("page.png"));
        EXPECT_EQ(empty->getTotalScreens(), 1u);
    }
}

TEST_F(ScrollSpriteTest, CallersPageListIsLeftAlone) {
    Array* pages = Array::create();
    pages->retain();
    pages->addObject(Sprite::create("page.png"));
    pages->addObject(Node::create());
    // Taken after the pages were added. An equal count later shows that the pager took over the
    // entries without holding a reference to the list itself.
    const unsigned references = pages->getReferenceCount();
    ScrollSprite* other = ScrollSprite::nodeWithSprites(pages, 0.f);
    ASSERT_NE(other, nullptr);
    other->retain();
    EXPECT_EQ(pages->getReferenceCount(), references);
    EXPECT_NE(other->getPages(), pages);
    other->removePageWithNumber(0);
    EXPECT_EQ(pages->count(), 2u);
    EXPECT_EQ(other->getTotalScreens(), 1u);
    pages->release();
    frame();  // the caller's list is gone; the pager keeps its own
    EXPECT_EQ(other->getTotalScreens(), 1u);
    other->release();
}

TEST_F(ScrollSpriteTest, ClaimsOneTouchInsideItsViewAndSwallowsIt) {
    Witness behind;  // after the pager
    // 0 comes after the pager's -105, so this handler hears of a touch when the pager lets it
    // through.
    touches()->addTargetedDelegate(&behind, 0, true);

    touches()->injectTouchBegan(1, 200, kTouchY);
    EXPECT_EQ(log.calls, std::vector<std::string>{"touch"});
    EXPECT_EQ(log.lastTouch, touches()->findTouch(1));
    EXPECT_TRUE(behind.calls.empty());

    // A second finger is not claimed, nor a touch outside the view.
    touches()->injectTouchBegan(2, 250, kTouchY);
    touches()->injectTouchBegan(3, 200, 50);
    EXPECT_EQ(behind.calls, (std::vector<std::string>{"began", "began"}));
    EXPECT_EQ(log.calls.size(), 1u);
    touches()->injectTouchEnded(2, 250, kTouchY);
    touches()->injectTouchEnded(3, 200, 50);
    touches()->injectTouchEnded(1, 200, kTouchY);

    // Once the first is lifted, a new one is followed.
    touches()->injectTouchBegan(4, 250, kTouchY);
    EXPECT_EQ(log.calls.back(), "touch");
    touches()->injectTouchEnded(4, 250, kTouchY);
    touches()->removeDelegate(&behind);
}

TEST_F(ScrollSpriteTest, CancelledTouchSnapsBackAtOnce) {
    pager->selectPage(1);
    touches()->injectTouchBegan(1, 300, kTouchY);
    touches()->injectTouchMoved(1, 270, kTouchY);
    touches()->injectTouchMoved(1, 200, kTouchY);
    // Page 1 rests at -400, and the finger has gone 70 further left since the slide started at
    // 270.
    EXPECT_FLOAT_EQ(pager->getPositionX(), -470.f);
    touches()->injectTouchCancelled(1, 200, kTouchY);
    // Cancelling sets the rest position directly, without an animated move, so no page is reported
    // even after settling.
    EXPECT_EQ(pager->getPosition(), Vec2(-400, 0));
    EXPECT_FALSE(pager->getMoving());
    settle();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"touch", "started"}));
    // No longer followed: a new touch is claimed.
    touches()->injectTouchBegan(2, 300, kTouchY);
    EXPECT_EQ(log.calls.back(), "touch");
}

TEST_F(ScrollSpriteTest, LeavingTheSceneForgetsTheFollowedTouch) {
    pager->retain();
    touches()->injectTouchBegan(1, 300, kTouchY);
    // Touch 1 is never ended or cancelled. If the pager still followed it after leaving, it would
    // refuse touch 2 as a second finger. The retain above carries the pager over the time without
    // a parent.
    pager->removeFromParent();
    scene->addChild(pager);
    pager->release();
    touches()->injectTouchBegan(2, 300, kTouchY);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"touch", "touch"}));
}

TEST_F(ScrollSpriteTest, SlideTakesTheTouchFromHandlersAheadOfIt) {
    for (bool steal : {true, false}) {
        SCOPED_TRACE(steal ? "stealing" : "not stealing");
        pager->setStealTouches(steal);
        Witness ahead;  // claims without swallowing, so the pager is asked too
        touches()->addTargetedDelegate(&ahead, -200, false);
        touches()->injectTouchBegan(1, 300, kTouchY);
        touches()->injectTouchMoved(1, 290, kTouchY);
        touches()->injectTouchMoved(1, 260, kTouchY);  // the slide starts
        touches()->injectTouchMoved(1, 200, kTouchY);
        // The last move is 60 from the start of the slide at 260, too little to turn the page. The
        // lift at 150 makes it 110, so the lift point has to count as well.
        touches()->injectTouchEnded(1, 150, kTouchY);
        // The move that starts the slide reaches the handler ahead first.
        const std::vector<std::string> stolen{"began", "moved", "moved", "cancelled"};
        const std::vector<std::string> shared{"began", "moved", "moved", "moved", "ended"};
        EXPECT_EQ(ahead.calls, steal ? stolen : shared);
        // The pager keeps the touch either way and turns the page.
        EXPECT_EQ(pager->getCurrentScreen(), 1);
        touches()->removeDelegate(&ahead);
        pager->selectPage(0);
    }
}

TEST_F(ScrollSpriteTest, HorizontalDragStealsTheTouchFromAPressedButton) {
    uikit_test::ClickLog clicks;
    PassThroughButton* button = PassThroughButton::create(&clicks);
    button->changeTouchPriority(-110);  // ahead of the pager
    button->setTag(5);
    button->setPosition(300, kTouchY);
    scene->addChild(button);

    // A vertical drag leaves the touch to the button: it clicks.
    touches()->injectTouchBegan(1, 300, kTouchY);
    // 15 upwards stays inside the button's release box, which reaches 26 from the centre, and adds
    // no sideways distance, so no slide begins.
    touches()->injectTouchMoved(1, 300, kTouchY + 15);
    touches()->injectTouchEnded(1, 300, kTouchY + 15);
    EXPECT_EQ(clicks.tags, std::vector<int>{5});
    // The pager followed this touch too, and its lift started a move back to page 0. That move is
    // finished before the next drag.
    settle();

    // A sideways drag takes it away: the button is restored and never clicks.
    touches()->injectTouchBegan(2, 300, kTouchY);
    stepFrames(5, 1.f / 60.f);
    EXPECT_LT(button->getScale(), 1.f);
    // 35 sideways starts the slide. x 265 is still inside the button's press box of 240..360, so
    // it is the cancelled touch that restores the button, not the finger leaving it.
    touches()->injectTouchMoved(2, 265, kTouchY);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
    touches()->injectTouchMoved(2, 150, kTouchY);
    touches()->injectTouchEnded(2, 150, kTouchY);
    stepFrames(20, 1.f / 60.f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(clicks.tags, std::vector<int>{5});
    EXPECT_EQ(pager->getCurrentScreen(), 1);
}

TEST_F(ScrollSpriteTest, PageDotsStayPutAndMarkTheCurrentPage) {
    DrawPrimitives* draw = DrawPrimitives::getInstance();
    const BlendFunc alphaBlend{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    struct Case {
        int page;
        float currentX;
    };
    // Three dots 16 apart are centred on the indicator's x 200, which gives 184, 200 and 216. On
    // page 2 the pager itself stands at -800, yet the same places are expected, so the dots must
    // not travel with it.
    const Case cases[] = {{0, 184}, {2, 216}};
    for (const Case& c : cases) {
        pager->selectPage(c.page);
        draw->clearRecordedDraws();
        frame();
        const auto& draws = draw->getRecordedDraws();
        // The first draw holds a grey dot for each page, the second a white one over the current
        // page. ASSERT stops the test before the indexes below could run past the end.
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].points, (std::vector<Vec2>{Vec2(184, 38), Vec2(200, 38), Vec2(216, 38)}));
        EXPECT_EQ(draws[0].color, Color4B(150, 150, 150, 255));
        EXPECT_EQ(draws[0].pointSize, 6.f);
        EXPECT_TRUE(draws[0].blending);
        EXPECT_EQ(draws[0].blendFunc, alphaBlend);
        EXPECT_EQ(draws[1].points, std::vector<Vec2>{Vec2(c.currentX, 38)});
        EXPECT_EQ(draws[1].color, Color4B(255, 255, 255, 255));
        EXPECT_EQ(draws[1].pointSize, 6.f);
        // Left as found.
        EXPECT_EQ(draw->getPointSize(), 1.f);
        EXPECT_FALSE(draw->isBlendingEnabled());
    }

    // Blending that was on stays on.
    draw->setBlendingEnabled(true);
    frame();
    EXPECT_TRUE(draw->isBlendingEnabled());

    // The dots are placed in the parent's space.
    Node* holder = Node::create();
    holder->setPosition(50, 20);
    scene->addChild(holder);
    pager->retain();
    pager->removeFromParent();
    holder->addChild(pager);
    pager->release();
    // The holder's (50, 20) plus (100, 10) puts the middle dot at (150, 30), with the others 16 to
    // either side.
    pager->setPagesIndicatorPosition(Vec2(100, 10));
    draw->clearRecordedDraws();
    frame();
    ASSERT_FALSE(draw->getRecordedDraws().empty());
    EXPECT_EQ(draw->getRecordedDraws()[0].points,
              (std::vector<Vec2>{Vec2(134, 30), Vec2(150, 30), Vec2(166, 30)}));

    // Hidden dots, or a hidden pager, draw nothing.
    pager->setShowPagesIndicator(false);
    draw->clearRecordedDraws();
    frame();
    EXPECT_TRUE(draw->getRecordedDraws().empty());
    // Switched on again first, so that the empty list below is owed to the hidden pager and not to
    // the hidden dots.
    pager->setShowPagesIndicator(true);
    pager->setVisible(false);
    frame();
    EXPECT_TRUE(draw->getRecordedDraws().empty());
}

}  // namespace
