#pragma once

#include "engine/Ref.h"

namespace engine {
class Sprite;
}

// The base of every interior item. So far only its identity, its size step
// and its sprite; placement, edit focus and the catalogue come with the item
// family. Species classes set the type and the sprite.
class Item : public engine::Ref {
public:
    // The item type, 1 to 316.
    typedef int ITEM_TYPE;
    // 1 = 0.7, 2 = 0.85, 3 = 1.0 of the perspective scale.
    typedef int SCALE_TYPE;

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
