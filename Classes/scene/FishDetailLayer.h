#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "scene/ClippingLayerDelegate.h"

namespace engine {
class Array;
class LabelAtlas;
class LayerColor;
class Node;
class Sprite;
class Touch;
}  // namespace engine

class ClippingLayer;
class Fish;
class MenuButton;
class WaterBox;

// What FishDetailLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FishDetailLayerDelegate {
public:
    virtual ~FishDetailLayerDelegate() = default;

    // The detail mode has closed.
    virtual void delegate_clickedFishDetailModeCancelButton() {}
    // The growing board was opened for one fish.
    virtual void delegate_clickedDirectGrowButton() {}
    // A one-fish direct growth has been applied.
    virtual void delegate_successedDirectGrowFish() {}
    virtual void delegate_showFishSellListLayer() {}
    // The back key while the sell list is open.
    virtual void delegate_autoCloseFishSellListLayer() {}
    // Show the sell list again, its row buttons refreshed first when `reload`.
    virtual void delegate_returnFishSellListLayer(bool /*reload*/) {}
    // A touch on the open sell list, by its start and end points.
    virtual void delegate_relayTouchBeganToFishSellListLayer(const engine::Vec2& /*point*/) {}
    virtual void delegate_relayTouchEndedToFishSellListLayer(const engine::Vec2& /*point*/) {}
};

// The fish detail mode: a board with the pager of fish windows, the sell,
// direct-grow, page and sell-list buttons, and one confirmation board for
// selling and one for growing, each for one fish or for several chosen in
// the sell list. It sends the sale, growth and lock commands and applies
// their answers. While the board is open (or the sell list lies over it)
// the layer claims every touch at priority -100; its buttons register at -106.
class FishDetailLayer : public DelegateLayer<FishDetailLayerDelegate>,
                        public MenuButtonDelegate,
                        public ClippingLayerDelegate {
public:
    // Browsing (the board open, or everything closed), one fish on a
    // confirmation board, the sell list open, several fish on a board.
    enum State { STATE_BROWSING = 9, STATE_SINGLE = 2, STATE_LIST = 1, STATE_SEVERAL = 3 };
    enum Tag {
        TAG_SELL = 100, TAG_GROW = 101, TAG_PREVIOUS = 102, TAG_NEXT = 103, TAG_LIST = 104,
        TAG_SELL_YES = 200, TAG_SELL_NO = 209, TAG_GROW_YES = 300, TAG_GROW_NO = 309,
        TAG_PICTURE = 30, TAG_NAME = 31, TAG_SEVERAL = 32,
    };
    static constexpr int kTouchPriority = -100;
    static constexpr int kButtonTouchPriority = -106;

    // Builds the layer with the pager for the current aquarium; autoreleased.
    static FishDetailLayer* create(FishDetailLayerDelegate* delegate) {
        return createWithDelegate<FishDetailLayer>(delegate);
    }
    bool init() override;

    // Opens the mode on a fish.
    void showFishWindow(Fish* fish);
    void addPage(Fish* fish);
    void removePage(Fish* fish);
    // One page per fish of the aquarium, in purchase order.
    void initSwitchWaterBox(WaterBox* waterBox);
    // Every fish of the current aquarium taken off its page and the screen,
    // and the aquarium emptied (tutorial end).
    void removeAll();
    // The confirmation board for several fish of the sell list.
    void sellFishes(engine::Array* fishes);
    void growFishes(engine::Array* fishes);
    // Close without a sound.
    void forceClose();
    void returnFishSellListLayer();
    void keyBackClickedForLayer();

    // Screen rectangles for the tutorial's highlights.
    engine::Rect getFishDetailWindowOnGrowGaugeRect() const;
    engine::Rect getFishDetailWindowOnDirectGrowButtonRect() const;
    engine::Rect getFishDetailWindowExecuteDirectGrowButtonRect() const;

    void _sellButtonLock();
    void _sellButtonUnlock();
    void _directGrowButtonLock();
    void _directGrowButtonUnlock();

    // ClippingLayerDelegate.
    void delegate_startScroll() override;
    void delegate_finishedScroll(Fish* fish) override;
    void delegate_requestLock(Fish* fish) override;
    void delegate_visibleLeftButton() override;
    void delegate_invisibleLeftButton() override;
    void delegate_visibleRightButton() override;
    void delegate_invisibleRightButton() override;

    void delegateClickedMenuButton(engine::Sprite* sender) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // Answers.
    void response_sellFish(JsonMap response);
    void response_sellFishes(JsonMap response);
    void _sellError();
    void _sellOffline(engine::Ref* request);
    void response_directGrowFish(JsonMap response);
    void response_directGrowFishes(JsonMap response);
    void response_lockFish(JsonMap response);

    int getState() const { return _state; }
    bool isShown() const { return _shown; }
    ClippingLayer* getClippingLayer() const { return _clippingLayer; }
    engine::Sprite* getDetailBoard() const { return _detailBoard; }
    engine::Sprite* getSellingBoard() const { return _sellingBoard; }
    engine::Sprite* getGrowingBoard() const { return _growingBoard; }
    engine::LayerColor* getDim() const { return _dim; }
    engine::LabelAtlas* getSellPriceLabel() const { return _sellPriceLabel; }
    engine::LabelAtlas* getGrowDiamondLabel() const { return _growDiamondLabel; }
    engine::LabelAtlas* getGrowButtonDiamondLabel() const { return _growButtonDiamondLabel; }
    MenuButton* getButton(int tag) const;

protected:
    friend class DelegateLayer<FishDetailLayerDelegate>;
    FishDetailLayer() = default;

private:
    void _close();
    MenuButton* _button(const char* frame, int tag, engine::Node* parent, const engine::Vec2& at);
    engine::Sprite* _cover(MenuButton* button, const char* frame);
    void _boardOpened();
    void _openSingle(bool sell);
    void _sellYes();
    void _growYes();
    void _no(engine::Sprite* board, int yesTag);
    void _putSeveral(engine::Sprite* board, int count);
    static void _removeSeveral(engine::Sprite* board);
    void _sellCheck(Fish* fish);
    void _dropSold(Fish* fish);
    static void _unmarkSelling();

    int _state = STATE_BROWSING;
    bool _shown = false;
    engine::Sprite* _detailBoard = nullptr;  // children, not retained
    MenuButton* _listButton = nullptr;
    engine::LayerColor* _dim = nullptr;
    ClippingLayer* _clippingLayer = nullptr;
    MenuButton* _previousButton = nullptr;
    MenuButton* _nextButton = nullptr;
    MenuButton* _sellButton = nullptr;
    engine::Sprite* _sellCover = nullptr;
    MenuButton* _growButton = nullptr;
    engine::Sprite* _growCover = nullptr;
    engine::LabelAtlas* _growButtonDiamondLabel = nullptr;
    engine::Sprite* _sellingBoard = nullptr;
    engine::LabelAtlas* _sellPriceLabel = nullptr;
    MenuButton* _sellYesButton = nullptr;
    MenuButton* _sellNoButton = nullptr;
    engine::Sprite* _growingBoard = nullptr;
    engine::LabelAtlas* _growDiamondLabel = nullptr;
    MenuButton* _growYesButton = nullptr;
    MenuButton* _growNoButton = nullptr;
};
