#pragma once

#include <new>
#include <string>

#include "engine/draw/Sprite.h"

namespace engine {
class LabelTTF;
}

// The row base of every shop list: a sprite with an optional pulsing "new"
// marker, and, while locked, a cover and the label of the unlocking level.
// The three are drawn elsewhere (batch nodes and the list) and not retained.
class ShopListBoard : public engine::Sprite {
public:
    static constexpr int kRowTag = 300;

    virtual engine::Sprite* getNewSprite() { return _newSprite; }
    virtual void setNewSprite(engine::Sprite* sprite) { _newSprite = sprite; }
    virtual engine::Sprite* getLockSprite() { return _lockSprite; }
    virtual void setLockSprite(engine::Sprite* sprite) { _lockSprite = sprite; }
    virtual engine::LabelTTF* getUnlockLevelAtlas() { return _unlockLevelAtlas; }
    virtual void setUnlockLevelAtlas(engine::LabelTTF* label) { _unlockLevelAtlas = label; }

    // The good's type of a typed row; 0 here.
    virtual int goodType() { return 0; }

    void lock() { _unlocked = false; }
    void unlock() { _unlocked = true; }
    bool isUnlock() const { return _unlocked; }

    // Pulses the marker forever (1.0 to 1.2 and back, a second each way).
    void startNewAction();
    // Stops the pulse where it stands.
    void stopNewAction();

protected:
    // A new autoreleased row of the frame; null when the frame is missing.
    template <typename Row>
    static Row* createRow(const std::string& frameName) {
        Row* row = new (std::nothrow) Row();
        if (!row || !row->initWithSpriteFrameName(frameName)) {
            delete row;
            return nullptr;
        }
        row->setTag(kRowTag);
        row->autorelease();
        return row;
    }

private:
    engine::Sprite* _newSprite = nullptr;
    engine::Sprite* _lockSprite = nullptr;
    engine::LabelTTF* _unlockLevelAtlas = nullptr;
    bool _unlocked = true;
};

// A row of a shop list for one good's type.
template <typename Kind>
class TypedShopListBoard : public ShopListBoard {
public:
    static TypedShopListBoard* createWithSpriteFrameName(const std::string& frameName) {
        return createRow<TypedShopListBoard>(frameName);
    }
    virtual int getType() { return _type; }
    virtual void setType(int type) { _type = type; }
    int goodType() override { return _type; }

private:
    int _type = 0;
};

struct FishShopListBoardKind;
struct ItemShopListBoardKind;
using FishShopListBoard = TypedShopListBoard<FishShopListBoardKind>;
using ItemShopListBoard = TypedShopListBoard<ItemShopListBoardKind>;
