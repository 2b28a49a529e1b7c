#include "item/species/LargeLightYellow.h"

#include "engine/draw/Sprite.h"

LargeLightYellow::LargeLightYellow() {
    _itemType = 110;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_yellow_edit.png"));
}

LargeLightYellow::~LargeLightYellow() {
    setSprite(nullptr);
}
