/*
 * Keeps one ScrollPageSprite per fish inside a ScrollSprite and turns its movements into reports
 * for the delegate. Pages come from create() and addPage(); showFishWindow() refreshes the fish
 * and jumps to one of them, and the arrow buttons go through _move(). Both the jump and a finished
 * move end in scrollSpriteScrolledToPageNumber(), which sets the arrows, names the current fish,
 * hides distant pages and clears the moving flag. That flag blocks arrows and lock touches while
 * pages slide.
 */
#include "scene/ClippingLayer.h"

#include <algorithm>
#include <new>

#include "Util/ScrollSprite.h"
#include "Util/TToggleSprite.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/ScissorNode.h"
#include "engine/input/Touch.h"
#include "fish/Fish.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/FishBoardParts.h"
#include "scene/ScrollPageSprite.h"

using FishBoardParts::forEachFish;

namespace {

WaterBox* currentWaterBox() { return FishBoardParts::shownWaterBox(); }

}  // namespace

ClippingLayer* ClippingLayer::create(ClippingLayerDelegate* delegate, const engine::Rect& clipRect) {
    auto* layer = new (std::nothrow) ClippingLayer();
    if (!layer || !layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->_delegate = delegate;
    // Must be set before the first addPage(), because createScrollSprite() hands the rectangle to
    // the pager.
    layer->_clipRect = clipRect;
    if (WaterBox* waterBox = currentWaterBox()) {
        forEachFish(waterBox->getFishesOrderBuy(), [layer](Fish* fish) { layer->addPage(fish); });
    }
    return layer;
}

// The pager is built together with its first page and only once; later fish go through addPage().
// Until autorelease() is called the new object belongs to this method, hence the delete when its
// set-up fails. touchOff() comes last because it works through _scrollSprite.
void ClippingLayer::createScrollSprite(Fish* fish) {
    if (!fish || _scrollSprite) return;
    ScrollPageSprite* page = ScrollPageSprite::create(fish);
    if (!page) return;
    auto* scrollSprite = new (std::nothrow) ScrollSprite();
    if (!scrollSprite) return;
    engine::Array* pages = engine::Array::create();
    pages->addObject(page);
    if (!scrollSprite->initWithSprites(pages, 0.f, _clipRect)) {
        delete scrollSprite;
        return;
    }
    scrollSprite->autorelease();
    scrollSprite->setDelegate(this);
    scrollSprite->setShowPagesIndicator(false);
    addChild(scrollSprite);
    _scrollSprite = scrollSprite;
    touchOff();
}

// A fish that already has a page is ignored. New pages go to the end, so purchase order holds only
// if the callers add fish in that order.
void ClippingLayer::addPage(Fish* fish) {
    if (!fish || pageOf(fish)) return;
    if (!_scrollSprite) {
        createScrollSprite(fish);
        return;
    }
    if (ScrollPageSprite* page = ScrollPageSprite::create(fish)) _scrollSprite->addPage(page, pageCount());
}

void ClippingLayer::removePage(Fish* fish) {
    ScrollPageSprite* page = pageOf(fish);
    if (!page) return;
    // The window board belongs to the fish and may be shown again.
    if (engine::Sprite* board = fish->getFishWindowBoard()) {
        // Detached only if it still hangs on this page, and without cleanup, so that its running
        // actions survive the move to another page.
        if (board->getParent() == page) board->removeFromParentAndCleanup(false);
    }
    _scrollSprite->removePage(page);
}

// Takes the page at index 0 each time, since every removal moves the rest down. Pages go through
// removePage() so that window boards are saved; a page without a fish cannot be found that way and
// is removed directly.
void ClippingLayer::removeAll() {
    for (unsigned n = pageCount(); n > 0; --n) {
        auto* page = static_cast<ScrollPageSprite*>(_scrollSprite->getPages()->objectAtIndex(0));
        if (Fish* fish = page->getFish()) {
            removePage(fish);
        } else {
            _scrollSprite->removePage(page);
        }
    }
}

ScrollPageSprite* ClippingLayer::pageOf(Fish* fish) const {
    if (!fish || !_scrollSprite || !_scrollSprite->getPages()) return nullptr;
    for (engine::Ref* object : *_scrollSprite->getPages()) {
        auto* page = static_cast<ScrollPageSprite*>(object);
        if (page->getFish() == fish) return page;
    }
    return nullptr;
}

unsigned ClippingLayer::pageCount() const { return _scrollSprite ? _scrollSprite->getTotalScreens() : 0; }

// Hunger and growth are brought up to date before the price and the growth cost are worked out.
// During the tutorial the adult check is skipped, so no fish is reported to the server. Otherwise
// only fish whose full-grown flag turns on in this very call are sent, not those that were adults
// before.
void ClippingLayer::showFishWindow(Fish* fish) {
    GameCore* core = GameCore::sharedGameCore();
    const bool tutorialDone = core->haveFinishedTutorial();
    // During the tutorial nothing ages: the clock stands at the fish's purchase.
    const int64_t now = tutorialDone || !fish ? core->nowTimeStamp() : fish->getBuyTimeStamp();
    engine::Array* grown = engine::Array::create();
    if (WaterBox* waterBox = currentWaterBox()) {
        forEachFish(waterBox->getFishes(), [&](Fish* each) {
            each->refreshHungryParam(now);
            each->refreshGrowParam(now);
            each->calculateSellPrice();
            each->calculateDirectGrowDiamond();
            if (!tutorialDone) return;
            const bool wasGrown = each->getFullGrown();
            each->refreshFullGrown();
            if (!wasGrown && each->getFullGrown()) grown->addObject(each);
        });
    }
    if (_scrollSprite) {
        int number = 0;
        if (ScrollPageSprite* page = pageOf(fish)) number = static_cast<int>(_scrollSprite->getPages()->indexOfObject(page));
        _scrollSprite->selectPage(number);
        // Called by hand so that arrows, buttons and page visibility match the page just selected.
        scrollSpriteScrolledToPageNumber(_scrollSprite, static_cast<unsigned>(number));
    }
    if (grown->count() > 0) {
        Server::sharedServer()->growFish(grown, this, jsonhandler_sel(ClippingLayer::response_growFish));
    }
}

Fish* ClippingLayer::getCurrentFish() const {
    if (!_scrollSprite || pageCount() == 0) return nullptr;
    const int current = _scrollSprite->getCurrentScreen();
    if (current < 0 || static_cast<unsigned>(current) >= pageCount()) return nullptr;
    return static_cast<ScrollPageSprite*>(_scrollSprite->getPages()->objectAtIndex(current))->getFish();
}

// Refuses to start while a move is under way or when the page does not exist. The flag set here is
// cleared in scrollSpriteScrolledToPageNumber(), so a move that never reported its end would leave
// the arrows dead.
void ClippingLayer::_move(int page) {
    if (!_scrollSprite || _scrollSprite->getMoving()) return;
    if (page < 0 || page >= static_cast<int>(pageCount())) return;
    if (_delegate) _delegate->delegate_startScroll();
    _scrollSprite->setMoving(true);
    _scrollSprite->moveToPage(page);
}

void ClippingLayer::clickLeftButton() {
    if (_scrollSprite) _move(_scrollSprite->getCurrentScreen() - 1);
}

void ClippingLayer::clickRightButton() {
    if (_scrollSprite) _move(_scrollSprite->getCurrentScreen() + 1);
}

void ClippingLayer::touchOn() {
    if (_scrollSprite) _scrollSprite->setTouchEnabled(true);
}

void ClippingLayer::touchOff() {
    if (_scrollSprite) _scrollSprite->setTouchEnabled(false);
}

// FishDetailLayer reads this as the sign that its detail board is open for browsing.
bool ClippingLayer::isTouchOn() const { return _scrollSprite && _scrollSprite->isTouchEnabled(); }

void ClippingLayer::response_growFish(JsonMap /*response*/) { GameCore::sharedGameCore()->event(); }

void ClippingLayer::scrollSpriteScrollingStarted(ScrollSprite* /*scroller*/) {
    if (_delegate) _delegate->delegate_startScroll();
}

void ClippingLayer::scrollSpriteScrolledToPageNumber(ScrollSprite* scroller, unsigned page) {
    if (!scroller) return;
    const unsigned n = scroller->getTotalScreens();
    if (_delegate) {
        if (n < 2) {
            _delegate->delegate_invisibleLeftButton();
            _delegate->delegate_invisibleRightButton();
        } else if (page == 0) {
            _delegate->delegate_invisibleLeftButton();
            _delegate->delegate_visibleRightButton();
        } else {
            _delegate->delegate_visibleLeftButton();
            if (page < n - 1) {
                _delegate->delegate_visibleRightButton();
            } else {
                _delegate->delegate_invisibleRightButton();
            }
        }
    }
    if (n == 0) return;
    engine::Array* pages = scroller->getPages();
    for (unsigned i = 0; i < n; ++i) {
        auto* each = static_cast<ScrollPageSprite*>(pages->objectAtIndex(i));
        if (i == page) {
            if (_delegate) _delegate->delegate_finishedScroll(each->getFish());
            each->setVisible(true);
        } else {
            // With five pages, page 2 leaves 1, 2 and 3 visible. On page 0 `before` is 0, the page
            // itself, so only page 1 is added; on page 4 the next index is 5, which matches no
            // page.
            const unsigned before = page > 0 ? page - 1 : 0;
            each->setVisible(i == before || i == std::min(page + 1, n));
        }
    }
    scroller->setMoving(false);
}

// Tests the touch against the lock's box in world coordinates, widened by 6 design units on each
// side: at a scale of 1, a 40 by 40 lock centred at (100, 200) answers from (74, 174) over 52 by
// 52. The toggle is not switched here; the delegate is only asked for it.
void ClippingLayer::delegate_touchBeganFishWindow(engine::Touch* touch) {
    if (!touch || !_scrollSprite || _scrollSprite->getMoving()) return;
    Fish* fish = getCurrentFish();
    if (!fish) return;
    TToggleSprite* lock = fish->getLock();
    if (!lock || !lock->getParent()) return;
    const engine::Vec2 at = lock->getParent()->convertToWorldSpace(lock->getPosition());
    const engine::Size size = lock->getContentSize();
    const float m = WindowUtility::resizeX(6);
    const engine::Rect box(at.x - size.width / 2 - m, at.y - size.height / 2 - m, size.width + 2 * m,
                           size.height + 2 * m);
    if (box.containsPoint(touch->getLocation()) && _delegate) _delegate->delegate_requestLock(fish);
}

void ClippingLayer::visit() {
    // Has to be a named object: it holds the clipping until the method ends, after the children
    // are drawn.
    engine::ScissorNode::Scope scissor(_clipRect);
    MasterLayer::visit();
}
