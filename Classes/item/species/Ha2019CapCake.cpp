/*
 * Gives item type 245 the still frame g_cupcake.png, which the destructor takes off the item
 * again.
 */
#include "item/species/Ha2019CapCake.h"

#include "engine/draw/Sprite.h"

Ha2019CapCake::Ha2019CapCake() {
    _itemType = 245;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_cupcake.png"));
}

Ha2019CapCake::~Ha2019CapCake() {
    setSprite(nullptr);
}

void Ha2019CapCake::startItemAnimation() {}
