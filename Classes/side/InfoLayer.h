/*
 * Keeps a tabbed notice panel as three parallel arrays, so that one Tab value picks a tab button,
 * its scroll view and its list. The panel is a layer and at the same time the callback target of
 * its menu buttons, its news page and its scroll views, which is why it has several bases. Request
 * outcomes arrive by separate methods: the response methods take a JsonMap, the offline and
 * timeout ones take the request object. The child pointers start null, and focusedTab gives -1
 * before the panel is built, so a caller must know the panel is built before indexing by tab.
 */
#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "engine/input/ScrollView.h"
#include "network/JsonMap.h"
#include "side/InfoAppNewsLayerDelegate.h"
#include "side/InfoLayerDelegate.h"

namespace engine {
// Forward declarations suffice here because the header names these types through pointers alone. A
// source file that calls into one of them needs its full header.
class Scale9Sprite;
class Sprite;
}  // namespace engine
class InfoAppNewsLayer;
class InfoBoard;
class InfoList;
class InfoRow;
class MenuButton;
class ShopTabButton;
class TScrollView;

// The mailbox panel: the player's notices in four tabs (all, friend,
// presents, news). A tap marks a notice read, read-all marks every one,
// presents are received here, friend notices go to the friend-action
// service and news opens the news page. Built from the player's notices at
// each opening and emptied again once closed; it reports only to its
// delegate.
class InfoLayer : public MasterLayer,
                  public MenuButtonDelegate,
                  public InfoAppNewsLayerDelegate,
                  public engine::ScrollViewDelegate {
public:
    // The values index _tabs, _scrollViews and _lists, so they must run from 0 without gaps.
    // kTabCount must stay last: at 4 it sizes the arrays for indexes 0 to 3.
    enum Tab { kTabAll = 0, kTabFriend = 1, kTabPresent = 2, kTabNews = 3, kTabCount = 4 };
    // A tab's tag is 200 plus its Tab value, for example kTagTabPresent 202 = 200 + kTabPresent 2.
    // A new tab needs an entry in both enums to keep that relation.
    enum Tag { kTagReadAll = 101, kTagClose = 109, kTagTabAll = 200, kTagTabFriend = 201, kTagTabPresent = 202,
               kTagTabNews = 203 };
    static constexpr int kTouchPriority = -110;
    static constexpr int kControlPriority = -112;

    // The constructor is private, so a panel is made through here. The delegate is kept without
    // being retained and must stay alive as long as the panel may report to it.
    static InfoLayer* create(InfoLayerDelegate* delegate);

    void open();
    void reloadList();
    void reloadListAll();
    void reloadListFriend();
    void reloadListPresent();
    void reloadListPelna();
    void keyBackClickedForLayer();
    engine::Rect getInfoLoginBonusTabRect() const;
    engine::Rect getInfoLoginBonusButtonRect() const;
    engine::Rect getInfoLayerCloseButtonRect() const;

    virtual void _receivePresent(InfoRow* row);
    virtual void _showNews(InfoBoard* board, InfoRow* row);
    void delegate_closedInfoAppNewsLayer() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void delegateClickedMenuButton(engine::Sprite* sprite) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    bool getOpenFlag() const { return _openFlag; }
    InfoAppNewsLayer* getNewsLayer() const { return _newsLayer; }
    engine::Sprite* getZeroMessage() const { return _zeroMessage; }
    // The three getters by tab do no bounds check: `tab` must be 0 to 3. The -1 that focusedTab
    // can return must be ruled out before it is passed here.
    ShopTabButton* getTab(int tab) const { return _tabs[tab]; }
    TScrollView* getScrollView(int tab) const { return _scrollViews[tab]; }
    InfoList* getList(int tab) const { return _lists[tab]; }
    MenuButton* getReadAllButton() const { return _readAllButton; }
    MenuButton* getCloseButton() const { return _closeButton; }
    engine::Scale9Sprite* getBoard() const { return _board; }
    // The focused tab: the one drawn in front; -1 while not built.
    int focusedTab() const;

private:
    InfoLayer() = default;
    bool initWithDelegate(InfoLayerDelegate* delegate);

    void generateLayer();
    void reloadListOf(int tab);
    void applyFocus(bool touchable);
    void _switchZeroMessage();
    void switchTab(int tab);
    bool markRead(InfoRow* row, InfoBoard* board);
    InfoBoard* boardAt(const engine::Vec2& worldPoint) const;
    void clickedRowButton(engine::Sprite* button);
    void readAll();
    void close();
    void callback_opened();
    void callback_closed();
    void destroyContents();

    void _readOffline(engine::Ref* request);
    void _readTimeout(engine::Ref* request);
    void _response_finishedInfoAlreadyReadAll(JsonMap response);
    void response_receivePresent(JsonMap response);

    InfoLayerDelegate* _delegate = nullptr;  // not retained
    float _listFrameTop = 0.f;
    float _listFrameBottom = 0.f;
    bool _openFlag = false;
    engine::Sprite* _background = nullptr;
    InfoAppNewsLayer* _newsLayer = nullptr;
    engine::Scale9Sprite* _board = nullptr;
    MenuButton* _closeButton = nullptr;
    engine::Sprite* _zeroMessage = nullptr;
    MenuButton* _readAllButton = nullptr;
    int _touchMoveCount = 0;
    float _touchStartOffsetY = 0.f;
    // The empty braces set the entries to null, so an entry reads as null until it is filled.
    ShopTabButton* _tabs[kTabCount] = {};
    TScrollView* _scrollViews[kTabCount] = {};
    InfoList* _lists[kTabCount] = {};
};
