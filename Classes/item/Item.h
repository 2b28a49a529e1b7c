#pragma once

#include "engine/Ref.h"

namespace engine {
class Sprite;
}

// The base of every interior item. So far its identity, its size step, its
// sprite and the static catalogue of the item types (prices, level, shop
// pictures); placement and edit focus come with the item family. Species
// classes set the type and the sprite.
class Item : public engine::Ref {
public:
    // The item type, 1 to 316.
    typedef int ITEM_TYPE;
    // 1 = 0.7, 2 = 0.85, 3 = 1.0 of the perspective scale.
    typedef int SCALE_TYPE;
    // A column of the price table: 0 coin price, 1 diamond price, 2 sell price
    // in coins, 3 player level needed to buy, 4 gold-ticket price.
    typedef int PARAMS_TYPE;
    // Which shop picture thumbnailFile names: 0 the icon, 1 the name picture.
    typedef int THUMBNAIL_TYPE;

    // A value of the type's price row; 0 for a type or column out of range.
    static int params(ITEM_TYPE type, PARAMS_TYPE column);
    static int buyPrice(ITEM_TYPE type);
    static int buyDiamond(ITEM_TYPE type);
    static int sellPrice(ITEM_TYPE type);
    static int buyPossibleLevel(ITEM_TYPE type);
    // Non-zero only for the four fish figures.
    static int buyGoldTicket(ITEM_TYPE type);
    // The sprite-frame name of the type's shop picture in the shop's icon or
    // name sheet; "" for a type or picture out of range. Constant program data.
    static const char* thumbnailFile(ITEM_TYPE type, THUMBNAIL_TYPE thumbnail);
    static const char* shopThumbnailFile(ITEM_TYPE type);
    static const char* shopNameFile(ITEM_TYPE type);

    Item() = default;
    ~Item() override;

    virtual int getId() { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual ITEM_TYPE getItemType() { return _itemType; }
    virtual SCALE_TYPE getScaleType() { return _scaleType; }
    virtual void setScaleType(SCALE_TYPE scaleType) { _scaleType = scaleType; }

    // Retains the sprite and anchors it at its bottom centre; null lets go.
    void setSprite(engine::Sprite* sprite);
    engine::Sprite* getSprite() { return _sprite; }

protected:
    engine::Sprite* _sprite = nullptr;
    int _id = 0;
    ITEM_TYPE _itemType = 0;
    SCALE_TYPE _scaleType = 3;
};
