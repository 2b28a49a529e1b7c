#pragma once

#include "Util/DelegateLayer.h"

class Item;

// What ItemEditLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ItemEditLayerDelegate {
public:
    virtual ~ItemEditLayerDelegate() = default;

    virtual void delegate_clickedItemSellButton() {}
    virtual void delegate_clickedItemTurnButton() {}
    virtual void delegate_clickedItemResizeButton() {}
    virtual void delegate_finishedItemEditMode() {}
};

// The item edit board: the focus item's control board (sell, turn, resize) and its sale board. So far
// a stand-in that shows nothing: the scene builds, places and calls it, and the calls do nothing yet.
class ItemEditLayer : public DelegateLayer<ItemEditLayerDelegate> {
public:
    static ItemEditLayer* create(ItemEditLayerDelegate* delegate) { return createWithDelegate<ItemEditLayer>(delegate); }

    virtual void showSellBoard(Item* /*item*/, bool /*topWaterBoxSelectBoard*/) {}
    virtual void showControlBoard() {}
    virtual void hiddenControlBoard() {}

protected:
    friend class DelegateLayer<ItemEditLayerDelegate>;
    ItemEditLayer() = default;
};
