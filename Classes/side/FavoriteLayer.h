#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "engine/input/ScrollView.h"
#include "network/JsonMap.h"
#include "side/FavoriteLayerDelegate.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class FavoriteHistoryList;
class FavoriteList;
class FavoriteMyPage;
class FavoriteRankingList;
class MenuButton;
class ShopTabButton;
class TScrollView;

// The like panel: this month's ranking, last month's result, the likes the
// player's aquariums received and the own page. Built locked at each
// opening; once the slide has ended it asks the server for the page, whose
// answer fills the lists and unlocks it. Rows' visit buttons go to the
// friend-action service.
class FavoriteLayer : public MasterLayer, public MenuButtonDelegate, public engine::ScrollViewDelegate {
public:
    enum Tab { kTabRanking = 0, kTabResult = 1, kTabHistory = 2, kTabMyPage = 3, kTabCount = 4 };
    enum Tag { kTagRanking = 200, kTagResult = 201, kTagHistory = 202, kTagMyPage = 203, kTagClose = 109 };
    static constexpr int kTouchPriority = -110;
    static constexpr int kControlPriority = -112;

    static FavoriteLayer* create(FavoriteLayerDelegate* delegate);

    void open();
    void keyBackClickedForLayer();
    void reloadHistory(int memberId);
    void reloadHistoryAll();
    void destoryLayer();

    void delegateClickedMenuButton(engine::Sprite* sprite) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    bool onTouchBegan(engine::Touch* touch) override;

    bool getOpened() const { return _opened; }
    engine::Size getListBoardSize() const { return _listBoardSize; }
    engine::Size getPageBoardSize() const { return _pageBoardSize; }
    engine::Scale9Sprite* getBoard() const { return _board; }
    engine::Sprite* getEmptyPicture() const { return _emptyPicture; }
    MenuButton* getCloseButton() const { return _closeButton; }
    ShopTabButton* getTab(int tab) const { return _tabs[tab]; }
    TScrollView* getScrollView(int tab) const { return tab < kTabMyPage ? _scrollViews[tab] : nullptr; }
    FavoriteList* getList(int tab) const;
    FavoriteMyPage* getMyPage() const { return _myPage; }
    // The active tab: the one drawn in front; -1 while not built.
    int activeTab() const;

private:
    FavoriteLayer() = default;
    bool initWithDelegate(FavoriteLayerDelegate* delegate);

    void generateLayer();
    void applyTabState();
    void updateEmptyPicture();
    void switchTab(int tab);
    void close();
    void clickedRowButton(engine::Sprite* button);
    void callback_opened();
    void callback_closed();
    void tearDown();

    void response_favoritePage(JsonMap response);
    void _favoritePageError();
    void _favoritePageOffline(engine::Ref* request);

    FavoriteLayerDelegate* _delegate = nullptr;  // not retained
    bool _opened = false;
    engine::Size _listBoardSize;
    engine::Size _pageBoardSize;
    engine::Sprite* _background = nullptr;
    engine::Scale9Sprite* _board = nullptr;
    engine::Sprite* _emptyPicture = nullptr;
    MenuButton* _closeButton = nullptr;
    ShopTabButton* _tabs[kTabCount] = {};
    TScrollView* _scrollViews[3] = {};
    FavoriteRankingList* _rankingList = nullptr;
    FavoriteRankingList* _resultList = nullptr;
    FavoriteHistoryList* _historyList = nullptr;
    FavoriteMyPage* _myPage = nullptr;
    float _bandTop = 0.f;
    float _bandBottom = 0.f;
};
