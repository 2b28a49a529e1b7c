#pragma once

#include "engine/Ref.h"
#include "item/Item.h"

// The record of one item sheet in the sprite-frame cache.
class ItemLoad : public engine::Ref {
public:
    virtual Item::ITEM_TYPE getType() { return _type; }
    virtual void setType(Item::ITEM_TYPE type) { _type = type; }

private:
    Item::ITEM_TYPE _type = 0;
};
