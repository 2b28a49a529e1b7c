#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class Item;
class ItemHolder;

// One aquarium of a player. So far its id and its items; fish, moss, dropped
// items, lights and breeding pairs join it with the aquarium model.
class WaterBox : public engine::Ref {
public:
    // From an aquarium object of an answer: the id from "w_i".
    explicit WaterBox(const JsonMap& waterBox);
    ~WaterBox() override;
    WaterBox(const WaterBox&) = delete;
    WaterBox& operator=(const WaterBox&) = delete;

    virtual int getWaterBoxId() { return _waterBoxId; }
    virtual void setWaterBoxId(int waterBoxId) { _waterBoxId = waterBoxId; }

    // The number of fish; none are held until the fish holder joins.
    int getFishHolderCount();

    // The item holder's array.
    engine::Array* getItems();
    int getItemHolderCount();
    void addItem(Item* item);
    void removeItem(Item* item);
    void removeItemAll();

private:
    ItemHolder* _itemHolder = nullptr;
    int _waterBoxId = 0;
};
