#pragma once

#include "Util/AppList.h"
#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class Fish;
class MenuButton;
class TScrollView;

// What FishSellListLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FishSellListLayerDelegate {
public:
    virtual ~FishSellListLayerDelegate() = default;

    virtual void delegate_clickedCloseButtonInFishSellListLayer() {}
    // The fish to sell or grow, in row order; the list is autoreleased.
    virtual void delegate_clickedSellButton(engine::Array* /*fishes*/) {}
    virtual void delegate_clickedGrowButton(engine::Array* /*fishes*/) {}
};

// What a row's own sell and grow buttons report.
class FishListDelegate {
public:
    virtual ~FishListDelegate() = default;

    virtual void delegate_clickedSellFish(Fish* fish) = 0;
    virtual void delegate_clickedGrowFish(Fish* fish) = 0;
};

// The rows of the sell list: one per fish of the shown aquarium in purchase
// order, the most recent on top, each with a check box, the fish's picture and
// marks, its lock toggle, grow gauge, price and own sell and grow buttons.
class FishList : public AppList, public MenuButtonDelegate {
public:
    static constexpr int kRowButtonTouchPriority = -106;
    enum Tag { TAG_SELL = 1, TAG_GROW = 2 };

    // An empty list; autoreleased.
    static FishList* create(FishListDelegate* delegate, const engine::Size& size);
    ~FishList() override;

    void generate();
    void reloadLock();
    void reloadSellButton();
    void reloadGrowButton();
    // Empties the four row lists and removes every child.
    void destory();

    // One entry per row, in row order; each carries its row's fish as user object.
    engine::Array* getCheckBoxes() const { return _checkBoxes; }
    engine::Array* getLocks() const { return _locks; }
    engine::Array* getSellButtons() const { return _sellButtons; }
    engine::Array* getGrowButtons() const { return _growButtons; }
    const engine::Size& getSize() const { return _size; }

    // A row button: ignored while its row lies outside the window.
    void delegateClickedMenuButton(engine::Sprite* sender) override;

private:
    FishList() = default;
    void _addRow(Fish* fish, int index, float rowHeight);

    engine::Size _size;
    FishListDelegate* _delegate = nullptr;  // not retained
    engine::Array* _checkBoxes = nullptr;   // owned
    engine::Array* _locks = nullptr;
    engine::Array* _sellButtons = nullptr;
    engine::Array* _growButtons = nullptr;
};

// The sell and grow list over the fish detail: tick all, tick the bred fish,
// sell or grow the ticked ones, or each row's own fish. It has no touch
// handler for its boxes and toggles: the fish detail layer below claims every
// touch and the scene relays their start and end points here.
class FishSellListLayer : public DelegateLayer<FishSellListLayerDelegate>,
                          public MenuButtonDelegate,
                          public FishListDelegate {
public:
    static constexpr int kButtonTouchPriority = -107;
    static constexpr int kScrollTouchPriority = -106;
    enum Tag { TAG_CLOSE = 1, TAG_CHECK_ALL = 2, TAG_SELL_TICKED = 3, TAG_GROW_TICKED = 4, TAG_CHECK_BRED = 5 };

    static FishSellListLayer* create(FishSellListLayerDelegate* delegate) {
        return createWithDelegate<FishSellListLayer>(delegate);
    }
    bool init() override;

    // Builds the rows and scrolls to the top.
    void genarate();
    void show();
    // As the close button.
    void autoClose();
    void reloadButton();
    void destroy();
    void relayTouchBegan(const engine::Vec2& point);
    void relayTouchEnded(const engine::Vec2& point);
    void _activeButtons();
    void _response_lockFish(JsonMap response);

    void delegateClickedMenuButton(engine::Sprite* sender) override;
    void delegate_clickedSellFish(Fish* fish) override;
    void delegate_clickedGrowFish(Fish* fish) override;

    engine::Scale9Sprite* getBoard() const { return _board; }
    FishList* getFishList() const { return _fishList; }
    TScrollView* getScrollView() const { return _scrollView; }
    MenuButton* getButton(int tag) const;

protected:
    friend class DelegateLayer<FishSellListLayerDelegate>;
    FishSellListLayer() = default;

private:
    MenuButton* _button(const char* frame, int tag, const engine::Vec2& at);
    // The fish of the ticked boxes, in row order.
    engine::Array* _tickedFishes() const;

    engine::Scale9Sprite* _board = nullptr;  // children, not retained
    MenuButton* _checkAllButton = nullptr;
    MenuButton* _checkBredButton = nullptr;
    MenuButton* _sellTickedButton = nullptr;
    MenuButton* _growTickedButton = nullptr;
    MenuButton* _closeButton = nullptr;
    TScrollView* _scrollView = nullptr;
    FishList* _fishList = nullptr;
    bool _checkAll = false;
    bool _checkBred = false;
    engine::Vec2 _touchStartPoint;
};
