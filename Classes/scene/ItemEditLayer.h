#pragma once

#include "Util/DelegateLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "network/JsonMap.h"

namespace engine {
class LabelAtlas;
class Sprite;
class Touch;
}  // namespace engine

class Item;
class MenuButton;

// What ItemEditLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ItemEditLayerDelegate {
public:
    virtual ~ItemEditLayerDelegate() = default;

    // The scene opens the sell window for the focus item.
    virtual void delegate_clickedItemSellButton() {}
    // The scene mirrors the focus item.
    virtual void delegate_clickedItemTurnButton() {}
    // The scene cycles the focus item's size.
    virtual void delegate_clickedItemResizeButton() {}
    // A sale was answered: the scene gives the mode its next focus item.
    virtual void delegate_finishedItemEditMode() {}
};

// The item edit mode's control board (sell, turn, resize) in the middle of
// the aquarium, and the sell window with the item's picture, name picture
// and sell price. The board claims only the touches on it; the open sell
// window claims every touch. The board and the window are never shown
// together. Main thread only.
class ItemEditLayer : public DelegateLayer<ItemEditLayerDelegate>, public MenuButtonDelegate {
public:
    static constexpr int kSellTag = 100;
    static constexpr int kTurnTag = 101;
    static constexpr int kResizeTag = 102;
    static constexpr int kYesTag = 200;
    static constexpr int kNoTag = 209;
    static constexpr int kPictureTag = 30;
    static constexpr int kNameTag = 31;
    static constexpr int kButtonTouchPriority = -201;
    static constexpr int kTouchPriority = -200;

    static ItemEditLayer* create(ItemEditLayerDelegate* delegate) { return createWithDelegate<ItemEditLayer>(delegate); }
    bool init() override;

    // The board for the mode's focus item; null hides a shown board.
    virtual void show(Item* item);
    virtual void hidden();
    virtual void showControlBoard();
    virtual void hiddenControlBoard();
    // The sell window for the item, placed clear of the tank board standing
    // at the top or the bottom; nothing while it is open already.
    virtual void showSellBoard(Item* item, bool topWaterBoxSelectBoard);
    bool isShowSellBoard() const;
    // Every item sprite of the current aquarium off the screen, and the
    // aquarium's items forgotten.
    void removeAll();
    // Closes the sell window as its no button; nothing else.
    void keyBackClickedForLayer();
    // The sale's answer: the item leaves the aquarium and the layer.
    void response_sellItem(JsonMap response);

    // The price label's scale for a text of that many characters.
    static float priceScale(std::size_t characters);

    void delegateClickedMenuButton(engine::Sprite* button) override;
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Sprite* getBoard() const { return _board; }
    engine::Sprite* getSellWindow() const { return _window; }
    engine::LabelAtlas* getPriceLabel() const { return _priceLabel; }
    MenuButton* getSellButton() const { return _sellButton; }
    MenuButton* getTurnButton() const { return _turnButton; }
    MenuButton* getResizeButton() const { return _resizeButton; }
    MenuButton* getYesButton() const { return _yesButton; }
    MenuButton* getNoButton() const { return _noButton; }

protected:
    friend class DelegateLayer<ItemEditLayerDelegate>;
    ItemEditLayer() = default;

private:
    MenuButton* _addButton(const char* frame, int tag, engine::Node* parent, const engine::Vec2& at);
    void _closeSellBoard();
    void _removeSalePictures();

    engine::Sprite* _board = nullptr;  // children of the layer or of the board and window
    engine::Sprite* _window = nullptr;
    engine::LabelAtlas* _priceLabel = nullptr;
    MenuButton* _sellButton = nullptr;
    MenuButton* _turnButton = nullptr;
    MenuButton* _resizeButton = nullptr;
    MenuButton* _yesButton = nullptr;
    MenuButton* _noButton = nullptr;
};
