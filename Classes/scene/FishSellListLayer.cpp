/*
 * Shows the fish of the current aquarium as a scrolling list from which they can be ticked,
 * locked, sold or grown. FishList builds the rows and keeps boxes, locks and buttons in parallel
 * arrays, each entry carrying its fish as user object; FishSellListLayer owns the board, the
 * buttons for ticked fish and the scroll view. Row buttons report through FishListDelegate, while
 * boxes and locks react to the touch points relayed from outside. Call genarate before show, since
 * show only makes the board visible. Selling and growing are left to the layer's delegate, which
 * receives an array of fish.
 */
#include "scene/FishSellListLayer.h"

#include <new>

#include "Util/MenuButton.h"
#include "Util/ProgressBar.h"
#include "Util/Sound.h"
#include "Util/TCheckBox.h"
#include "Util/TScrollView.h"
#include "Util/TToggleSprite.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/Fish.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "scene/FishBoardParts.h"

namespace {

float resizeX(float value) { return WindowUtility::resizeX(value); }
float resizeY(float value) { return WindowUtility::resizeY(value); }
engine::Vec2 design(float x, float y) { return engine::Vec2(resizeX(x), resizeY(y)); }

WaterBox* currentWaterBox() { return FishBoardParts::shownWaterBox(); }

// Gives null both for a node without a user object and for one whose user object is not a Fish, so
// callers need one check.
Fish* fishOf(const engine::Node* node) { return node ? dynamic_cast<Fish*>(node->getUserObject()) : nullptr; }

void setFrame(engine::Sprite* sprite, const char* frameName) {
    if (!sprite) return;
    // An unknown frame name leaves the sprite with the picture it has.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
        sprite->setDisplayFrame(frame);
    }
}

// Turns a row button or ticked-action button on or off with its frame.
void switchButton(MenuButton* button, bool on, const char* onFrame, const char* offFrame) {
    if (!button) return;
    setFrame(button, on ? onFrame : offFrame);
    if (on) {
        button->touchOn();
    } else {
        button->touchOff();
    }
}

// A node the fish owns, moved onto the row (it may still hang on an old row).
void adopt(engine::Node* node, engine::Node* row) {
    if (!node) return;
    // A node can have one parent at a time, so it leaves the old row first; passing false keeps
    // its actions and timers alive through the move.
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    row->addChild(node);
}

engine::Sprite* addSprite(const char* frame, engine::Node* parent, const engine::Vec2& at, float scale = 1.f) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // A missing frame costs the row only this one decoration; the callers here ignore the null.
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite);
    return sprite;
}

// Whether the point lies in the square of side 2r centred on `centre`.
bool inSquare(const engine::Vec2& point, const engine::Vec2& centre, float r) {
    return engine::Rect(centre.x - r, centre.y - r, 2 * r, 2 * r).containsPoint(point);
}

}  // namespace

// --- FishList

FishList* FishList::create(FishListDelegate* delegate, const engine::Size& size) {
    auto* list = new (std::nothrow) FishList();
    // A failed init is deleted directly, before autorelease; the row arrays are still null then,
    // which the destructor allows for.
    if (!list || !list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    list->_delegate = delegate;
    list->_size = size;
    list->setListWidth(size.width);
    // The four arrays are created with new and not autoreleased, so the list holds one reference
    // to each until its destructor releases it. The reload methods use them unchecked and rely on
    // this.
    list->_checkBoxes = new engine::Array();
    list->_locks = new engine::Array();
    list->_sellButtons = new engine::Array();
    list->_growButtons = new engine::Array();
    return list;
}

FishList::~FishList() {
    for (engine::Array* rows : {_checkBoxes, _locks, _sellButtons, _growButtons}) {
        if (rows) rows->release();
    }
}

void FishList::generate() {
    // Clears the old rows first, so generate can be called again whenever the aquarium has
    // changed.
    destory();
    const float rowHeight = resizeY(100);
    int count = 0;
    if (WaterBox* waterBox = currentWaterBox()) {
        for (engine::Ref* object : *waterBox->getFishesOrderBuy()) {
            auto* fish = dynamic_cast<Fish*>(object);
            // The first entry that is not a Fish ends the list instead of being skipped.
            if (!fish) break;
            // The index counts upward from the bottom edge, so the oldest purchase gets the lowest
            // row.
            _addRow(fish, count++, rowHeight);
        }
    }
    const float gy = resizeY(4);
    // There is a gap below each row and one above the last, hence count + 1. At design scale three
    // rows need 4 * 4 + 3 * 100 = 316, and an empty list is 4 high.
    setListHeight(gy * static_cast<float>(count + 1) + rowHeight * static_cast<float>(count));
    _listContentSize = engine::Size(_size.width, getListHeight());
    // Fresh rows carry the default frames; these three calls bring locks and buttons in line with
    // each fish's state.
    reloadLock();
    reloadSellButton();
    reloadGrowButton();
}

void FishList::_addRow(Fish* fish, int index, float rowHeight) {
    engine::Scale9Sprite* row =
        engine::Scale9Sprite::createWithSpriteFrameName("bg_list_mini.png", engine::Rect(40, 0, 20, 100));
    TCheckBox* box = TCheckBox::createWithSpriteFrameName("bg_check.png", "check.png");
    // Without either picture the fish gets no row at all; nothing has been attached or stored yet
    // at this point.
    if (!row || !box) return;
    row->setPreferredSize(engine::Size(resizeX(694), rowHeight));
    // Anchored at the middle of its right edge, so the position below names the row's right end.
    row->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    const float gx = resizeX(6);
    const float gy = resizeY(4);
    const float l = _size.width;
    const float c = box->getContentSize().width;
    const float r = row->getContentSize().width;
    // The margin that centres box, gap and row as one block. At design scale with a box 60 wide,
    // (800 - (6 + 60 + 694)) / 2 = 20: the box spans 20 to 80 and the row 86 to 780.
    const float m = (l - (gx + c + r)) / 2;
    // The centre line of the row: at design scale index 0 lies at 4 + 50 = 54 and index 1 at 8 +
    // 150 = 158, one row and one gap apart.
    const float y = gy * static_cast<float>(index + 1) + (static_cast<float>(index) + 0.5f) * rowHeight;
    row->setPosition(engine::Vec2(l - m, y));
    addChild(row);
    box->setPosition(engine::Vec2(m + c / 2, y));
    box->setUserObject(fish);
    // The box is a child of the list, not of the row, so relayTouchEnded can compare its position
    // in list coordinates directly.
    addChild(box);
    _checkBoxes->addObject(box);

    const float pictureX = resizeX(114);
    const float pictureY = rowHeight / 2;
    addSprite(FishBoardParts::salePicture(fish), row, engine::Vec2(pictureX, pictureY));
    // Gold kinds get no rank mark whatever their rank; otherwise 0 means no mark, 1 the rare one
    // and any other value the srare one.
    if (!Fish::isGoldKind(fish->getKindType()) && fish->getRank() != 0) {
        addSprite(fish->getRank() == 1 ? "txt_fish_window_rare.png" : "txt_fish_window_srare.png", row,
                  engine::Vec2(pictureX, resizeY(24)), 0.8f);
    }
    if (fish->getBorn()) addSprite("love_fish.png", row, design(46, 62), 0.75f);
    if (TToggleSprite* lock = TToggleSprite::createWithSpriteFrameName("btn_lock_on.png", "btn_lock_off.png")) {
        lock->setScale(0.8f);
        lock->setPosition(engine::Vec2(resizeX(190), pictureY));
        // The toggle does not handle its own touches: relayTouchEnded finds it by position and
        // reads the fish from here.
        lock->setUserObject(fish);
        row->addChild(lock);
        _locks->addObject(lock);
    }
    // The gauge and the price label below come from the fish and are not created here, so a
    // rebuild moves them from the old row to the new one.
    if (ProgressBar* gauge = fish->getGrowBarListNode()) {
        gauge->setScale(0.7f);
        gauge->setPosition(design(247, 54));
        adopt(gauge, row);
    }
    addSprite("coin_list.png", row, design(256, 32));
    if (engine::LabelAtlas* price = fish->getSellPriceListAtlas()) {
        // Anchored on the right, so prices of different lengths line up at their last digit.
        price->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        price->setPosition(design(377, 30));
        adopt(price, row);
    }
    // Both buttons share one setup and differ in frame, tag, place and target array; the separate
    // arrays let selling and growing be reloaded independently.
    const struct {
        const char* frame;
        int tag;
        float x;
        engine::Array* rows;
    } buttons[] = {{"btn_sell_list.png", TAG_SELL, 468, _sellButtons}, {"btn_grow_list.png", TAG_GROW, 598, _growButtons}};
    for (const auto& each : buttons) {
        MenuButton* button = FishBoardParts::addButton(each.frame, each.tag, this, row,
                                                       engine::Vec2(resizeX(each.x), pictureY), kRowButtonTouchPriority);
        if (!button) continue;
        button->setUserObject(fish);
        each.rows->addObject(button);
    }
}

void FishList::reloadLock() {
    for (engine::Ref* object : *_locks) {
        auto* lock = static_cast<TToggleSprite*>(object);
        Fish* fish = fishOf(lock);
        // The fish's own lock is the source of truth and the row toggle only mirrors it; a missing
        // fish or lock shows as unlocked.
        if (fish && fish->getLock() && fish->getLock()->isOn()) {
            lock->on();
        } else {
            lock->off();
        }
    }
}

void FishList::reloadSellButton() {
    for (engine::Ref* object : *_sellButtons) {
        auto* button = static_cast<MenuButton*>(object);
        Fish* fish = fishOf(button);
        if (!fish) continue;
        const bool locked = fish->getLock() && fish->getLock()->isOn();
        // Selling needs a fish that is neither pairing nor locked, so this has to run again after
        // a lock changes.
        switchButton(button, !fish->getParing() && !locked, "btn_sell_list.png", "btn_sell_list_off.png");
    }
}

void FishList::reloadGrowButton() {
    for (engine::Ref* object : *_growButtons) {
        auto* button = static_cast<MenuButton*>(object);
        Fish* fish = fishOf(button);
        // Growing depends on full growth alone; a locked fish can still be grown.
        if (fish) switchButton(button, !fish->getFullGrown(), "btn_grow_list.png", "btn_grow_list_off.png");
    }
}

void FishList::destory() {
    for (engine::Array* rows : {_checkBoxes, _locks, _sellButtons, _growButtons}) {
        // The arrays hold references of their own, so removing the children alone would leave old
        // boxes and locks to be found by later touches.
        if (rows) rows->removeAllObjects();
    }
    removeAllChildren();
}

void FishList::delegateClickedMenuButton(engine::Sprite* sender) {
    if (!sender || !sender->getParent() || !_delegate) return;
    // The button's position is relative to its row, so it is converted through the row to world
    // height, the measure used by the window bounds.
    const float y = sender->getParent()->convertToWorldSpace(sender->getPosition()).y;
    // A row scrolled out of the window does not react.
    if (y >= getTopY() || y <= getBottomY()) return;
    Fish* fish = fishOf(sender);
    if (!fish) return;
    if (sender->getTag() == TAG_SELL) _delegate->delegate_clickedSellFish(fish);
    if (sender->getTag() == TAG_GROW) _delegate->delegate_clickedGrowFish(fish);
}

// --- FishSellListLayer

bool FishSellListLayer::init() {
    if (!MasterLayer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _board = engine::Scale9Sprite::createWithSpriteFrameName("bg_fishlist_mini.png", engine::Rect(40, 40, 20, 20));
    // The buttons and the scroll view hang on the board, so init fails without it.
    if (!_board) return false;
    _board->setPreferredSize(WindowUtility::resize(820, 540));
    _board->setPosition(engine::Vec2(win.width / 2, win.height / 2 - resizeY(20)));
    _board->setVisible(false);
    addChild(_board);
    const engine::Size board = _board->getContentSize();
    // The four action buttons sit in a line above the board's upper edge, still as its children.
    const float top = board.height + resizeY(34);
    _checkAllButton = _button("btn_check_all.png", TAG_CHECK_ALL, engine::Vec2(board.width / 2 - resizeX(330), top));
    _checkBredButton = _button("btn_check_love.png", TAG_CHECK_BRED, engine::Vec2(board.width / 2 - resizeX(174), top));
    _sellTickedButton = _button("btn_check_sell_off.png", TAG_SELL_TICKED, engine::Vec2(board.width / 2 + resizeX(12), top));
    _growTickedButton = _button("btn_check_grow_off.png", TAG_GROW_TICKED, engine::Vec2(board.width / 2 + resizeX(238), top));
    _closeButton = _button("btn_cancel_shop.png", TAG_CLOSE, engine::Vec2(board.width, board.height));

    // At design scale the view is 20 smaller than the 820 by 540 board each way, and its position
    // at 10, 10 leaves an even border.
    const engine::Size viewSize = WindowUtility::resize(800, 520);
    _fishList = FishList::create(this, viewSize);
    if (!_fishList) return false;
    const engine::Rect box = _board->getBoundingBox();
    // The rows compare world heights with these two bounds, which are taken from the board's box
    // in the layer, so the layer has to stay at the origin.
    _fishList->setTopY(box.origin.y + box.size.height);
    _fishList->setBottomY(box.origin.y);
    _scrollView = TScrollView::create(viewSize, _fishList);
    if (!_scrollView) return false;
    _scrollView->setDirection(engine::ScrollViewDirection::VERTICAL);
    _scrollView->setPosition(design(10, 10));
    _scrollView->setTouchPriority(kScrollTouchPriority);
    // The fish detail layer below must see every touch on the list too.
    _scrollView->setSwallowsTouches(false);
    _board->addChild(_scrollView);
    // Called once the list exists, because it walks the check boxes; with none ticked it turns
    // both ticked-fish buttons off.
    _activeButtons();
    return true;
}

MenuButton* FishSellListLayer::_button(const char* frame, int tag, const engine::Vec2& at) {
    // The board is the parent, so positions are in board coordinates and hiding the board hides
    // the button too.
    return FishBoardParts::addButton(frame, tag, this, _board, at, kButtonTouchPriority);
}

MenuButton* FishSellListLayer::getButton(int tag) const {
    for (MenuButton* button : {_closeButton, _checkAllButton, _sellTickedButton, _growTickedButton, _checkBredButton}) {
        // Null entries are skipped, so a button whose creation failed gives the same null as an
        // unknown tag.
        if (button && button->getTag() == tag) return button;
    }
    return nullptr;
}

void FishSellListLayer::genarate() {
    // The rows come first because the scroll height is only known once they are built.
    _fishList->generate();
    const float height = _fishList->getListHeight();
    _scrollView->setContentSize(engine::Size(_board->getContentSize().width - 2 * resizeX(10), height));
    // The most recently bought fish's row on top.
    _scrollView->setContentOffset(engine::Vec2(0, -(height - _scrollView->getViewSize().height)), false);
    // The boxes are new, so both tick switches start over and their next press ticks.
    _checkAll = false;
    _checkBred = false;
    _activeButtons();
}

void FishSellListLayer::show() { _board->setVisible(true); }

// Goes through the same handler as a press, so the board hides and the delegate is told; a missing
// close button arrives as null and is ignored.
void FishSellListLayer::autoClose() { delegateClickedMenuButton(_closeButton); }

void FishSellListLayer::reloadButton() {
    // Locks are left alone here; they are redrawn after a lock response or a rebuild.
    _fishList->reloadGrowButton();
    _fishList->reloadSellButton();
}

void FishSellListLayer::destroy() { _fishList->destory(); }

void FishSellListLayer::relayTouchBegan(const engine::Vec2& point) { _touchStartPoint = point; }

void FishSellListLayer::relayTouchEnded(const engine::Vec2& point) {
    // The edges themselves count as outside, as they do for the row buttons.
    if (point.y <= _fishList->getBottomY() || point.y >= _fishList->getTopY()) return;
    // A tap may drift by 16 each way at design scale: from 300, 200 to 310, 190 is a tap, to 300,
    // 220 is a scroll.
    const float m = resizeX(16);
    const engine::Vec2 start = _touchStartPoint;
    _touchStartPoint = engine::Vec2();
    // A finger that travelled is a scroll, not a tap.
    if (!engine::Rect(start.x - m, start.y - m, 2 * m, 2 * m).containsPoint(point)) return;
    // In list coordinates the scroll offset drops out, so the stored positions can be compared as
    // they are.
    const engine::Vec2 p = _fishList->convertToNodeSpace(point);
    // The hit square is 88 wide at design scale, less than the 104 between rows, so neighbouring
    // rows do not overlap.
    const float r = resizeX(44);
    for (engine::Ref* object : *_fishList->getCheckBoxes()) {
        auto* box = static_cast<TCheckBox*>(object);
        if (!inSquare(p, box->getPosition(), r)) continue;
        box->toggle();
        _activeButtons();
        return;
    }
    for (engine::Ref* object : *_fishList->getLocks()) {
        auto* lock = static_cast<TToggleSprite*>(object);
        if (!lock->getParent()) continue;
        // A lock's position is relative to its row, so it goes through world space to reach list
        // coordinates.
        const engine::Vec2 at = _fishList->convertToNodeSpace(lock->getParent()->convertToWorldSpace(lock->getPosition()));
        if (!inSquare(p, at, r)) continue;
        Fish* fish = fishOf(lock);
        if (!fish) return;
        Sound::button2();
        // The toggle does not change yet; it is redrawn from the fish's state when the response
        // arrives.
        Server::sharedServer()->lockFish(fish, this, jsonhandler_sel(FishSellListLayer::_response_lockFish));
        return;
    }
}

void FishSellListLayer::_activeButtons() {
    bool anyTicked = false;
    for (engine::Ref* object : *_fishList->getCheckBoxes()) anyTicked = anyTicked || static_cast<TCheckBox*>(object)->isCheckOn();
    switchButton(_sellTickedButton, anyTicked, "btn_check_sell.png", "btn_check_sell_off.png");
    switchButton(_growTickedButton, anyTicked, "btn_check_grow.png", "btn_check_grow_off.png");
}

void FishSellListLayer::_response_lockFish(JsonMap response) {
    // The response is applied to the fish first, because both reloads below read the lock state
    // from them.
    if (WaterBox* waterBox = currentWaterBox()) waterBox->convertFish(response);
    _fishList->reloadLock();
    _fishList->reloadSellButton();
}

engine::Array* FishSellListLayer::_tickedFishes() const {
    engine::Array* fishes = engine::Array::create();
    for (engine::Ref* object : *_fishList->getCheckBoxes()) {
        auto* box = static_cast<TCheckBox*>(object);
        Fish* fish = fishOf(box);
        // A box without a fish is left out, so the delegate gets no null entries.
        if (box->isCheckOn() && fish) fishes->addObject(fish);
    }
    return fishes;
}

void FishSellListLayer::delegateClickedMenuButton(engine::Sprite* sender) {
    if (!sender) return;
    engine::Array* boxes = _fishList->getCheckBoxes();
    switch (sender->getTag()) {
        case TAG_CLOSE:
            _board->setVisible(false);
            if (_delegate) _delegate->delegate_clickedCloseButtonInFishSellListLayer();
            break;
        case TAG_CHECK_ALL:
            // The switch follows its own flag, not the boxes: after ticking all and unticking one
            // by hand, the next press still clears them all.
            _checkAll = !_checkAll;
            for (engine::Ref* object : *boxes) {
                if (_checkAll) {
                    static_cast<TCheckBox*>(object)->on();
                } else {
                    static_cast<TCheckBox*>(object)->off();
                }
            }
            _activeButtons();
            break;
        case TAG_CHECK_BRED:
            _checkBred = !_checkBred;
            for (engine::Ref* object : *boxes) {
                auto* box = static_cast<TCheckBox*>(object);
                Fish* fish = fishOf(box);
                // Only bred fish are changed; ticks on the others stay as they were.
                if (!fish || !fish->getBorn()) continue;
                if (_checkBred) {
                    box->on();
                } else {
                    box->off();
                }
            }
            _activeButtons();
            break;
        case TAG_SELL_TICKED:
        case TAG_GROW_TICKED: {
            // With no rows there is nothing to act on, so the board stays open.
            if (boxes->count() == 0) break;
            engine::Array* fishes = _tickedFishes();
            _board->setVisible(false);
            if (!_delegate) break;
            if (sender->getTag() == TAG_SELL_TICKED) {
                _delegate->delegate_clickedSellButton(fishes);
            } else {
                _delegate->delegate_clickedGrowButton(fishes);
            }
            break;
        }
        default: break;
    }
}

void FishSellListLayer::delegate_clickedSellFish(Fish* fish) {
    _board->setVisible(false);
    // A single fish travels in an array of one, so the delegate handles row buttons and ticked
    // fish through the same call.
    engine::Array* fishes = engine::Array::create();
    fishes->addObject(fish);
    if (_delegate) _delegate->delegate_clickedSellButton(fishes);
}

void FishSellListLayer::delegate_clickedGrowFish(Fish* fish) {
    _board->setVisible(false);
    // Wrapped in an array as for selling, so growing one fish takes the same path as growing many.
    engine::Array* fishes = engine::Array::create();
    fishes->addObject(fish);
    if (_delegate) _delegate->delegate_clickedGrowButton(fishes);
}
