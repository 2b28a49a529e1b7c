/*
 * Runs the mailbox panel: a row of tabs, a scrolling list for each and a news page on top. open
 * builds the contents, fills the lists from the player's notices and slides the panel up; touches
 * and buttons wake in callback_opened. close slides it down, and callback_closed destroys what was
 * built. Clicks arrive in delegateClickedMenuButton and go to a tab, the panel or the row's
 * action, while plain taps mark a row read. The focused tab is kept in the tabs' z-order, and
 * boards on different tabs share the notices and their statuses.
 */
#include "side/InfoLayer.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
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
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/input/Touch.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/GameCore.h"
#include "model/InfoRow.h"
#include "model/NewsRow.h"
#include "model/Player.h"
#include "network/CustomHttpRequest.h"
#include "network/Server.h"
#include "side/FriendCloud.h"
#include "side/InfoAppNewsLayer.h"
#include "side/InfoBoard.h"
#include "side/InfoBoardFactory.h"
#include "side/InfoListAll.h"
#include "side/InfoListFriend.h"
#include "side/InfoListPelna.h"
#include "side/InfoListPresent.h"
#include "side/LoginBonusTable.h"
#include "side/PanelParts.h"

using dovunative::NativeCodeAD;
using dovunative::NativeCodeLauncher;

namespace {

constexpr int kMessageReceived = 1;
constexpr int kMessageKindPlain = 0;
constexpr int kMessageKindTutorial = 20;
constexpr char kReceivedInfoKey[] = "received_present_info_ids_0";
// A touch whose list did not move is a tap; any other count means a scroll.
constexpr int kTouchCountTap = 1;
constexpr int kTouchCountScroll = 99;

struct TabLook {
    int tag;
    const char* frame;
};
// Indexed by tab number, like kFactories; a new tab needs an entry in both tables and a case in
// createList, as an empty factory slot would be a null pointer called in reloadListOf.
constexpr TabLook kTabLooks[InfoLayer::kTabCount] = {
    {InfoLayer::kTagTabAll, "btn_letter_all.png"},
    {InfoLayer::kTagTabFriend, "i_btn_friend_list.png"},
    {InfoLayer::kTagTabPresent, "btn_letter_bonus.png"},
    {InfoLayer::kTagTabNews, "btn_letter_news.png"},
};

typedef InfoBoard* (*BoardFactory)(MenuButtonDelegate*, InfoRow*);
constexpr BoardFactory kFactories[InfoLayer::kTabCount] = {
    &InfoBoardFactory::factory, &InfoBoardFactory::factoryFriend, &InfoBoardFactory::factoryPresent,
    &InfoBoardFactory::factoryNews};

InfoList* createList(int tab) {
    switch (tab) {
        case InfoLayer::kTabAll: return InfoListAll::create();
        case InfoLayer::kTabFriend: return InfoListFriend::create();
        case InfoLayer::kTabPresent: return InfoListPresent::create();
        default: return InfoListPelna::create();
    }
}

Player* player() { return GameCore::sharedGameCore()->getPlayer(); }

// Only the origin is converted to world space, the size stays in the parent's units; a null node
// gives an empty rectangle.
engine::Rect worldBox(const engine::Node* node) {
    if (!node) return engine::Rect();
    engine::Rect box = node->getBoundingBox();
    if (node->getParent()) box.origin = node->getParent()->convertToWorldSpace(box.origin);
    return box;
}

}  // namespace

InfoLayer* InfoLayer::create(InfoLayerDelegate* delegate) {
    auto* layer = new (std::nothrow) InfoLayer();
    if (!layer || !layer->initWithDelegate(delegate)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Leaves the layer empty and hidden; the contents are made anew by open and dropped by
// callback_closed.
bool InfoLayer::initWithDelegate(InfoLayerDelegate* delegate) {
    if (!MasterLayer::init()) return false;
    _delegate = delegate;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setVisible(false);
    return true;
}

// --- building -------------------------------------------------------------

void InfoLayer::generateLayer() {
    // Must come before the sprites below, which are looked up by frame name; destroyContents
    // unloads the sheet once they are removed.
    PanelParts::loadSheet();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _background = PanelParts::addBackground(this);

    const float boardTop = win.height - WindowUtility::resizeY(168);
    const engine::Size boardSize = WindowUtility::resize(820, 608);
    const float boardLeft = win.width / 2 - boardSize.width / 2;
    _board = PanelParts::addBoard(this, "bg_shop_mini.png", boardSize, boardTop);
    // Window heights that bound the visible rows; scrollViewDidScroll compares world positions
    // with them, so they hold for the layer at y 0.
    _listFrameTop = boardTop;
    _listFrameBottom = AppToolBox::deviceAdjust(2, AppToolBox::getADynamicHeight());

    _readAllButton = MenuButton::createWithSpriteFrameName("btn_all_check.png", this);
    if (_readAllButton) {
        _readAllButton->setTag(kTagReadAll);
        _readAllButton->changeTouchPriority(kControlPriority);
        _readAllButton->setPosition(boardLeft + WindowUtility::resizeX(24) + _readAllButton->getContentSize().width / 2,
                                    boardTop + WindowUtility::resizeY(110));
        addChild(_readAllButton);
    }
    _closeButton = PanelParts::addCloseButton(this, this, engine::Vec2(win.width / 2 + boardSize.width / 2, boardTop));
    _zeroMessage = engine::Sprite::createWithSpriteFrameName("letter_txt_nul.png");
    if (_zeroMessage) {
        _zeroMessage->setPosition(win.width / 2, (win.height - WindowUtility::resizeY(168)) / 2);
        addChild(_zeroMessage, 3);
    }

    float tabWidth = 0.f;
    for (int k = 0; k < kTabCount; ++k) {
        ShopTabButton* tab = ShopTabButton::createWithSpriteFrameName(kTabLooks[k].frame, this);
        _tabs[k] = tab;
        if (!tab) continue;
        // The All tab sets the width for the whole row; if it is missing, the first tab that
        // exists does.
        if (k == kTabAll || tabWidth == 0.f) tabWidth = tab->getContentSize().width;
        tab->setTag(kTabLooks[k].tag);
        tab->changeTouchPriority(kControlPriority);
        // With boardLeft 100, tabs 150 wide and unscaled units, tab 2 is centred at 100 + 30 + 20
        // + 2.5 * 150 = 525.
        tab->setPosition(boardLeft + WindowUtility::resizeX(30) + k * WindowUtility::resizeX(10) + (k + 0.5f) * tabWidth,
                         boardTop - WindowUtility::resizeY(18));
        // Z-order 2 marks the focused tab and 0 the others; focusedTab reads it back, so the value
        // is state and not just looks.
        addChild(tab, k == kTabAll ? 2 : 0);
    }

    const engine::Vec2 frameOrigin(boardLeft, _listFrameBottom);
    // The frame runs from the list bottom to 16 scaled units under the board top: 1000 and 100
    // give a height of 884.
    const engine::Size frameSize(boardSize.width, boardTop - WindowUtility::resizeY(16) - _listFrameBottom);
    for (int k = 0; k < kTabCount; ++k) {
        InfoList* list = createList(k);
        if (!list) continue;
        list->setScrollViewSize(frameSize);
        list->setTopY(_listFrameBottom + frameSize.height);
        list->setBottomY(_listFrameBottom);
        TScrollView* view = TScrollView::create(frameSize, list);
        if (!view) continue;
        // Stored as a pair once both exist, so a tab has either list and view or neither.
        _lists[k] = list;
        _scrollViews[k] = view;
        view->setDirection(engine::ScrollViewDirection::VERTICAL);
        view->setDelegate(this);
        view->setTouchPriority(kControlPriority);
        view->setPosition(frameOrigin);
        addChild(view, 3);
    }

    _newsLayer = InfoAppNewsLayer::create(this);
    if (_newsLayer) addChild(_newsLayer, 5);

    for (engine::Node* button : {static_cast<engine::Node*>(_readAllButton), static_cast<engine::Node*>(_closeButton)}) {
        if (button) _menuButtonList->addObject(button);
    }
    for (ShopTabButton* tab : _tabs) {
        if (tab) _menuButtonList->addObject(tab);
    }
}

// --- lists ------------------------------------------------------------------

void InfoLayer::reloadList() {
    reloadListAll();
    reloadListFriend();
    reloadListPresent();
    reloadListPelna();
}

void InfoLayer::reloadListAll() { reloadListOf(kTabAll); }

void InfoLayer::reloadListFriend() { reloadListOf(kTabFriend); }

void InfoLayer::reloadListPresent() { reloadListOf(kTabPresent); }

void InfoLayer::reloadListPelna() { reloadListOf(kTabNews); }

void InfoLayer::reloadListOf(int tab) {
    TScrollView* view = _scrollViews[tab];
    InfoList* list = _lists[tab];
    // After destroyContents both are null, so a response that comes late reloads nothing here.
    if (!view || !list) return;
    engine::Array* boards = engine::Array::create();
    engine::Array* infos = player()->getInfos();
    // The first notice ends at the top: the list stacks from the bottom.
    for (unsigned i = infos ? infos->count() : 0; i > 0; --i) {
        InfoBoard* board = kFactories[tab](this, static_cast<InfoRow*>(infos->objectAtIndex(i - 1)));
        // Null means the notice does not belong on this tab or its record is of the wrong kind.
        if (!board) continue;
        boards->addObject(board);
        // initBoard gives a board the unread background; notices already read need the other one.
        board->changeAlreadyReadTexture();
    }
    list->generate(boards);
    const engine::Size content = list->getListContentSize();
    view->setContentSize(content);
    // Shows the top of the content: 1500 in a view of 900 gives -600. Content of 300 gives +600,
    // which lifts a short list to the top of the frame.
    view->setContentOffset(engine::Vec2(0.f, -(content.height - view->getViewSize().height)), false);
}

// The tab with z-order 2, or -1 when there is none, as before open or after closing; callers must
// test for -1 before indexing.
int InfoLayer::focusedTab() const {
    for (int k = 0; k < kTabCount; ++k) {
        if (_tabs[k] && _tabs[k]->getZOrder() == 2) return k;
    }
    return -1;
}

// Only the focused tab's list shows; it takes touches when `touchable`.
void InfoLayer::applyFocus(bool touchable) {
    const int focused = focusedTab();
    for (int k = 0; k < kTabCount; ++k) {
        const bool on = k == focused;
        if (_scrollViews[k]) {
            _scrollViews[k]->setVisible(on);
            _scrollViews[k]->setTouchEnabled(on && touchable);
        }
        if (_lists[k]) {
            if (on && touchable) {
                _lists[k]->unlock();
            } else {
                // With touchable false even the focused list is locked, which keeps its row
                // buttons quiet while the panel slides.
                _lists[k]->lock();
            }
        }
    }
    _switchZeroMessage();
}

void InfoLayer::_switchZeroMessage() {
    if (!_zeroMessage) return;
    const int focused = focusedTab();
    InfoList* list = focused >= 0 ? _lists[focused] : nullptr;
    _zeroMessage->setVisible(!list || list->getBoards()->count() == 0);
}

void InfoLayer::switchTab(int tab) {
    for (int k = 0; k < kTabCount; ++k) {
        // Moves the focus mark, so it has to come before applyFocus, which reads it.
        if (_tabs[k]) reorderChild(_tabs[k], k == tab ? 2 : 0);
    }
    if (tab == kTabPresent && _delegate) _delegate->delegate_switchPresentTab();
    // Rows marked read while another tab showed.
    if (_lists[tab]) _lists[tab]->changeAlreadyReadTextures();
    applyFocus(true);
}

// --- opening and closing -------------------------------------------------

void InfoLayer::open() {
    _openFlag = false;
    // The lists are filled with the layer at its final height, because the culling compares world
    // positions with the frame edges; the panel is moved below the window afterwards.
    setPositionY(0.f);
    generateLayer();
    reloadList();
    menuButtonLock();
    applyFocus(false);
    // One background height down; slideTo then brings it to 0.
    setPositionY(_background ? -_background->getContentSize().height : 0.f);
    _touchMoveCount = 0;
    _touchStartOffsetY = 0.f;
    setTouchEnabled(false);
    setVisible(true);
    PanelParts::slideTo(this, 0.f, callfunc_sel(InfoLayer::callback_opened));
}

void InfoLayer::callback_opened() {
    // Set once the slide is over, so the back key does nothing before.
    _openFlag = true;
    if (GameCore::sharedGameCore()->haveFinishedTutorial()) {
        NativeCodeAD::displayADynamic(true);
        NativeCodeAD::displayDovucon();
    }
    applyFocus(true);
    menuButtonUnlock();
    menuButtonRefreshFixBoundingBox();
    setTouchEnabled(true);
    if (_delegate) _delegate->delegate_openedMailBoxLayer();
}

void InfoLayer::close() {
    // Cleared first, so the back key cannot start a second close during the slide.
    _openFlag = false;
    menuButtonLock();
    applyFocus(false);
    setTouchEnabled(false);
    NativeCodeAD::displayADynamic(false);
    NativeCodeAD::nonDisplayDovucon();
    GameCore::sharedGameCore()->reloadInfoBadge();
    if (_delegate) _delegate->delegate_clickedCloseButton();
    const float height = _background ? _background->getContentSize().height : 0.f;
    // The contents stay until the slide ends; callback_closed destroys them.
    PanelParts::slideTo(this, -height, callfunc_sel(InfoLayer::callback_closed));
}

void InfoLayer::callback_closed() {
    setVisible(false);
    destroyContents();
    PNAtlas::removeTexture(PNAtlas::PNATLAS_TYPE_VISIT_LAST_SIGN_IN);
    NativeCodeLauncher::releaseMemory();
    // Comes after the teardown, whereas delegate_clickedCloseButton is sent before the slide
    // begins.
    if (_delegate) _delegate->delegate_closedMailBoxLayer();
}

void InfoLayer::destroyContents() {
    _menuButtonList->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    // Removing the children may free them, so the fields are cleared; later calls test them for
    // null.
    _background = nullptr;
    _newsLayer = nullptr;
    _board = nullptr;
    _closeButton = nullptr;
    _zeroMessage = nullptr;
    _readAllButton = nullptr;
    for (int k = 0; k < kTabCount; ++k) {
        _tabs[k] = nullptr;
        _scrollViews[k] = nullptr;
        _lists[k] = nullptr;
    }
    PanelParts::unloadSheet();
}

void InfoLayer::keyBackClickedForLayer() {
    if (!_openFlag) return;
    // The back key peels one layer at a time: an open news page closes first and the mailbox
    // stays.
    if (_newsLayer && _newsLayer->isVisible()) {
        _newsLayer->close();
        return;
    }
    close();
}

// --- clicks ---------------------------------------------------------------

void InfoLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    if (!sprite) return;
    switch (sprite->getTag()) {
        case kTagReadAll: readAll(); return;
        case kTagClose: close(); return;
        case kTagTabAll: switchTab(kTabAll); return;
        case kTagTabFriend: switchTab(kTabFriend); return;
        case kTagTabPresent: switchTab(kTabPresent); return;
        case kTagTabNews: switchTab(kTabNews); return;
        // Row buttons carry InfoBoard's tags 0 to 4, so the panel's own tags must keep clear of
        // those numbers.
        default: clickedRowButton(sprite); return;
    }
}

void InfoLayer::clickedRowButton(engine::Sprite* button) {
    auto* board = dynamic_cast<InfoBoard*>(button->getParent());
    const int focused = focusedTab();
    if (!board || focused < 0 || !_lists[focused]) return;
    // A button scrolled out of the list frame does nothing.
    const float y = button->getParent()->convertToWorldSpace(button->getPosition()).y;
    // The button's centre must lie strictly inside: with a frame from 100 to 984, a button at 990
    // is ignored though part of it may still show.
    if (!(y > _lists[focused]->getBottomY() && y < _lists[focused]->getTopY())) return;
    InfoRow* row = board->getInfoRow();
    FriendCloud* friends = FriendCloud::sharedFriendCloud();
    switch (button->getTag()) {
        case InfoBoard::kTagVisit: friends->visit(row); break;
        case InfoBoard::kTagApprove: friends->friendApprovalOk(row); break;
        case InfoBoard::kTagDecline: friends->friendApprovalNg(row); break;
        case InfoBoard::kTagReceive: _receivePresent(row); break;
        case InfoBoard::kTagReadNews: _showNews(board, row); break;
        default: break;
    }
}

// --- marking read ---------------------------------------------------------

bool InfoLayer::onTouchBegan(engine::Touch*) {
    _touchMoveCount = 0;
    const int focused = focusedTab();
    // Remembers the focused list's offset, which onTouchEnded compares to tell a tap from a
    // scroll.
    _touchStartOffsetY = focused >= 0 && _scrollViews[focused] ? _scrollViews[focused]->getContentOffset().y : 0.f;
    return true;
}

void InfoLayer::onTouchMoved(engine::Touch*) { ++_touchMoveCount; }

void InfoLayer::onTouchEnded(engine::Touch* touch) {
    const int focused = focusedTab();
    TScrollView* view = focused >= 0 ? _scrollViews[focused] : nullptr;
    // Rounding forgives small drift: -600.2 and -599.8 both become -600 and count as a tap. A drag
    // out and back to the same offset is a tap too.
    if (!view || std::lround(view->getContentOffset().y) != std::lround(_touchStartOffsetY)) {
        _touchMoveCount = kTouchCountScroll;
        return;
    }
    _touchMoveCount = kTouchCountTap;
    const engine::Vec2 point = touch->getLocation();
    // The board's box is in this layer's coordinates, so the world point is converted first; taps
    // outside the board are dropped.
    if (!_board || !_board->getBoundingBox().containsPoint(convertToNodeSpace(point))) return;
    InfoBoard* board = boardAt(point);
    if (!board || board->getInfoRow()->getStatus() != InfoRow::INFO_TABLE_STATUS_UNREAD) return;
    markRead(board->getInfoRow(), board);
}

InfoBoard* InfoLayer::boardAt(const engine::Vec2& worldPoint) const {
    const int focused = focusedTab();
    InfoList* list = focused >= 0 ? _lists[focused] : nullptr;
    if (!list || !list->getBatchNode()) return nullptr;
    // Rows are children of the batch node, so the point is brought into its space; rows hidden by
    // the culling cannot be hit.
    const engine::Vec2 point = list->getBatchNode()->convertToNodeSpace(worldPoint);
    for (engine::Ref* object : *list->getBoards()) {
        auto* board = static_cast<InfoBoard*>(object);
        if (board->isVisible() && board->getBoundingBox().containsPoint(point)) return board;
    }
    return nullptr;
}

// Marks the row read at once; false when the command could not be sent.
bool InfoLayer::markRead(InfoRow* row, InfoBoard* board) {
    const bool sent = Server::sharedServer()->infoAlreadyRead(row->getId(), this,
                                                              static_cast<RequestHandler>(&InfoLayer::_readOffline),
                                                              static_cast<RequestHandler>(&InfoLayer::_readTimeout));
    if (!sent) return false;
    // Set without waiting for the answer; _readOffline takes it back if the command fails offline.
    row->setStatus(InfoRow::INFO_TABLE_STATUS_READ);
    if (board) board->changeAlreadyReadTexture();
    return true;
}

void InfoLayer::_readOffline(engine::Ref* request) {
    auto* sent = dynamic_cast<CustomHttpRequest*>(request);
    // The request's key is matched with the row id; a key of 0 names no row and skips the
    // rollback.
    if (sent && sent->getKey() != 0) {
        engine::Array* infos = player()->getInfos();
        for (unsigned i = infos ? infos->count() : 0; i > 0; --i) {
            auto* row = static_cast<InfoRow*>(infos->objectAtIndex(i - 1));
            if (row->getId() != sent->getKey()) continue;
            // Puts back the status markRead set early. Only the focused tab is redrawn; the others
            // catch up in switchTab.
            if (row->getStatus() != InfoRow::INFO_TABLE_STATUS_UNREAD) {
                row->setStatus(InfoRow::INFO_TABLE_STATUS_UNREAD);
                const int focused = focusedTab();
                if (focused >= 0 && _lists[focused]) _lists[focused]->changeAlreadyReadTextures();
            }
            break;
        }
    }
    Server::sharedServer()->_observeOffline();
}

// After a time-out the row stays read.
void InfoLayer::_readTimeout(engine::Ref*) {}

void InfoLayer::readAll() {
    if (player()->getInfoHolderUnreadCount() == 0) return;
    Server::sharedServer()->infoAlreadyReadAll(
        this, static_cast<JsonHandler>(&InfoLayer::_response_finishedInfoAlreadyReadAll));
}

void InfoLayer::_response_finishedInfoAlreadyReadAll(JsonMap) {
    // Unlike in markRead, the statuses change only when the answer arrives, so until then the rows
    // keep their look.
    engine::Array* infos = player()->getInfos();
    if (infos) {
        for (engine::Ref* row : *infos) static_cast<InfoRow*>(row)->setStatus(InfoRow::INFO_TABLE_STATUS_READ);
    }
    const int focused = focusedTab();
    if (focused >= 0 && _lists[focused]) _lists[focused]->changeAlreadyReadTextures();
}

// --- presents and news ------------------------------------------------------

void InfoLayer::_receivePresent(InfoRow* row) {
    if (!row) return;
    Server* server = Server::sharedServer();
    const JsonHandler received = static_cast<JsonHandler>(&InfoLayer::response_receivePresent);
    switch (row->getType()) {
        case InfoRow::INFO_TABLE_TYPE_LOGIN_BONUS: {
            // After the tutorial the server is asked; before that the answer is made up on the
            // spot and takes the same path through response_receivePresent.
            if (GameCore::sharedGameCore()->haveFinishedTutorial()) {
                server->receiveLoginBonus(row->getId(), this, received);
                return;
            }
            // The tutorial's answer: the first day of the first table added to the free money.
            const engine::PlistValue table = LoginBonusTable::read(1);
            const engine::PlistValue::Array& days = table.asArray();
            // An empty table adds nothing, and the player gets the present balances back.
            const int gold = days.empty() ? 0 : LoginBonusTable::value(days.front(), "gold");
            const int diamond = days.empty() ? 0 : LoginBonusTable::value(days.front(), "diamond");
            char answer[160];
            // These are totals, not gains: 500 gold on a balance of 200 is written as 700. The sum
            // is done in long long so that adding to a large balance does not overflow an int. The
            // id given is 1, which response_receivePresent passes to removeInfo.
            std::snprintf(answer, sizeof answer, "{\"%s\":1,\"gold\":%lld,\"diamond\":%lld}", kReceivedInfoKey,
                          static_cast<long long>(gold) + player()->getSystemGold(),
                          static_cast<long long>(diamond) + player()->getSystemDiamond());
            response_receivePresent(Server::convertPicoJson(answer));
            return;
        }
        case InfoRow::INFO_TABLE_TYPE_SHARE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS:
        case InfoRow::INFO_TABLE_TYPE_FRIEND_CODE_BONUS_2:
        case InfoRow::INFO_TABLE_TYPE_PRESENT:
        case InfoRow::INFO_TABLE_TYPE_FAVORITE_RANKING:
            server->receivePresent(row->getId(), this, received);
            return;
        default:
            return;
    }
}

void InfoLayer::response_receivePresent(JsonMap response) {
    player()->save(response);
    int received = 0;
    // The notice has to go before the lists are reloaded, or its row would be built again. Without
    // the key nothing is removed.
    if (readJsonInt(response, kReceivedInfoKey, received)) player()->removeInfo(received);
    GameCore* core = GameCore::sharedGameCore();
    core->showMessage(Language::lan(kMessageReceived),
                      core->haveFinishedTutorial() ? kMessageKindPlain : kMessageKindTutorial);
    // The friend and news factories turn presents away, so their lists need no reload.
    reloadListAll();
    reloadListPresent();
    // Taking the last present may have emptied the focused list.
    _switchZeroMessage();
}

void InfoLayer::_showNews(InfoBoard* board, InfoRow* row) {
    auto* news = dynamic_cast<NewsRow*>(row);
    // The All tab also gives news boards to unknown types, whose rows may not be a NewsRow; those
    // open nothing.
    if (!news || !_newsLayer) return;
    // An unread notice opens only if the read command went out; one already read opens without a
    // command.
    if (news->getStatus() == InfoRow::INFO_TABLE_STATUS_UNREAD && !markRead(news, board)) return;
    _newsLayer->open(news);
}

void InfoLayer::delegate_closedInfoAppNewsLayer() {}

// --- scrolling --------------------------------------------------------------

// Rows outside the list frame are not drawn.
void InfoLayer::scrollViewDidScroll(engine::ScrollView* view) {
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (!container) return;
    // The position is taken as the node's middle. With the frame top at 1000, a row 100 high at
    // 1040 reaches down to 990 and shows, while one at 1060 ends at 1010 and is hidden.
    auto cull = [this](engine::Node* node) {
        const engine::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
        const float half = node->getContentSize().height * node->getScaleY() / 2;
        node->setVisible(world.y - half <= _listFrameTop && world.y + half >= _listFrameBottom);
    };
    for (engine::Ref* object : *container->getChildren()) {
        auto* child = static_cast<engine::Node*>(object);
        // The batch node itself is not culled, its rows are tested one by one; other children of
        // the container are tested directly.
        if (dynamic_cast<engine::SpriteBatchNode*>(child)) {
            for (engine::Ref* row : *child->getChildren()) cull(static_cast<engine::Node*>(row));
        } else {
            cull(child);
        }
    }
}

void InfoLayer::scrollViewDidZoom(engine::ScrollView*) {}

// --- tutorial highlights ----------------------------------------------------

engine::Rect InfoLayer::getInfoLoginBonusTabRect() const { return worldBox(_tabs[kTabPresent]); }

engine::Rect InfoLayer::getInfoLoginBonusButtonRect() const {
    auto* presents = dynamic_cast<InfoListPresent*>(_lists[kTabPresent]);
    return presents ? presents->getTopRewardButtonRect() : engine::Rect();
}

engine::Rect InfoLayer::getInfoLayerCloseButtonRect() const {
    // Found by tag among the registered buttons; destroyContents empties that list, so a closed
    // mailbox gives an empty rectangle.
    for (engine::Ref* object : *_menuButtonList) {
        auto* button = static_cast<engine::Node*>(object);
        if (button->getTag() == kTagClose) return worldBox(button);
    }
    return engine::Rect();
}
