#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The base of every interior item: a model object that owns one sprite
// (anchored at its bottom centre) and knows its type and size step. It scales
// itself by its height in the tank, and item edit mode focuses, remembers,
// rolls back, turns and resizes it. The species classes set the type, the
// sheet number and the sprite; the catalogue of the item types (prices,
// level, shop pictures) is static here too.
class Item : public engine::Ref {
public:
    // The item type, 1 to 316. Plain 32-bit numbers, so any value a record
    // carries is a defined one; out-of-range types are no type.
    typedef std::int32_t ITEM_TYPE;
    // 1 = 0.7, 2 = 0.85, 3 = 1.0 of the perspective scale.
    typedef std::int32_t SCALE_TYPE;
    // A column of the price table: 0 coin price, 1 diamond price, 2 sell price
    // in coins, 3 player level needed to buy, 4 gold-ticket price.
    typedef std::int32_t PARAMS_TYPE;
    // Which shop picture thumbnailFile names: 0 the icon, 1 the name picture.
    typedef std::int32_t THUMBNAIL_TYPE;

    // The tag of the edit highlight, a child of the sprite.
    static constexpr int kFocusTag = 123;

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
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Puts the sprite at its starting place; the record reader moves it after.
    bool init();
    // Retains the sprite and anchors it at its bottom centre; null lets go.
    void setSprite(engine::Sprite* sprite);
    engine::Sprite* getSprite() { return _sprite; }

    virtual int getId() { return _id; }
    virtual void setId(int id) { _id = id; }
    virtual ITEM_TYPE getItemType() { return _itemType; }
    virtual SCALE_TYPE getScaleType() { return _scaleType; }
    // Stores the step and applies the perspective scale.
    virtual void setScaleType(SCALE_TYPE scaleType);
    virtual int getSheetNo() { return _sheetNo; }
    virtual engine::Vec2 getMemoryPoint() { return _memoryPoint; }
    virtual float getMemoryScale() { return _memoryScale; }
    virtual float getMemoryVertexZ() { return _memoryVertexZ; }
    virtual engine::Vec2 getEditModeAdjustPosition() { return _editModeAdjustPosition; }
    virtual void setEditModeAdjustPosition(const engine::Vec2& position) { _editModeAdjustPosition = position; }
    // True while a rollback moves the sprite back.
    virtual bool getIngRollback() { return _ingRollback; }

    // Each species starts its looping animation on the sprite, or nothing.
    virtual void startItemAnimation() = 0;
    // Adds the pulsing highlight over the sprite.
    virtual void focus();
    // Remembers the sprite's position, scale and depth.
    virtual void memory();
    // Moves the sprite back to the remembered place in 0.2 s.
    virtual void rollback();
    virtual void reposition() {}
    virtual bool isLimitItem() { return false; }
    virtual void touchAnimation() {}

    // The scale of the size step times the perspective scale by height.
    void resizeSpriteScale();
    // The next size step: 1, 2, 3, 1, ...
    void resize();
    // Mirrors the item and its highlight.
    void turn();
    // Removes every child of the sprite, the highlight among them.
    void unFocus();
    // The highlight takes the sprite's depth.
    void reloadFocusVertexZ();
    // The end of a rollback: the remembered depth comes back.
    void _callfuncN_selector_finishedRollback(engine::Node* sender);

    // Stops every action of the sprite.
    void pauseAnimation();
    // Starts the species animation again from its beginning.
    void resumeAnimation();

    // The lights may stand anywhere in the tank.
    bool canMoveAllSpace();
    // The types whose sheets are kept at 32 bits a pixel.
    bool isPicFormatRGBA8888();
    static bool isPicFormatRGBA8888(ITEM_TYPE type);
    static bool isSpotLight(ITEM_TYPE type);
    static bool isLargeLight(ITEM_TYPE type);

protected:
    // Makes the highlight from the frame and puts it over the sprite.
    void addFocusHighlight(engine::Sprite* highlight);
    // Remembers the sprite's position with the given scale and depth.
    void rememberPlacement(float scale, float vertexZ);
    // The rollback to the remembered position and depth, scaling the sprite
    // to (scaleX, scaleY).
    void rollbackToScale(float scaleX, float scaleY);

    engine::Sprite* _sprite = nullptr;  // retained
    int _id = 0;
    ITEM_TYPE _itemType = 0;
    SCALE_TYPE _scaleType = 3;
    int _sheetNo = 0;
    engine::Vec2 _memoryPoint;
    float _memoryScale = 1.f;
    float _memoryVertexZ = 0.f;
    engine::Vec2 _editModeAdjustPosition;
    bool _ingRollback = false;
};
