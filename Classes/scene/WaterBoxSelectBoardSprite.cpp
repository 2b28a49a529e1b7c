/*
 * Holds the tank buttons in a strip inside a horizontal scroll view and slides the whole board on
 * and off the screen. Tanks, storage marks and hold labels sit in separate retained lists, tied
 * together by the aquarium id each node carries as user object. _status is 0 when closed, 1 while
 * moving and 2 when open; _pointType is 0 at the top edge and 1 at the bottom. Opening ends in the
 * delegate call after which the owner refreshes boxes and touches, and while the board is open
 * scrolling repeats that refresh through scrollViewDidScroll.
 */
#include "scene/WaterBoxSelectBoardSprite.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

// Room kept free at each side of the strip, before scaling; the paging arrows stand in it, 35 from
// the edge.
constexpr float kSideRoom = 62.f;
// Added to the side room when deciding whether a button's centre is far enough inside to be
// pressed.
constexpr float kSpanRoom = 20.f;
// Gap between the board and the screen edge when it is placed by showOpen.
constexpr float kEditRoom = 40.f;

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

// An unknown frame name leaves the button's present picture in place, and a null button is
// ignored, so callers may pass the result of getTank unchecked.
void setFrame(MenuButton* button, const char* frameName) {
    if (!button) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        button->setDisplayFrame(frame);
    }
}

}  // namespace

WaterBoxSelectBoardSprite::WaterBoxSelectBoardSprite()
    : _tanks(engine::Array::create()), _holdAtlases(engine::Array::create()), _boxes(engine::Array::create()) {
    // The arrays come autoreleased from create; without these references they would be gone once
    // the pool is drained.
    _tanks->retain();
    _holdAtlases->retain();
    _boxes->retain();
}

WaterBoxSelectBoardSprite::~WaterBoxSelectBoardSprite() {
    _tanks->release();
    _holdAtlases->release();
    _boxes->release();
    if (_buyTank) _buyTank->release();
}

WaterBoxSelectBoardSprite* WaterBoxSelectBoardSprite::createWithSpriteFrameName(const std::string& frameName,
                                                                                int touchPriority, int pageRule) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName),
                                 touchPriority, pageRule);
}

// Returns null for a missing frame or a failed setup, in which case the half-built board is
// deleted here and never reaches the autorelease pool.
WaterBoxSelectBoardSprite* WaterBoxSelectBoardSprite::createWithSpriteFrame(engine::SpriteFrame* frame,
                                                                            int touchPriority, int pageRule) {
    if (!frame) return nullptr;
    auto* board = new (std::nothrow) WaterBoxSelectBoardSprite();
    if (!board || !board->initWithSpriteFrame(frame) || !board->initBoard(touchPriority, pageRule)) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

bool WaterBoxSelectBoardSprite::initBoard(int touchPriority, int pageRule) {
    _touchPriority = touchPriority;
    _pageRule = pageRule;
    const engine::Size size = getContentSize();
    // The visible strip is one page wide: a board of 640 at a scale of 1 leaves 640 - 2 * 62 =
    // 516.
    _pageWidth = size.width - 2.f * WindowUtility::resizeX(kSideRoom);
    _innerNode = engine::Node::create();
    // Two pages wide from the start; setTank changes the width only when more tanks call for it.
    _innerNode->setContentSize(engine::Size(2.f * _pageWidth, size.height));
    _scrollView = engine::ScrollView::create(engine::Size(_pageWidth, size.height), _innerNode);
    if (!_scrollView) return false;
    _scrollView->setTouchPriority(touchPriority);
    _scrollView->setDelegate(this);
    _scrollView->setDirection(engine::ScrollViewDirection::HORIZONTAL);
    _scrollView->setPosition(WindowUtility::resizeX(kSideRoom), 0.f);
    // A strip that fits on one page doesn't scroll. setTank turns this on together with the
    // arrows.
    _scrollView->setTouchEnabled(false);
    addChild(_scrollView);

    _backButton = MenuButton::createWithSpriteFrameName("btn_back.png", this);
    if (_backButton) {
        _backButton->setTag(kBackTag);
        _backButton->changeTouchPriority(touchPriority);
        _backButton->setPosition(WindowUtility::resizeX(35), size.height / 2);
        _backButton->setVisible(false);
        _backButton->touchOff();
        addChild(_backButton);
    }
    _forwardButton = MenuButton::createWithSpriteFrameName("btn_go.png", this);
    if (_forwardButton) {
        _forwardButton->setTag(kForwardTag);
        _forwardButton->changeTouchPriority(touchPriority);
        _forwardButton->setPosition(size.width - WindowUtility::resizeX(35), size.height / 2);
        _forwardButton->touchOff();
        addChild(_forwardButton);
    }
    // Shares the forward arrow's place and is added after it, so it covers the arrow until there
    // is something to page to.
    _forwardOff = engine::Sprite::createWithSpriteFrameName("btn_go_off.png");
    if (_forwardOff) {
        _forwardOff->setPosition(size.width - WindowUtility::resizeX(35), size.height / 2);
        addChild(_forwardOff);
    }
    return true;
}

// Gives 0 for a null node or one without an id, which no tank uses.
int WaterBoxSelectBoardSprite::idOf(const engine::Node* node) {
    auto* id = node ? dynamic_cast<engine::Integer*>(node->getUserObject()) : nullptr;
    return id ? id->getValue() : 0;
}

WaterBox* WaterBoxSelectBoardSprite::waterBoxOf(int waterBoxId) {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager ? manager->getWaterBox(waterBoxId) : nullptr;
}

// Centre of the place with the given 1-based index: a left margin of 13, then buttons 26 apart.
// For buttons 140 wide at a scale of 1, places 1, 2 and 3 are at 83, 249 and 415, a step of 166.
float WaterBoxSelectBoardSprite::placeX(int index, float buttonWidth) const {
    return WindowUtility::resizeX(13) + (index - 0.5f) * buttonWidth + (index - 1) * WindowUtility::resizeX(26);
}

// Tanks are added one at a time and take the next place in the strip. The caller sets the button's
// id first, since the lookups depend on it.
void WaterBoxSelectBoardSprite::setTank(MenuButton* button) {
    if (!button) return;
    _tanks->addObject(button);
    const int n = static_cast<int>(_tanks->count());
    const engine::Size buttonSize = button->getContentSize();
    // The number shown is the place in the strip, not the aquarium id.
    if (engine::LabelAtlas* number = PNAtlas::createAtlasInt(static_cast<PNAtlas::PNATLAS_TYPE>(37), n)) {
        number->setTag(kNumberTag);
        number->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        number->setPosition(buttonSize.width / 2, buttonSize.height - WindowUtility::resizeY(10));
        button->addChild(number, 1);
    }
    // Rule 3 counts one place more for the buy button: n / k + 1 is the number of pages for n + 1
    // buttons, while the other branch rounds n / k up. If a page held three, three tanks would
    // need two pages under rule 3 and one page otherwise.
    int pages = _pageRule == 3 ? n / kButtonsPerPage + 1 : (n + kButtonsPerPage - 1) / kButtonsPerPage;
    _pageCount = std::min(pages, kPageLimit);
    // Equality is enough because the count grows by one per call, so this count is met once on the
    // way up.
    if (n == _pageRule) {
        if (_backButton) _backButton->touchOn();
        if (_forwardButton) _forwardButton->touchOn();
        if (_forwardOff) _forwardOff->setVisible(false);
        _scrollView->setTouchEnabled(true);
    }
    // Below this count the initial two pages are wide enough. Under rule 3 the strip is resized
    // from the sixth tank on, under rule 4 from the seventh.
    if (n >= _pageRule + 3) _innerNode->setContentSize(engine::Size(_pageWidth * _pageCount, getContentSize().height));
    if (!button->getParent()) _innerNode->addChild(button);
    button->setPosition(placeX(n, buttonSize.width), _innerNode->getContentSize().height / 2);
    // The buy button moves one place on, so it stays behind the last tank.
    if (_buyTank) _buyTank->setPosition(placeX(n + 1, _buyTank->getContentSize().width), _buyTank->getPositionY());
}

// The label must carry the id of a tank already in the strip; any other is dropped. It is only
// listed here, not added to a node.
void WaterBoxSelectBoardSprite::setHoldAtlas(engine::LabelAtlas* label) {
    if (label && getTank(idOf(label))) _holdAtlases->addObject(label);
}

// Each call adds another mark, so a button that is dressed again has to go through removeSprite
// first. The mark stays hidden until changeVisibleBox reads the aquarium's flag.
void WaterBoxSelectBoardSprite::setBox(int waterBoxId) {
    MenuButton* button = getTank(waterBoxId);
    if (!button) return;
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("icon_inventory.png");
    if (!mark) return;
    const engine::Size size = button->getContentSize();
    mark->setTag(kStorageTag);
    mark->setUserObject(engine::Integer::create(waterBoxId));
    mark->setPosition(size.width - WindowUtility::resizeX(22), size.height - WindowUtility::resizeY(20));
    mark->setVisible(false);
    button->addChild(mark, 2);
    _boxes->addObject(mark);
}

// Passing null clears the pointer and the board's reference but leaves the old button in the
// strip; the caller has to remove it from its parent.
void WaterBoxSelectBoardSprite::setBuyTank(MenuButton* button) {
    if (button == _buyTank) return;
    // The new button is retained before the old one is released, and the pointer is replaced only
    // after that, so _buyTank never refers to a button the board holds no reference to.
    if (button) button->retain();
    if (_buyTank) _buyTank->release();
    _buyTank = button;
    if (!button) return;
    if (!button->getParent()) _innerNode->addChild(button);
    button->setPosition(placeX(static_cast<int>(_tanks->count()) + 1, button->getContentSize().width),
                        _innerNode->getContentSize().height / 2);
}

MenuButton* WaterBoxSelectBoardSprite::getTank(int waterBoxId) const {
    for (engine::Ref* ref : *_tanks) {
        if (idOf(static_cast<MenuButton*>(ref)) == waterBoxId) return static_cast<MenuButton*>(ref);
    }
    return nullptr;
}

engine::LabelAtlas* WaterBoxSelectBoardSprite::getHoldAtlas(int waterBoxId) const {
    for (engine::Ref* ref : *_holdAtlases) {
        if (idOf(static_cast<engine::LabelAtlas*>(ref)) == waterBoxId) return static_cast<engine::LabelAtlas*>(ref);
    }
    return nullptr;
}

// Brings the storage mark and the button's frame in line with the aquarium's flag. An aquarium
// without a button does no harm, as the frame helpers accept null.
void WaterBoxSelectBoardSprite::changeVisibleBox(WaterBox* box) {
    if (!box) return;
    const int id = box->getWaterBoxId();
    for (engine::Ref* ref : *_boxes) {
        auto* mark = static_cast<engine::Sprite*>(ref);
        if (idOf(mark) == id) mark->setVisible(box->getBoxFlagTmp());
    }
    MenuButton* button = getTank(id);
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    WaterBox* current = manager ? manager->getCurrentWaterBox() : nullptr;
    if (current && current->getWaterBoxId() == id) {
        currentDisplayFrame(button);
    } else {
        normalDisplayFrame(button);
    }
}

void WaterBoxSelectBoardSprite::currentDisplayFrame(MenuButton* button) {
    WaterBox* box = waterBoxOf(idOf(button));
    setFrame(button, box && box->getBoxFlagTmp() ? "btn_tank_inventory_on.png" : "btn_tank_on.png");
}

void WaterBoxSelectBoardSprite::normalDisplayFrame(MenuButton* button) {
    WaterBox* box = waterBoxOf(idOf(button));
    setFrame(button, box && box->getBoxFlagTmp() ? "btn_tank_inventory.png" : "btn_tank.png");
}

void WaterBoxSelectBoardSprite::addMask(MenuButton* button) {
    // The tag check keeps repeated calls from stacking masks, which would take as many removals to
    // clear.
    if (!button || button->getChildByTag(kMaskTag)) return;
    engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("btn_tank_off.png");
    if (!mask) return;
    mask->setTag(kMaskTag);
    mask->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    // Order 3 puts the mask over the number at 1 and the storage mark at 2.
    button->addChild(mask, 3);
}

void WaterBoxSelectBoardSprite::removeMask(MenuButton* button) {
    if (button) button->removeChildByTag(kMaskTag, true);
}

// Strips the button down to its number, which setTank alone creates and _dressTank would not bring
// back.
void WaterBoxSelectBoardSprite::removeSprite(MenuButton* button) {
    if (!button || !button->getChildren()) return;
    // Loops over a copy, because each removal changes the button's own list of children.
    engine::Array* children = engine::Array::createWithArray(button->getChildren());
    for (engine::Ref* ref : *children) {
        auto* child = static_cast<engine::Node*>(ref);
        if (dynamic_cast<engine::LabelAtlas*>(child) && child->getTag() == kNumberTag) continue;
        // A storage mark has to leave this list too, or changeVisibleBox would go on updating a
        // mark that is no longer on the button.
        _boxes->removeObject(child);
        child->removeFromParentAndCleanup(true);
    }
}

void WaterBoxSelectBoardSprite::directTop() {
    const engine::Size window = windowSize();
    // Stops a slide under way; its closing callback would otherwise still run and overwrite the
    // status set here.
    stopAllActions();
    _status = 0;
    _pointType = 0;
    setFlippedY(false);
    // Just out of sight: on a screen 960 high a board of 200 is centred at 1060, so its lower edge
    // touches the top of the screen.
    setPosition(window.width / 2, window.height + getContentSize().height / 2);
}

// Slides in from wherever the board stands, so it has to be off the screen at the right edge
// first, as directTop or a finished close leaves it.
void WaterBoxSelectBoardSprite::open() {
    const engine::Size window = windowSize();
    const float h = getContentSize().height;
    _status = 1;
    // The strip is hidden during the slide and returns in _finishedOpen, shortly before the owner
    // renews the touch boxes.
    _scrollView->setVisible(false);
    _shown = false;
    // For a screen of 960 and a board of 200 the centre ends at 860 at the top edge or at 100 at
    // the bottom edge.
    const engine::Vec2 target(window.width / 2, _pointType == 0 ? window.height - h / 2 : h / 2);
    runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, target),
                                       engine::CallFunc::create([this] { _finishedOpen(); })));
}

void WaterBoxSelectBoardSprite::_finishedOpen() {
    // Status and strip are set before the delegate is told, so it finds the board fully open.
    _status = 2;
    _scrollView->setVisible(true);
    if (_delegate) _delegate->delegate_opendSelectBoard();
}

// Opens without a slide and a little away from the edge: with a screen of 960, a board of 200 and
// a scale of 1 the centre is at 960 - 100 - 40 = 820.
void WaterBoxSelectBoardSprite::showOpen() {
    const engine::Size window = windowSize();
    const float h = getContentSize().height;
    const float room = WindowUtility::resizeY(kEditRoom);
    stopAllActions();
    setPosition(window.width / 2, _pointType == 0 ? window.height - h / 2 - room : room + h / 2);
    setVisible(true);
    _status = 2;
    _scrollView->setVisible(true);
    // Remembered so that switchPosition keeps the same gap at the other edge.
    _shown = true;
    if (_delegate) _delegate->delegate_opendSelectBoard();
}

void WaterBoxSelectBoardSprite::close() {
    const engine::Size window = windowSize();
    const float h = getContentSize().height;
    // Status 1 makes scrollViewDidScroll idle, so a strip still gliding can't switch tank touches
    // back on during the slide.
    _status = 1;
    _shown = false;
    const engine::Vec2 target(window.width / 2, _pointType == 0 ? window.height + h / 2 : -h / 2);
    runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, target),
                                       engine::CallFunc::create([this] { _finishedClose(); })));
}

void WaterBoxSelectBoardSprite::_finishedClose() {
    _status = 0;
    setVisible(false);
    if (_delegate) _delegate->delegate_closedSelectBoard();
}

// Closes at once but ends in _finishedClose like the slide does, so the delegate gets the same
// report.
void WaterBoxSelectBoardSprite::hiddenClose() {
    const engine::Size window = windowSize();
    const float h = getContentSize().height;
    // Without this the callback of an unfinished open would set the status back to 2 after the
    // board was closed.
    stopAllActions();
    setPosition(window.width / 2, _pointType == 0 ? window.height + h / 2 : -h / 2);
    _shown = false;
    _finishedClose();
}

// Jumps to the opposite edge and mirrors the picture to suit it. Status and scroll position are
// untouched.
void WaterBoxSelectBoardSprite::switchPosition() {
    const engine::Size window = windowSize();
    const float h = getContentSize().height;
    const float room = _shown ? WindowUtility::resizeY(kEditRoom) : 0.f;
    if (_pointType == 1) {
        _pointType = 0;
        setFlippedY(false);
        setPositionY(window.height - h / 2 - room);
    } else {
        _pointType = 1;
        setFlippedY(true);
        setPositionY(h / 2 + room);
    }
}

void WaterBoxSelectBoardSprite::pageForward() {
    // On the last page, or with a page number out of range, this settles on the last page.
    _currentPage = _currentPage >= 0 && _currentPage < _pageCount - 1 ? _currentPage + 1 : _pageCount - 1;
    const float width = _innerNode->getContentSize().width;
    // With the strip exactly _pageCount pages wide, the offset comes to minus _currentPage pages.
    // For three pages of 516, page 1 gives -(1548 - 516 * 2) = -516.
    _scrollView->setContentOffset(engine::Vec2(-(width - _pageWidth * (_pageCount - _currentPage)), 0.f), true);
}

void WaterBoxSelectBoardSprite::pageBack() {
    const int old = _currentPage;
    // Stops at page 0, which also serves as the fallback for a page number beyond the count.
    _currentPage = old - 1 < 0 || old > _pageCount ? 0 : old - 1;
    const float width = _innerNode->getContentSize().width;
    _scrollView->setContentOffset(engine::Vec2(-(width - _pageWidth * (_pageCount - _currentPage)), 0.f), true);
}

// Derives arrows, page number and button touches from the scroll offset alone, so it gives the
// right state after a drag as well as after an arrow click. The id is kept for the refreshes that
// scrolling triggers. The offset runs from 0 at the left end to a negative value at the right end,
// compared with half a unit of tolerance because it is a float.
void WaterBoxSelectBoardSprite::reloadToches(int currentWaterBoxId) {
    _currentWaterBoxId = currentWaterBoxId;
    const float offset = _scrollView->getContentOffset().x;
    const float end = -(_innerNode->getContentSize().width - _pageWidth);
    if (std::fabs(offset) < 0.5f) {
        if (_backButton) _backButton->setVisible(false);
        if (_forwardButton) _forwardButton->setVisible(true);
    } else if (std::fabs(offset - end) < 0.5f) {
        if (_backButton) _backButton->setVisible(true);
        // At the right end the forward arrow is greyed out while the strip can still gain pages,
        // and hidden once the page limit is reached.
        if (_pageCount < kPageLimit) {
            if (_forwardButton) _forwardButton->touchOff();
            if (_forwardOff) _forwardOff->setVisible(true);
        } else {
            if (_forwardButton) _forwardButton->setVisible(false);
            if (_forwardOff) _forwardOff->setVisible(false);
        }
    } else {
        if (_backButton) _backButton->setVisible(true);
        // Between the ends both arrows work, which also undoes the greying or hiding done at the
        // right end.
        if (_forwardButton) {
            _forwardButton->setVisible(true);
            _forwardButton->touchOn();
        }
        if (_forwardOff) _forwardOff->setVisible(false);
    }
    // A page counts as left only once the strip has moved its full width. With pages of 516, an
    // offset of -300 is page 0, -516 is page 1 and -700 is page 2.
    if (offset > -_pageWidth + 0.5f) {
        _currentPage = 0;
    } else if (std::fabs(offset + _pageWidth) < 0.5f) {
        _currentPage = 1;
    } else {
        _currentPage = 2;
    }
    const engine::Vec2 left = convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 right = convertToWorldSpace(engine::Vec2(getContentSize().width, 0.f));
    const float room = WindowUtility::resizeX(kSideRoom) + WindowUtility::resizeX(kSpanRoom);
    // The span lies 62 + 20 = 82 inside each edge: a board from 0 to 640 at a scale of 1 accepts
    // centres from 82 to 558. Taking the smaller and the larger edge keeps this right for a
    // mirrored board.
    const float from = std::min(left.x, right.x) + room;
    const float to = std::max(left.x, right.x) - room;
    auto inSpan = [&](MenuButton* button) {
        const float x = button->getParent()->convertToWorldSpace(button->getPosition()).x;
        return x >= from && x <= to;
    };
    for (engine::Ref* ref : *_tanks) {
        auto* button = static_cast<MenuButton*>(ref);
        // The current aquarium can't be chosen again, and a button outside the span is silenced
        // because it would otherwise take touches where the strip no longer shows it.
        if (idOf(button) == currentWaterBoxId || !inSpan(button)) {
            button->touchOff();
        } else {
            button->touchOn();
        }
    }
    // Only the position counts for the buy button. The parent is tested because inSpan converts
    // through it and would fail on a button taken out of the strip.
    if (_buyTank && _buyTank->getParent()) {
        if (inSpan(_buyTank)) {
            _buyTank->touchOn();
        } else {
            _buyTank->touchOff();
        }
    }
}

// To be called once the board or the strip has moved, ahead of reloadToches, so that no button is
// switched on with the box of its old place.
void WaterBoxSelectBoardSprite::reloadBoundingBox() {
    for (engine::Ref* ref : *_tanks) static_cast<MenuButton*>(ref)->refreshFixBoundingBox();
    if (_buyTank) _buyTank->refreshFixBoundingBox();
    if (_backButton) _backButton->refreshFixBoundingBox();
    if (_forwardButton) _forwardButton->refreshFixBoundingBox();
}

void WaterBoxSelectBoardSprite::scrollViewDidScroll(engine::ScrollView*) {
    // Scroll events outside the open state are ignored; they would switch tank buttons on while
    // the board is closed or sliding.
    if (_status == 2) {
        reloadBoundingBox();
        reloadToches(_currentWaterBoxId);
    }
}

// The arrows are recognised by pointer, not by tag. Tank clicks don't come here, since those
// buttons have the layer as their delegate.
void WaterBoxSelectBoardSprite::delegateClickedMenuButton(engine::Sprite* button) {
    if (button == _forwardButton) pageForward();
    if (button == _backButton) pageBack();
}
