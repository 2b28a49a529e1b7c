#pragma once

#include "engine/Ref.h"

// A good of the gold-ticket list waiting for the player's confirmation: a fish
// species (mode 0) or an interior item type (mode 1).
class ShopProduct : public engine::Ref {
public:
    enum { MODE_FISH = 0, MODE_ITEM = 1 };

    // Autoreleased. The argument is a Fish::FISH_TYPE or an Item::ITEM_TYPE.
    static ShopProduct* createFishProduct(int fishType);
    static ShopProduct* createItemProduct(int itemType);

    virtual int getMode() { return _mode; }
    virtual int getType() { return _type; }
    // Not used by the purchase, which buys one piece.
    virtual int getNum() { return _num; }
    virtual void setNum(int num) { _num = num; }

private:
    ShopProduct(int mode, int type) : _mode(mode), _type(type) {}

    int _mode;
    int _type;
    int _num = 0;
};
