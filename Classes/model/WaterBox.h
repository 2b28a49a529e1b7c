#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class Fish;
class Item;
class ItemHolder;

// One aquarium of a player. So far its id, its fish and its items; the fish
// holder's groups, moss, dropped items, lights and breeding pairs join it
// with the aquarium model.
class WaterBox : public engine::Ref {
public:
    // From an aquarium object of an answer: the id from "w_i".
    explicit WaterBox(const JsonMap& waterBox);
    ~WaterBox() override;
    WaterBox(const WaterBox&) = delete;
    WaterBox& operator=(const WaterBox&) = delete;

    virtual int getWaterBoxId() { return _waterBoxId; }
    virtual void setWaterBoxId(int waterBoxId) { _waterBoxId = waterBoxId; }

    // A new array of all fish, in the order they were added.
    engine::Array* getFishes();
    int getFishHolderCount();
    // Until fish records are converted here, the fish are handed in; retained.
    void addFish(Fish* fish);
    void removeFish(Fish* fish);
    void removeFishAll();

    // The item holder's array.
    engine::Array* getItems();
    int getItemHolderCount();
    void addItem(Item* item);
    void removeItem(Item* item);
    void removeItemAll();

private:
    engine::Array* _fishes = nullptr;
    ItemHolder* _itemHolder = nullptr;
    int _waterBoxId = 0;
};
