/*
 * Moves the whole layer sideways so that its child pages pass through a fixed view rect. The
 * layer's x and a page number are converted into each other through pageStep, and _currentScreen
 * holds the page at rest or being moved to. A touch passes from onTouchBegan through onTouchMoved,
 * which drags the layer once the finger has travelled far enough, to onTouchEnded, which picks a
 * page and hands it to moveToPage. The view rect has to be set before the two-argument
 * initWithSprites runs, because the layout is worked out from it.
 */
#include "Util/ScrollSprite.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Util/ScrollSpriteDelegate.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Set.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace {

constexpr const char* kLogTag = "ScrollSprite";
// Marks the running move to a page, so that a newer move or a jump replaces it.
constexpr int kMoveActionTag = 0x5c5e;

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }

}  // namespace

// The result is autoreleased, so a caller that keeps it must retain it or add it to a parent. A
// missing page list does not make this fail; only a failing layer init does.
ScrollSprite* ScrollSprite::nodeWithSprites(engine::Array* pages, float pagesWidthOffset) {
    ScrollSprite* scroller = new (std::nothrow) ScrollSprite();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (scroller &&
        scroller->initWithSprites(pages, pagesWidthOffset, engine::Rect(0.f, 0.f, window.width, window.height))) {
        scroller->autorelease();
        return scroller;
    }
    delete scroller;
    return nullptr;
}

ScrollSprite::~ScrollSprite() {
    _delegate = nullptr;
    releaseAndClear(_trackedTouch);
    releaseAndClear(_pages);
}

bool ScrollSprite::initWithSprites(engine::Array* pages, float pagesWidthOffset, const engine::Rect& viewRect) {
    _viewRect = viewRect;
    return initWithSprites(pages, pagesWidthOffset);
}

bool ScrollSprite::initWithSprites(engine::Array* pages, float pagesWidthOffset) {
    if (!engine::Layer::init()) return false;
    if (!pages || pages->count() == 0) {
        engine::platformLog(engine::LOG_ERROR, kLogTag, "check failed: pages in %s, function %s, line %d",
                            baseName(__FILE__), __func__, __LINE__);
    }

    // The margin and the dot position are derived from the view rect here and only here, so a
    // later setViewRect leaves both as they were.
    const float width = _viewRect.size.width;
    const float height = _viewRect.size.height;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    _stealTouches = true;
    _showPagesIndicator = true;
    _minimumTouchLengthToSlide = 30.f;
    _minimumTouchLengthToChangePage = 100.f;
    _marginOffset = width;
    _pagesIndicatorPosition = engine::Vec2(width / 2.f, std::ceil(height * 0.125f));
    _currentScreen = 0;
    _pagesWidthOffset = pagesWidthOffset;

    // The new list is filled before the old one is released, so passing the pager's own list in
    // works too. Keeping only nodes is what allows the plain static_cast in updatePages and
    // removePageWithNumber.
    engine::Array* own = new engine::Array();
    // Pages are nodes; anything else in the caller's list is left out.
    if (pages) {
        for (engine::Ref* object : *pages) {
            if (dynamic_cast<engine::Node*>(object)) own->addObject(object);
        }
    }
    releaseAndClear(_pages);
    _pages = own;

    updatePages();
    return true;
}

void ScrollSprite::onExit() {
    // The dispatcher forgets our claims when we unregister; so do we.
    stopFollowing();
    engine::Layer::onExit();
}

void ScrollSprite::visit() {
    if (!isVisible()) return;
    engine::Layer::visit();
    if (_showPagesIndicator) drawPagesIndicator();
}

// --- pages

unsigned ScrollSprite::getTotalScreens() const { return _pages ? _pages->count() : 0; }

float ScrollSprite::pageStep() const { return _viewRect.size.width - _pagesWidthOffset; }

bool ScrollSprite::isValidPage(int n) const { return n >= 0 && static_cast<unsigned>(n) < getTotalScreens(); }

// Pages to the right need the layer further left: with a step of 320, page 2 is shown at x = -640.
// The number is not checked here.
engine::Vec2 ScrollSprite::positionForPageWithNumber(int n) const {
    return engine::Vec2(-(static_cast<float>(n) * pageStep()), 0.f);
}

int ScrollSprite::pageNumberForPosition() const {
    const int pages = static_cast<int>(getTotalScreens());
    const float step = pageStep();
    if (pages == 0 || step == 0.f) return 0;
    // Position in units of pages, rounded to the nearest. With a step of 320, x = -480 gives c =
    // 1.5, r = 2 and a difference of 0.5, so page 1; x = -500 gives 1.5625 and stays at page 2.
    const float c = -getPositionX() / step;
    float r = std::ceil(c);
    if (r - c >= 0.5f) r -= 1.f;  // an exact half goes to the lower page
    // Dragged right of the first page the value is negative, and past the last page it is too
    // large; both are clamped to an existing page.
    if (!(r >= 0.f)) return 0;
    if (r > static_cast<float>(pages - 1)) return pages - 1;
    return static_cast<int>(r);
}

void ScrollSprite::moveToPage(int n) {
    if (!isValidPage(n)) return;
    // Without this an older move would go on pulling the layer to its own target and would report
    // its arrival as well.
    stopActionByTag(kMoveActionTag);
    engine::Action* move = engine::Sequence::create(
        engine::MoveTo::create(kMoveDuration, positionForPageWithNumber(n)),
        engine::CallFunc::create([this]() { tellScrolledToCurrentPage(); }));
    move->setTag(kMoveActionTag);
    runAction(move);
    // Set at the start of the move, not on arrival, so getCurrentScreen already names the target
    // while the layer is still travelling.
    _currentScreen = n;
    _moving = true;
}

void ScrollSprite::tellScrolledToCurrentPage() {
    if (_delegate) _delegate->scrollSpriteScrolledToPageNumber(this, static_cast<unsigned>(_currentScreen));
}

void ScrollSprite::selectPage(int n) {
    if (!isValidPage(n)) return;
    // Stopping the move also drops the callback at the end of its sequence, which is why the
    // delegate hears nothing of a jump.
    stopActionByTag(kMoveActionTag);
    setPosition(positionForPageWithNumber(n));
    _currentScreen = n;
}

void ScrollSprite::addPage(engine::Node* page) { addPage(page, getTotalScreens()); }

void ScrollSprite::addPage(engine::Node* page, unsigned index) {
    if (!page || !_pages) return;
    _pages->insertObject(page, index);
    updatePages();
    // The page number is kept, not the page, so an insertion at or before the current index brings
    // a different page into view.
    moveToPage(_currentScreen);
}

void ScrollSprite::removePage(engine::Node* page) {
    if (!page || !_pages || !_pages->containsObject(page)) return;
    // The list's reference keeps the page alive until it has left us.
    page->retain();
    _pages->removeObject(page);
    if (page->getParent() == this) removeChild(page, true);
    page->release();
    updatePages();
    const int pages = static_cast<int>(getTotalScreens());
    // Removing the last of three pages while it is shown turns 2 into 1. With no pages left the
    // number stays, and moveToPage ignores it.
    if (pages > 0 && _currentScreen > pages - 1) _currentScreen = pages - 1;
    moveToPage(_currentScreen);
}

void ScrollSprite::removePageWithNumber(int n) {
    if (!isValidPage(n)) return;
    removePage(static_cast<engine::Node*>(_pages->objectAtIndex(static_cast<unsigned>(n))));
}

void ScrollSprite::updatePages() {
    if (!_pages) return;
    const float width = _viewRect.size.width;
    const float height = _viewRect.size.height;
    unsigned i = 0;
    for (engine::Ref* object : *_pages) {
        engine::Node* page = static_cast<engine::Node*>(object);
        // Anchored at the middle of the left edge, a page starts exactly at its slot and is
        // centred vertically whatever its height.
        page->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        page->setPosition(static_cast<float>(i) * width, height / 2.f);
        // This runs again after every insertion and removal, so pages that already have a parent
        // are only repositioned.
        if (!page->getParent()) addChild(page);
        ++i;
    }
}

// --- page dots

std::vector<engine::Vec2> ScrollSprite::pagesIndicatorPoints() const {
    const unsigned pages = getTotalScreens();
    std::vector<engine::Vec2> points;
    points.reserve(pages);
    // Centres the row on the indicator position: four pages give a middle of 1.5 and x offsets of
    // -24, -8, 8 and 24.
    const float middle = (static_cast<float>(pages) - 1.f) / 2.f;
    for (unsigned i = 0; i < pages; ++i) {
        // In the parent's space, so the dots stay put while the pages move.
        const engine::Vec2 local(_pagesIndicatorPosition.x + (static_cast<float>(i) - middle) * kDotSpacing,
                                 _pagesIndicatorPosition.y);
        points.push_back(getParent() ? getParent()->convertToWorldSpace(local) : local);
    }
    return points;
}

void ScrollSprite::drawPagesIndicator() const {
    const std::vector<engine::Vec2> points = pagesIndicatorPoints();
    if (points.empty()) return;
    engine::DrawPrimitives* draw = engine::DrawPrimitives::getInstance();
    const bool blendingWasOn = draw->isBlendingEnabled();
    draw->setBlendingEnabled(true);
    draw->setBlendFunc(engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    draw->setPointSize(kDotSize);
    draw->setDrawColor(kDotColor);
    draw->drawPoints(points);
    // The current dot is drawn a second time over its grey one, in the brighter colour.
    if (isValidPage(_currentScreen)) {
        draw->setDrawColor(kCurrentDotColor);
        draw->drawPoints({points[static_cast<unsigned>(_currentScreen)]});
    }
    // Point size and blending are shared drawing state, so they are put back for whatever draws
    // next; the blend function and colour stay as set here.
    draw->setPointSize(1.f);
    if (!blendingWasOn) draw->setBlendingEnabled(false);
}

// --- touches

void ScrollSprite::follow(engine::Touch* touch) { assignRetained(_trackedTouch, touch); }

void ScrollSprite::stopFollowing() { releaseAndClear(_trackedTouch); }

void ScrollSprite::claimTouch(engine::Touch* touch) {
    if (touch && !dispatcher()->hasClaim(this, touch)) dispatcher()->claimTouch(this, touch);
}

void ScrollSprite::cancelAndStoleTouch(engine::Touch* touch) {
    if (!touch) return;
    engine::Set* touches = engine::Set::create();
    touches->addObject(touch);
    // The cancel may come back to our own onTouchCancelled. The flag makes that call return early,
    // so the pager keeps following the touch it is taking over.
    _stealing = true;
    dispatcher()->cancelTouches(touches);
    _stealing = false;
    // Claimed after the cancel, since a claim made before could be dropped by it.
    claimTouch(touch);
}

bool ScrollSprite::onTouchBegan(engine::Touch* touch) {
    // A second finger is refused until the first has ended or been cancelled.
    if (_trackedTouch) return false;
    const engine::Vec2& location = touch->getLocation();
    // The location is compared with the rect directly, without conversion to the layer's space, so
    // the touch area stays put while the layer moves.
    if (!_viewRect.containsPoint(location)) return false;
    follow(touch);
    _sliding = 0;
    _slideStartX = location.x;
    if (_delegate) _delegate->delegate_touchBeganFishWindow(touch);
    return true;
}

void ScrollSprite::onTouchMoved(engine::Touch* touch) {
    if (touch != _trackedTouch) return;
    const float x = touch->getLocation().x;
    if (_sliding == 0) {
        if (std::fabs(x - _slideStartX) < _minimumTouchLengthToSlide) return;
        _sliding = 1;
        // Measuring restarts here, so the layer does not jump by the distance already travelled,
        // and the length needed to change page counts from this point.
        _slideStartX = x;
        if (_stealTouches) cancelAndStoleTouch(touch);
        if (_delegate) _delegate->scrollSpriteScrollingStarted(this);
        // Going on from here puts the pager at the current page's rest
        // position, where the slide starts.
    }

    const float step = pageStep();
    // The current page's rest position plus the finger's travel since the slide started.
    const float target = x - static_cast<float>(_currentScreen) * step - _slideStartX;
    const int page = pageNumberForPosition();
    // How far the target lies from the rest position of the page nearest the layer before this
    // move. Positive on the first page, or negative on the last, means the drag goes beyond the
    // row.
    const float f = target + static_cast<float>(page) * step;
    const int last = static_cast<int>(getTotalScreens()) - 1;
    const bool overscrolling = (page == 0 && f > 0.f) || (f < 0.f && page == last);
    const float width = _viewRect.size.width;
    if (overscrolling && width != 0.f) {
        // target - f is the end page's rest position, and only the excess is scaled. With a width
        // of 320 and a margin of 160, pulling page 0 right by 40 moves it by 20; the initial
        // margin equals the width, so the excess then follows the finger one to one.
        setPosition(target - f + f * _marginOffset / width, 0.f);
    } else {
        setPosition(target, 0.f);
    }
}

void ScrollSprite::onTouchEnded(engine::Touch* touch) {
    if (touch != _trackedTouch) return;
    stopFollowing();
    const float dx = touch->getLocation().x - _slideStartX;
    int page = _currentScreen;
    // A shorter drag returns to the current page, still through moveToPage, so the delegate is
    // told in that case too.
    if (std::fabs(dx) >= _minimumTouchLengthToChangePage) {
        page = pageNumberForPosition();
        // A drag that is long enough but covers less than half a step still turns one page. From
        // page 1 with a step of 320, 120 to the left gives 1.375, which rounds back to 1 and
        // becomes 2; 200 gives 1.625 and is already 2.
        if (page == _currentScreen) {
            const int pages = static_cast<int>(getTotalScreens());
            if (dx < 0.f && page + 1 < pages) {
                ++page;
            } else if (dx > 0.f && page > 0) {
                --page;
            }
        }
    }
    moveToPage(page);
}

void ScrollSprite::onTouchCancelled(engine::Touch* touch) {
    if (_stealing || touch != _trackedTouch) return;
    stopFollowing();
    // Goes back at once, without a move, so no arrival is reported.
    setPosition(positionForPageWithNumber(_currentScreen));
}
