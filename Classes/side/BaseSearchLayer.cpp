/*
 * Shows a board and a scrolling list of found players over a dim backdrop. initWithDelegate builds
 * it all and leaves it hidden until showLayer. A click on the search button calls _search, and a
 * response given to responsedSearchResult refills _results, from which the list rebuilds its rows;
 * a click on another button hides the layer and tells the delegate. Hiding keeps _results, so the
 * last finds are still there at the next showLayer. Scrolling culls the rows against the band that
 * setList stored.
 */
#include "side/BaseSearchLayer.h"

#include "Util/MenuButton.h"
#include "Util/ModalBackdrop.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "engine/draw/Sprite.h"
#include "model/OtherPlayerInfo.h"
#include "model/SearchRow.h"
#include "side/BaseSearchLayerDelegate.h"
#include "side/RowCulling.h"
#include "side/SearchList.h"

namespace {

// Out of 255, so the backdrop is 80% opaque.
constexpr std::uint8_t kDimOpacity = 204;
constexpr int kScrollTouchPriority = -2;
constexpr float kBoardTopGap = 18;
constexpr float kCloseGap = 66;

// The result of one "friend_search_%d" object; null when the object is
// missing or lacks one of the member's values.
SearchRow* searchRowOf(const JsonMap& response, int index) {
    const JsonMap* object = findJsonObject(response, "friend_search_" + std::to_string(index));
    if (!object) return nullptr;
    int memberId = 0;
    int totalExperience = 0;
    int64_t signIn = 0;
    std::string name;
    if (!readJsonInt(*object, "friend_search_member_id", memberId) ||
        !readJsonString(*object, "friend_search_member_name", name) ||
        !readJsonInt(*object, "friend_search_member_total_experience", totalExperience) ||
        !readJsonInt64(*object, "friend_search_member_sign_in_timestamp", signIn)) {
        return nullptr;
    }
    auto* info = new OtherPlayerInfo();
    info->setMemberId(memberId);
    info->setName(engine::String::create(name));
    info->setTotalExperience(totalExperience);
    info->setSignInTimestamp(signIn);
    auto* row = new SearchRow();
    row->setId(0);
    row->setMemberId(memberId);
    row->setOtherPlayerInfo(info);
    // Gives up the reference from new, which leaves the info to the one the row holds.
    info->release();
    row->autorelease();
    return row;
}

}  // namespace

// The array is created autoreleased, so it is retained here for the layer's lifetime and released
// in the destructor.
BaseSearchLayer::BaseSearchLayer() : _results(engine::Array::create()) { _results->retain(); }

BaseSearchLayer::~BaseSearchLayer() { _results->release(); }

// The order matters: buildBoard runs once _board exists, because addSearchButton hangs its button
// on it, and hideLayer comes last so that it also locks the scroll view and list made by setList.
bool BaseSearchLayer::initWithDelegate(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                       const engine::Vec2& point, const std::string& boardPicture) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    if (engine::Sprite* dim = ModalBackdrop::create(kDimOpacity)) addChild(dim);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    _board = ModalBackdrop::spriteFrameOrEmpty(boardPicture);
    const engine::Size boardSize = _board->getContentSize();
    // Places the board by its centre: with a window 1000 high, a scaled gap of 18 and a board 200
    // high, y is 1000 - 18 - 100 = 882, which puts the top edge at 982.
    _board->setPosition(
        engine::Vec2(window.width / 2, window.height - WindowUtility::resizeY(kBoardTopGap) - boardSize.height / 2));
    addChild(_board);
    buildBoard();

    _closeButton = MenuButton::createWithSpriteFrameName("btn_cancel_shop.png", this);
    if (_closeButton) {
        _closeButton->setTag(TAG_CLOSE);
        // Half the board's width reaches its right edge; the scaled gap then puts the button's
        // centre beyond it, level with the board's middle.
        _closeButton->setPosition(engine::Vec2(_board->getPositionX() + boardSize.width / 2 +
                                                   WindowUtility::resizeX(kCloseGap),
                                               _board->getPositionY()));
        addChild(_closeButton);
        _menuButtonList->addObject(_closeButton);
    }

    setList(size, point);
    hideLayer();
    return true;
}

// Needs _board. Without the picture _searchButton stays null and the layer has no search button.
void BaseSearchLayer::addSearchButton(const std::string& picture, const engine::Vec2& position) {
    _searchButton = MenuButton::createWithSpriteFrameName(picture, this);
    if (!_searchButton) return;
    _searchButton->setTag(TAG_SEARCH);
    _searchButton->setPosition(position);
    _board->addChild(_searchButton);
    _menuButtonList->addObject(_searchButton);
}

void BaseSearchLayer::setList(const engine::Size& size, const engine::Vec2& point) {
    // The visible band in the layer's coordinates: a point at y 100 and a height of 400 give 100
    // to 500. _scrollCheck and the list use the same limits.
    _bandBottom = point.y;
    _bandTop = point.y + size.height;
    _scrollView = engine::ScrollView::create(size);
    _searchList = SearchList::create(this);
    // Both pointers are dropped if either is missing, so the other methods see a whole list or
    // none; the layer still opens and closes.
    if (!_scrollView || !_searchList) {
        _scrollView = nullptr;
        _searchList = nullptr;
        return;
    }
    _scrollView->setDirection(engine::ScrollViewDirection::VERTICAL);
    _scrollView->setTouchPriority(kScrollTouchPriority);
    _scrollView->setDelegate(this);
    _scrollView->setPosition(point);
    addChild(_scrollView);
    _searchList->setTopY(_bandTop);
    _searchList->setBottomY(_bandBottom);
    _searchList->reload(_results, size);
    _scrollView->setContainer(_searchList);
    _scrollView->setContentSize(_searchList->getListContentSize());
    // Starts at the top of the list: a view 400 high over content 1000 high gets the offset -600.
    _scrollView->setContentOffset(engine::Vec2(0.f, size.height - _searchList->getListContentSize().height));
    syncListLock();
}

// Takes the same path as a click. It works even if the button could not be made, since the handler
// treats null as a close.
void BaseSearchLayer::close() { delegateClickedMenuButton(_closeButton); }

void BaseSearchLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (button && button->getTag() == TAG_SEARCH) {
        _search();
        return;
    }
    hideLayer();
    if (_delegate) _delegate->delegate_closeLayer();
}

void BaseSearchLayer::showLayer() {
    setVisible(true);
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    if (_scrollView) _scrollView->setTouchEnabled(true);
    if (_searchList) _searchList->menuButtonUnlock();
}

// Undoes showLayer step by step, so a hidden layer takes neither scroll touches nor button clicks.
void BaseSearchLayer::hideLayer() {
    setVisible(false);
    menuButtonLock();
    if (_scrollView) _scrollView->setTouchEnabled(false);
    if (_searchList) _searchList->menuButtonLock();
}

void BaseSearchLayer::responsedSearchResult(JsonMap response) {
    // The request kept the layer alive after the panel threw it away, with
    // the panel's sheet: nothing is left to show the answer in.
    if (!isRunning()) return;
    _results->removeAllObjects();
    for (int index = 0; index < kMaxResults; ++index) {
        SearchRow* row = searchRowOf(response, index);
        // The first missing or incomplete object ends the list: if 0 and 1 are good and 2 lacks
        // its name, two rows result and 3 is not looked at.
        if (!row) break;
        _results->addObject(row);
    }
    // The notice is optional; when the board has one, it shows only for an empty result.
    if (engine::Node* none = _board->getChildByTag(TAG_NO_RESULT)) none->setVisible(_results->empty());
    if (!_scrollView || !_searchList) return;
    const engine::Size viewSize = _scrollView->getViewSize();
    _searchList->reload(_results, viewSize);
    _scrollView->setContentSize(_searchList->getListContentSize());
    // New results start from the top again, unlike reload, which keeps the position.
    _scrollView->setContentOffset(engine::Vec2(0.f, viewSize.height - _searchList->getListContentSize().height));
    syncListLock();
}

void BaseSearchLayer::reload() {
    if (!_scrollView || !_searchList) return;
    // Read before the rebuild and put back after the content size is set, so the player stays at
    // the same place while the rows are made anew from the unchanged _results.
    const engine::Vec2 offset = _scrollView->getContentOffset();
    _searchList->reload(_results, _scrollView->getViewSize());
    _scrollView->setContentSize(_searchList->getListContentSize());
    _scrollView->setContentOffset(offset);
    syncListLock();
}

// Callers must have checked _searchList, and call this after each rebuild of the rows.
void BaseSearchLayer::syncListLock() {
    // New rows come with their buttons on: a hidden layer keeps them locked.
    if (isVisible()) {
        _searchList->menuButtonUnlock();
    } else {
        _searchList->menuButtonLock();
    }
}

// Runs as the view moves and checks each row against the band, so rows are culled by their current
// position.
void BaseSearchLayer::scrollViewDidScroll(engine::ScrollView* view) {
    RowCulling::forEachRow(view, [this](engine::Node* row) { _scrollCheck(row); });
}

void BaseSearchLayer::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

void BaseSearchLayer::_scrollCheck(engine::Node* row) {
    if (row) RowCulling::cullRow(row, _bandTop, _bandBottom);
}
