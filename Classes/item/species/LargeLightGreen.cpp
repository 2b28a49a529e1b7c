#include "item/species/LargeLightGreen.h"

#include "engine/draw/Sprite.h"

LargeLightGreen::LargeLightGreen() {
    _itemType = 108;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_green_edit.png"));
}

LargeLightGreen::~LargeLightGreen() {
    setSprite(nullptr);
}
