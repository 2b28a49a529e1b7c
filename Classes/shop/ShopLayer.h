#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "engine/input/ScrollView.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "network/JsonMap.h"
#include "shop/ExpListLayer.h"
#include "shop/FishListLayer.h"
#include "shop/GoldTicketListLayer.h"
#include "shop/ItemListLayer.h"

namespace engine {
class Array;
class LabelAtlas;
class Sprite;
}  // namespace engine
class MenuButton;
class ShopProduct;
class ShopTabButton;
namespace engine {
class Node;
}

// What ShopLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it. The confirmation operations hand a
// target and its ok and cancel handlers for the scene's confirmation board.
class ShopLayerDelegate {
public:
    virtual ~ShopLayerDelegate() = default;

    virtual void delegate_openedShopLayer() {}
    virtual void delegate_endedCloseShopLayer() {}
    virtual void delegate_switchFishTab() {}
    virtual void delegate_switchItemTab() {}
    virtual void delegate_switchGoldFishTab() {}
    virtual void delegate_beginCloseShopLayer() {}
    virtual void delegate_closedShopLayerByShoppedFish(engine::Array*) {}
    // The items are already in the current aquarium.
    virtual void delegate_closedShopLayerByShoppedItem(engine::Array*) {}
    virtual void delegate_closedShopLayerByShoppedExp() {}
    virtual void delegate_closedShopLayerByShoppedExpLevelup() {}
    virtual void delegate_confirmBuyDiamondFish(Fish::FISH_TYPE, int, engine::Ref*, engine::SEL_CallFuncO,
                                                engine::SEL_CallFuncO) {}
    virtual void delegate_confirmBuyDiamondItem(Item::ITEM_TYPE, int, engine::Ref*, engine::SEL_CallFuncO,
                                                engine::SEL_CallFuncO) {}
    virtual void delegate_confirmBuyDiamondExp(int, engine::Ref*, engine::SEL_CallFuncO, engine::SEL_CallFuncO) {}
    virtual void delegate_confirmBuyGoldTicket(ShopProduct*, engine::Ref*, engine::SEL_CallFuncO,
                                               engine::SEL_CallFuncO) {}
    virtual void delegate_showLimitItemHelp() {}
    // Show the count board for the type.
    virtual void delegate_buyFishes(Fish::FISH_TYPE) {}
    virtual void delegate_buyItems(Item::ITEM_TYPE) {}
    // The shop is about to drop its sheets: the count board drops its sprites.
    virtual void delegate_shopLayerBeforeDestory() {}
    virtual void delegate_useDiamondCancelForItem() {}
};

// The shop screen: a header with the player's level, money and holder counts
// and four tabbed panels of goods (fish, interior, experience, gold tickets).
// Hidden and empty while closed: every opening builds it from the model and
// every close tears it down, keeping only the tab and the lists' offsets.
class ShopLayer : public DelegateLayer<ShopLayerDelegate>,
                  public MenuButtonDelegate,
                  public FishListLayerDelegate,
                  public ItemListLayerDelegate,
                  public ExpListLayerDelegate,
                  public GoldTicketListLayerDelegate,
                  public engine::ScrollViewDelegate {
public:
    enum {
        kFishTabTag = 100,
        kItemTabTag = 101,
        kExpTabTag = 102,
        kGoldCoinBoxTag = 103,
        kDiamondBoxTag = 104,
        kHolderBoxTag = 105,
        kGoldTicketTabTag = 106,
        kCloseTag = 109,
    };
    enum PANEL { PANEL_FISH = 0, PANEL_ITEM = 1, PANEL_EXP = 2, PANEL_GOLD_TICKET = 3, PANELS = 4 };
    static constexpr float kNoOffset = 999.f;  // an x that marks "no remembered offset"

    // Hidden and unbuilt; focus on the fish tab, no remembered offsets.
    static ShopLayer* create(ShopLayerDelegate* delegate);

    void open();
    // The count board's OK.
    void desideBuyFishes(Fish::FISH_TYPE type, int count);
    void desideBuyItems(Item::ITEM_TYPE type, int count);
    // A close button release while open; nothing during a slide.
    void keyBackClickedForLayer();
    void resetFocusTab() { _focusTab = kFishTabTag; }
    void resetAllScrollViewContentOffset();
    engine::Rect getShopFishBuyButtonRect();
    engine::Rect getShopItemBuyButtonRect();
    engine::Rect getShopItemTabRect();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void delegateClickedMenuButton(engine::Sprite* sprite) override;
    void delegate_shoppedFish(engine::Array* fishes) override;
    void delegate_shoppedItem(engine::Array* items) override;
    void delegate_shoppedExp() override;
    void delegate_shoppedExpLevelup() override;
    void delegate_confirmBuyCountFish(Fish::FISH_TYPE type) override;
    void delegate_confirmBuyCountItem(Item::ITEM_TYPE type) override;
    void delegate_confirmBuyDiamondExp(int pack) override;
    void delegate_confirmBuyGoldTicket(ShopProduct* product) override;

    // The confirmation board's answers.
    void useDiamondFishAgree(engine::Ref* sender);
    void useDiamondItemAgree(engine::Ref* sender);
    void useDiamondExpAgree(engine::Ref* sender);
    void useGoldTicketAgree(engine::Ref* sender);
    void useDiamondCancel(engine::Ref*) {}
    void useDiamondCancelForItem(engine::Ref* sender);

    // The coin help's answer.
    void response_helpGold(JsonMap response);

    bool getOpened() const { return _opened; }
    int getFocusTab() const { return _focusTab; }
    const engine::Vec2& getRememberedOffset(PANEL panel) const { return _offsets[panel]; }
    float getBandTop() const { return _bandTop; }
    float getBandBottom() const { return _bandBottom; }
    engine::Sprite* getBackground() const { return _background; }
    MenuButton* getCloseButton() const { return _closeButton; }
    ShopTabButton* getTab(PANEL panel) const { return _tabs[panel]; }
    engine::Node* getPanel(PANEL panel) const { return _panels[panel]; }
    engine::ScrollView* getScrollView(PANEL panel) const { return _scrollViews[panel]; }
    AppList* getList(PANEL panel) const { return _lists[panel]; }
    MenuButton* getDiamondBox() const { return _diamondBox; }
    engine::Sprite* getTicketBox() const { return _ticketBox; }
    FishListLayer* getFishList() const { return _fishList; }
    ItemListLayer* getItemList() const { return _itemList; }
    ExpListLayer* getExpList() const { return _expList; }
    GoldTicketListLayer* getGoldTicketList() const { return _goldTicketList; }

protected:
    friend class DelegateLayer<ShopLayerDelegate>;
    ShopLayer();

public:
    ~ShopLayer() override;

private:
    void generateLayer();
    void _buildHeader(const engine::Size& backgroundSize, float ox, float oy);
    void _buildPanels(const engine::Size& backgroundSize);
    void _switchTab(int tag);
    void _lockLists();
    void callback_opened();
    // Slides out, then runs the completion with the object.
    void close(engine::Ref* object, engine::SEL_CallFuncO completion);
    void callback_closed();
    void closedByButton(engine::Ref* object);
    void closedByShoppedFish(engine::Ref* object);
    void closedByShoppedItem(engine::Ref* object);
    void closedByShoppedExp(engine::Ref* object);
    void closedByShoppedExpLevelup(engine::Ref* object);
    void commonClosed();
    void destoryLayer();

    int _focusTab = kFishTabTag;
    engine::Vec2 _offsets[PANELS];
    bool _opened = false;

    // Held by the display tree while built, else null.
    engine::Sprite* _background = nullptr;
    MenuButton* _closeButton = nullptr;
    ShopTabButton* _tabs[PANELS] = {};
    MenuButton* _diamondBox = nullptr;
    engine::Sprite* _ticketBox = nullptr;
    engine::LabelAtlas* _goldLabel = nullptr;
    engine::LabelAtlas* _diamondLabel = nullptr;
    engine::LabelAtlas* _ticketLabel = nullptr;
    engine::LabelAtlas* _fishHolderLabel = nullptr;
    engine::LabelAtlas* _itemHolderLabel = nullptr;
    engine::Node* _panels[PANELS] = {};
    engine::ScrollView* _scrollViews[PANELS] = {};
    AppList* _lists[PANELS] = {};
    FishListLayer* _fishList = nullptr;
    ItemListLayer* _itemList = nullptr;
    ExpListLayer* _expList = nullptr;
    GoldTicketListLayer* _goldTicketList = nullptr;
    engine::Ref* _closeObject = nullptr;  // retained from the close until its completion ran
    engine::SEL_CallFuncO _closeCompletion = nullptr;
    float _bandTop = 0.f;
    float _bandBottom = 0.f;
};
