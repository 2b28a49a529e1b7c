#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class DropItemHolder;
class Fish;
class FishHolder;
class Item;
class ItemHolder;

// One aquarium of a player. So far its id, its fish and items with the
// lists of those waiting to move in, the moss count, the dropped items'
// amounts, its light level and storage flag (committed and pending) and its
// thumbnail; the fish groups, moss sprites, schools and breeding pairs join
// it with the aquarium model.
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

    // Fish and items dropped onto this aquarium in an edit mode, waiting for
    // the edit-mode sync command.
    virtual FishHolder* getWillFishHolder() { return _willFishHolder; }
    virtual ItemHolder* getWillItemHolder() { return _willItemHolder; }
    void willAddFish(Fish* fish);
    void willAddItem(Item* item);

    // Moss spots left: "m_c" of the aquarium object, when present.
    void convertMoss(const JsonMap& waterBox);
    int countMoss() const { return _mossCount; }
    virtual DropItemHolder* getDropItemHolder() { return _dropItemHolder; }
    // "d_e_c" regenerates the stars, then "d_d_c" tops up the diamonds.
    void convertDropItem(const JsonMap& waterBox);

    // Light level 0 to 2 and storage flag, each committed and pending: the
    // screen's buttons change the pending value, a successful sync commits it.
    // Loading sets both from "w_l_d_l" and "w_b_f" when present.
    void convertLightDarkLevel(const JsonMap& waterBox);
    void nextLightDarkLevel();
    void decisionLightDarkLevel() { _lightDarkLevel = _lightDarkLevelTmp; }
    bool hasChangedLightDarkLevel() const { return _lightDarkLevel != _lightDarkLevelTmp; }
    virtual uint32_t getLightDarkLevel() { return _lightDarkLevel; }
    virtual uint32_t getLightDarkLevelTmp() { return _lightDarkLevelTmp; }
    void convertBoxFlag(const JsonMap& waterBox);
    void nextBoxFlag() { _boxFlagTmp = !_boxFlagTmp; }
    void decisionBoxFlag() { _boxFlag = _boxFlagTmp; }
    bool hasChangedBoxFlag() const { return _boxFlag != _boxFlagTmp; }
    virtual bool getBoxFlag() { return _boxFlag; }
    virtual bool getBoxFlagTmp() { return _boxFlagTmp; }

    // A new thumbnail is due when this aquarium next becomes current.
    virtual bool getReservedCap() { return _reservedCap; }
    virtual void setReservedCap(bool reserved) { _reservedCap = reserved; }
    // "water_cap_%d.png" with the aquarium id, in the writable directory.
    std::string getCapFileName();

private:
    engine::Array* _fishes = nullptr;
    ItemHolder* _itemHolder = nullptr;
    int _mossCount = 0;
    int _waterBoxId = 0;
    DropItemHolder* _dropItemHolder = nullptr;
    uint32_t _lightDarkLevel = 0;
    uint32_t _lightDarkLevelTmp = 0;
    bool _boxFlag = false;
    bool _boxFlagTmp = false;
    FishHolder* _willFishHolder = nullptr;
    ItemHolder* _willItemHolder = nullptr;
    bool _reservedCap = false;
};
