/*
 * Runs the like panel from sliding in to being torn down. open builds the whole panel below the
 * window and slides it up; only then is the page requested, and the answer fills the three lists
 * and the own page and releases the controls. A failed request closes the panel again. The tab in
 * front is not stored in a member: it is the one with z order 2, which applyTabState reads to
 * show, hide and lock the rest. close slides the panel out, and tearDown then drops the nodes, so
 * the next open starts from nothing.
 */
#include "side/FavoriteLayer.h"

#include <new>

#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/ShopTabButton.h"
#include "Util/TScrollView.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeAD.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/FavoriteManager.h"
#include "model/FavoriteRow.h"
#include "model/GameCore.h"
#include "network/Server.h"
#include "side/FavoriteBoard.h"
#include "side/FavoriteHistoryList.h"
#include "side/FavoriteMyPage.h"
#include "side/FavoriteRankingList.h"
#include "side/FriendCloud.h"
#include "side/PanelParts.h"

using dovunative::NativeCodeAD;
using dovunative::NativeCodeLauncher;

namespace {

constexpr float kShortWindowHeight = 768.f;

struct TabLook {
    int tag;
    const char* frame;
};
// Left to right: own page, history, ranking, result.
constexpr TabLook kTabLooks[FavoriteLayer::kTabCount] = {
    {FavoriteLayer::kTagRanking, "btn_rank.png"},
    {FavoriteLayer::kTagResult, "btn_result.png"},
    {FavoriteLayer::kTagHistory, "btn_log.png"},
    {FavoriteLayer::kTagMyPage, "btn_mypage.png"},
};
// Each tab's place from the left.
constexpr int kTabSlots[FavoriteLayer::kTabCount] = {2, 3, 1, 0};

FavoriteManager* likes() { return GameCore::sharedGameCore()->getFavoriteManager(); }

// A missing or unreadable number counts as 0, so one absent key does not stop the page from
// showing.
int answerInt(const JsonMap& response, const char* key) {
    int value = 0;
    return readJsonInt(response, key, value) ? value : 0;
}

}  // namespace

FavoriteLayer* FavoriteLayer::create(FavoriteLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) FavoriteLayer();
    if (!layer || !layer->initWithDelegate(delegate)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool FavoriteLayer::initWithDelegate(FavoriteLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The choice uses the unscaled window height: at 767 the list board is 502 units high, at 768
    // it is 630. The own page keeps 502 in both cases.
    _listBoardSize = win.height < kShortWindowHeight ? WindowUtility::resize(838, 502) : WindowUtility::resize(838, 630);
    _pageBoardSize = WindowUtility::resize(838, 502);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setVisible(false);
    return true;
}

// Gives null for the own page, which has no list, and for the -1 of activeTab. Callers also pass a
// plain 0 to 2 and use it as index into _scrollViews, so the list tabs must keep those values in
// this order.
FavoriteList* FavoriteLayer::getList(int tab) const {
    switch (tab) {
        case kTabRanking: return _rankingList;
        case kTabResult: return _resultList;
        case kTabHistory: return _historyList;
        default: return nullptr;
    }
}

// --- building -------------------------------------------------------------

void FavoriteLayer::generateLayer() {
    // The sheet has to be loaded before the pictures below are looked up by frame name; tearDown
    // unloads it again.
    PanelParts::loadSheet();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _background = PanelParts::addBackground(this);

    const float boardTop = win.height - WindowUtility::resizeY(70);
    const float boardLeft = win.width / 2 - _listBoardSize.width / 2;
    _board = PanelParts::addBoard(this, "bg_rank_mini.png", _listBoardSize, boardTop);
    if (_board) {
        _emptyPicture = engine::Sprite::createWithSpriteFrameName("rank_nul.png");
        if (_emptyPicture) {
            _emptyPicture->setVisible(false);
            _board->addChild(_emptyPicture);
        }
    }
    // The lower edge of the lists. The view height, the list limits and the check in
    // clickedRowButton are all measured from it.
    _bandBottom = AppToolBox::deviceAdjust(2, AppToolBox::getADynamicHeight());
    _bandTop = boardTop;

    _closeButton = PanelParts::addCloseButton(this, this, engine::Vec2(win.width / 2 + _listBoardSize.width / 2, boardTop));
    if (_closeButton) _menuButtonList->addObject(_closeButton);

    // Tabs side by side from the board's left edge, 12 units apart.
    for (int k = 0; k < kTabCount; ++k) _tabs[k] = ShopTabButton::createWithSpriteFrameName(kTabLooks[k].frame, this);
    for (int k = 0; k < kTabCount; ++k) {
        ShopTabButton* tab = _tabs[k];
        if (!tab) continue;
        tab->setTag(kTabLooks[k].tag);
        tab->changeTouchPriority(kControlPriority);
        const int slot = kTabSlots[k];
        // Centre of the tab: half a width plus the tabs and gaps to its left. In slot 2, with tabs
        // 150 wide and no scaling, that is 32 + 375 + 24 = 431 from the board's left edge.
        tab->setPosition(boardLeft + WindowUtility::resizeX(32) + (slot + 0.5f) * tab->getContentSize().width +
                             slot * WindowUtility::resizeX(12),
                         boardTop - WindowUtility::resizeY(18));
        // z order 2 marks the tab in front, so the panel starts on the own page.
        addChild(tab, k == kTabMyPage ? 2 : 0);
        _menuButtonList->addObject(tab);
    }

    // The unseen-likes badge on the history tab.
    if (ShopTabButton* history = _tabs[kTabHistory]) {
        engine::Scale9Sprite* badge =
            engine::Scale9Sprite::createWithSpriteFrameName("letter_badge.png", engine::Rect(15, 0, 4, 34));
        engine::LabelAtlas* count = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BADGE, 0);
        if (badge && count) {
            const engine::Size tab = history->getContentSize();
            badge->setContentSize(WindowUtility::resize(34, 34));
            badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            badge->setPosition(tab.width - WindowUtility::resizeX(14), tab.height - WindowUtility::resizeY(4));
            history->addChild(badge);
            count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            count->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
            badge->addChild(count);
            // The manager gets both nodes before the reload call, so that it has something to draw
            // the count on.
            likes()->setFavoriteLayerFavoHistoryBadge(badge);
            likes()->setFavoriteLayerFavoHistoryAtlas(count);
            likes()->reloadHistoryBadges();
        }
    }

    // Reaches from the band's bottom to 24 units below the board's top. With boardTop at 700 and
    // the bottom at 100 the view is 576 high, unscaled.
    const engine::Size viewSize(_listBoardSize.width, boardTop - WindowUtility::resizeY(24) - _bandBottom);
    _rankingList = FavoriteRankingList::create(this, FavoriteRankingList::kTypeThisMonth);
    _resultList = FavoriteRankingList::create(this, FavoriteRankingList::kTypeLastMonth);
    _historyList = FavoriteHistoryList::create(this);
    FavoriteList* lists[] = {_rankingList, _resultList, _historyList};
    for (int k = 0; k < 3; ++k) {
        FavoriteList* list = lists[k];
        if (!list) continue;
        list->setScrollViewSize(viewSize);
        list->setTopY(_bandBottom + viewSize.height);
        list->setBottomY(_bandBottom);
        // The list is the content of its scroll view; its limits are set beforehand, from the same
        // band.
        TScrollView* view = TScrollView::create(viewSize, list);
        _scrollViews[k] = view;
        if (!view) continue;
        view->setDirection(engine::ScrollViewDirection::VERTICAL);
        view->setTouchPriority(kControlPriority);
        view->setDelegate(this);
        view->setPosition(boardLeft, _bandBottom);
        addChild(view, 3);
    }

    _myPage = FavoriteMyPage::create();
    // The own page is a child of the board, unlike the scroll views, so its position counts from
    // the board's corner.
    if (_myPage && _board) {
        _myPage->setPosition(WindowUtility::resizeX(102), WindowUtility::resizeY(98));
        _board->addChild(_myPage, 3);
    }
}

// --- tabs -------------------------------------------------------------------

int FavoriteLayer::activeTab() const {
    // Finds the tab by the z order that generateLayer and switchTab give it; another use of z
    // order 2 on a tab would mislead this. Without a tab in front the result is -1, which matches
    // no list.
    for (int k = 0; k < kTabCount; ++k) {
        if (_tabs[k] && _tabs[k]->getZOrder() == 2) return k;
    }
    return -1;
}

// Brings the panel in line with the tab in front. It changes no tab itself, so it can be called
// again at any time after the panel is built, as the page answer does once the lists are filled.
void FavoriteLayer::applyTabState() {
    const int active = activeTab();
    if (_board) {
        _board->setContentSize(active == kTabMyPage ? _pageBoardSize : _listBoardSize);
        // The board has just changed its size, so the picture has to be centred anew.
        if (_emptyPicture) {
            const engine::Size size = _board->getContentSize();
            _emptyPicture->setPosition(size.width / 2, size.height / 2);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const bool on = k == active;
        if (_scrollViews[k]) {
            _scrollViews[k]->setVisible(on);
            _scrollViews[k]->setTouchEnabled(on);
        }
        if (FavoriteList* list = getList(k)) {
            // Hiding a view is not enough: its list is locked as well, so the lists behind do not
            // take touches meant for the one in front.
            if (on) {
                list->unlock();
            } else {
                list->lock();
            }
        }
    }
    if (_myPage) _myPage->setVisible(active == kTabMyPage);
    updateEmptyPicture();
}

void FavoriteLayer::updateEmptyPicture() {
    if (!_emptyPicture) return;
    FavoriteList* list = getList(activeTab());
    // On the own page there is no list, so the picture stays hidden there.
    _emptyPicture->setVisible(list && list->getBoards()->count() == 0);
}

void FavoriteLayer::switchTab(int tab) {
    for (int k = 0; k < kTabCount; ++k) {
        // The z orders must change before applyTabState, which finds the active tab through them.
        if (_tabs[k]) reorderChild(_tabs[k], k == tab ? 2 : 0);
    }
    applyTabState();
    engine::Node* badge = likes()->getFavoriteLayerFavoHistoryBadge();
    // Writes only while the badge shows. The stored latest id is handed back unchanged, together
    // with 0.
    if (tab == kTabHistory && badge && badge->isVisible()) {
        likes()->writeHistoryPlist(likes()->getHistoryLatestIdPlist(), 0, false);
    }
}

// --- opening and closing -------------------------------------------------

void FavoriteLayer::open() {
    // Stays false until the page answer has been handled, which keeps the back key from closing a
    // panel that is still sliding or waiting.
    _opened = false;
    generateLayer();
    // Has to follow generateLayer, which fills the button list.
    menuButtonLock();
    for (TScrollView* view : _scrollViews) {
        if (view) view->setTouchEnabled(false);
    }
    applyTabState();
    // Locked until the page answer, the own page in front.
    for (int k = 0; k < 3; ++k) {
        if (_scrollViews[k]) _scrollViews[k]->setTouchEnabled(false);
        if (FavoriteList* list = getList(k)) list->lock();
    }
    // Starts one background height below its resting place: a background 700 high puts the panel
    // at -700, and the slide brings it to 0.
    setPositionY(_background ? -_background->getContentSize().height : 0.f);
    setTouchEnabled(false);
    setVisible(true);
    PanelParts::slideTo(this, 0.f, callfunc_sel(FavoriteLayer::callback_opened));
}

void FavoriteLayer::callback_opened() {
    // The request waits for the end of the slide, so filling the lists does not fall into the
    // movement. Both failure handlers lead to close.
    Server::sharedServer()->favoritePage(this, static_cast<JsonHandler>(&FavoriteLayer::response_favoritePage),
                                         static_cast<ErrorHandler>(&FavoriteLayer::_favoritePageError),
                                         static_cast<RequestHandler>(&FavoriteLayer::_favoritePageOffline));
}

void FavoriteLayer::response_favoritePage(JsonMap response) {
    // The panel closed meanwhile: nothing is shown.
    if (!_board) return;
    FavoriteManager* manager = likes();
    manager->initHistory(response, false);
    manager->initRanking(response);
    for (int k = 0; k < 3; ++k) {
        FavoriteList* list = getList(k);
        TScrollView* view = _scrollViews[k];
        if (!list || !view) continue;
        list->generate(response);
        const engine::Size content = list->getListContentSize();
        view->setContentSize(content);
        // Puts the top of the content at the top of the view. A view 576 high with content of 800
        // gets the offset -224; content of 334 gets 242 and so also starts at the top.
        view->setContentOffset(engine::Vec2(0.f, view->getViewSize().height - content.height), false);
    }
    if (_myPage) {
        _myPage->setFavoriteThisMonthPoint(answerInt(response, "favo_m_p_m"));
        _myPage->setFavoriteTotalPoint(answerInt(response, "favo_m_p_t"));
        _myPage->setRank(answerInt(response, "favo_m_r"));
    }
    _opened = true;
    NativeCodeAD::displayADynamic(true);
    NativeCodeAD::displayDovucon();
    GameCore::sharedGameCore()->event();
    // Needs the filled lists: it decides on the empty picture by their board count and lifts the
    // locks set in open for the tab in front.
    applyTabState();
    menuButtonUnlock();
    // The buttons were placed before the slide moved the panel, so their hit boxes are taken again
    // at the resting place.
    menuButtonRefreshFixBoundingBox();
    setTouchEnabled(true);
    if (_delegate) _delegate->delegate_openedFavoriteLayer();
}

void FavoriteLayer::_favoritePageError() { close(); }

void FavoriteLayer::_favoritePageOffline(engine::Ref*) { close(); }

// Shared by the close button, the back key and a failed page request, so it must also work on a
// panel that never got its answer. With _opened false, the back key cannot start a second slide.
void FavoriteLayer::close() {
    _opened = false;
    // A second tap during the slide would close twice.
    menuButtonLock();
    setTouchEnabled(false);
    NativeCodeAD::displayADynamic(false);
    NativeCodeAD::nonDisplayDovucon();
    if (_delegate) _delegate->delegate_beginCloseFavoriteLayer();
    const float height = _background ? _background->getContentSize().height : 0.f;
    PanelParts::slideTo(this, -height, callfunc_sel(FavoriteLayer::callback_closed));
}

void FavoriteLayer::callback_closed() {
    setVisible(false);
    tearDown();
    // Told last, when the nodes are already gone; the delegate heard of the beginning in close.
    if (_delegate) _delegate->delegate_endedCloseFavoriteLayer();
}

// Drops the panel at once, without the slide and without telling the delegate.
void FavoriteLayer::destoryLayer() { tearDown(); }

void FavoriteLayer::tearDown() {
    // The button list is emptied along with the children, so it keeps no buttons of a panel that
    // is gone.
    _menuButtonList->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    // The badge went with the panel: the like data no longer redraws it.
    likes()->setFavoriteLayerFavoHistoryBadge(nullptr);
    likes()->setFavoriteLayerFavoHistoryAtlas(nullptr);
    // The null pointers also mark the panel as closed: a late answer stops at the null _board, and
    // the reload calls skip a null list.
    _background = nullptr;
    _board = nullptr;
    _emptyPicture = nullptr;
    _closeButton = nullptr;
    for (ShopTabButton*& tab : _tabs) tab = nullptr;
    for (TScrollView*& view : _scrollViews) view = nullptr;
    _rankingList = nullptr;
    _resultList = nullptr;
    _historyList = nullptr;
    _myPage = nullptr;
    // Unloaded only after the children are removed, since they draw from these pictures.
    PanelParts::unloadSheet();
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_CHARGE_AMOUNT);
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_VISIT_LAST_SIGN_IN);
    NativeCodeLauncher::releaseMemory();
}

void FavoriteLayer::keyBackClickedForLayer() {
    if (_opened) close();
}

void FavoriteLayer::reloadHistory(int memberId) {
    // The list exists only between generateLayer and tearDown, while a relation change can come at
    // another time.
    if (_historyList) _historyList->reload(memberId);
}

void FavoriteLayer::reloadHistoryAll() {
    if (_historyList) _historyList->reloadAll();
}

// --- clicks and touches -----------------------------------------------------

void FavoriteLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    if (!sprite) return;
    // Panel buttons and row buttons arrive here alike. The panel's tags must differ from the row
    // tags 101 to 104, or a row button would switch a tab or close the panel.
    switch (sprite->getTag()) {
        case kTagRanking: switchTab(kTabRanking); return;
        case kTagResult: switchTab(kTabResult); return;
        case kTagHistory: switchTab(kTabHistory); return;
        case kTagMyPage: switchTab(kTabMyPage); return;
        case kTagClose: close(); return;
        default: clickedRowButton(sprite); return;
    }
}

void FavoriteLayer::clickedRowButton(engine::Sprite* button) {
    // A row scrolled out of the lists' band does nothing.
    const float y = button->getParent() ? button->getParent()->convertToWorldSpace(button->getPosition()).y : 0.f;
    // Both edges are excluded. With the bottom at 100 and a view 576 high, a button reacts while
    // its position is above 100 and below 676, even if part of its picture lies outside.
    if (y >= _bandBottom + (_scrollViews[0] ? _scrollViews[0]->getViewSize().height : 0.f) || y <= _bandBottom) return;
    // The player comes from the record that makeButton attached; a button without one is ignored.
    auto* row = dynamic_cast<FavoriteRow*>(button->getUserObject());
    if (!row) return;
    FriendCloud* friends = FriendCloud::sharedFriendCloud();
    switch (button->getTag()) {
        case FavoriteBoard::kTagVisit: friends->visit(row); break;
        case FavoriteBoard::kTagRequest: friends->friendRequest(row); break;
        case FavoriteBoard::kTagApprove: friends->friendApprovalOk(row); break;
        case FavoriteBoard::kTagReject: friends->friendApprovalNg(row); break;
        default: break;
    }
}

// While its touch is on, nothing under the panel reacts.
bool FavoriteLayer::onTouchBegan(engine::Touch*) { return true; }

// Row buttons refresh their hit boxes at each touch, so scrolling needs no work here.
void FavoriteLayer::scrollViewDidScroll(engine::ScrollView*) {}

void FavoriteLayer::scrollViewDidZoom(engine::ScrollView*) {}
